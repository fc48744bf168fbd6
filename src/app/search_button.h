#pragma once

#include "app/app_context.h"

namespace zorvik {

// Handler of a click on 按钮EX1. While no thread is previewed it starts a
// search of the backed-up lists for the keyword; while one is, it closes the
// preview instead.
void OnSearchButtonClicked(AppContext& app);

}  // namespace zorvik
