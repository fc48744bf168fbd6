#pragma once

#include <memory>

#include "app/app_context.h"
#include "app/list_turn.h"
#include "core/stop_signal.h"

namespace zorvik {

// Handler of a click on 按钮EX2: takes the lists over from any search or
// read-back still filling them, and starts the read-back.
void OnReadBackClicked(AppContext& app);

// The read-back worker's body: once the backup of a search clicked before it
// has read the lists, fills the emptied lists again with every backed-up
// pair. Once stopped, or taken over by a later search or read-back, it
// changes nothing more and ends at once.
void ReadBack(AppContext& app, const std::shared_ptr<ListTurn>& turn, const StopSignal& stop);
void ReadBackThread(AppContext& app, const std::shared_ptr<ListTurn>& turn, const StopSignal& stop);

}  // namespace zorvik
