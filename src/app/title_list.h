#pragma once

#include "app/app_context.h"

// Handlers of the mouse on the title list 列表框EX1. Each works on the list's
// selection as it reads it, never on the item the event names.
namespace zorvik {

// The status line that tells which title is selected, how many the list
// holds and how many the last search removed.
Text SelectionStatusLine(AppContext& app);

// Left press: the selection has moved to the pressed item.
void OnTitleSelected(AppContext& app, int index);
// Left double click: opens the selected thread in the default web browser.
void OnTitleDoubleClicked(AppContext& app, int x, int y, int buttons);
// Right click: previews the selected thread in the embedded browser until
// the search button, then reading "返回", is clicked.
void OnTitleRightClicked(AppContext& app, int index);

}  // namespace zorvik
