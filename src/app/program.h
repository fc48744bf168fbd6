#pragma once

#include "app/app_context.h"

namespace zorvik {

// The program's entry once the GUI runtime stands: runs the main window until
// it is closed, then ends every worker and frees the shared state. Always 0.
int ProgramStart();
// The same against the forum at `forumHost` (host[:port]).
int RunProgram(const Text& forumHost);

void InitBackupArrays(ProgramGlobals& globals);
// All start-up work happens when the main window is created.
void StartupRoutine();
int CallStartupRoutine();
// Loads the main window and returns when it has been closed. Always 0.
int LoadMainWindow(AppContext& app);
// The exit routine: releases the shared texts and arrays.
void FreeGlobals(ProgramGlobals& globals);

}  // namespace zorvik
