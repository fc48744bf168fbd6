#pragma once

#include "app/app_context.h"
#include "core/stop_signal.h"

namespace zorvik {

// Handler of a click on 按钮EX2: starts the read-back.
void OnReadBackClicked(AppContext& app);

// The read-back worker's body: fills the emptied lists again with every
// backed-up pair. Once stopped it writes nothing more and ends at once.
void ReadBack(AppContext& app, const StopSignal& stop);
void ReadBackThread(AppContext& app, const StopSignal& stop);

}  // namespace zorvik
