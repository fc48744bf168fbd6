#pragma once

namespace zorvik {

// Every pattern object begins the per-thread use of its engine's platform
// services when it is built or copied, and ends it exactly once when it is
// destroyed, so begins and ends stay balanced on each thread. The engine here
// (PCRE2) needs no per-thread start or end: both do nothing, and keep the
// pairing for an engine that would.
void InitializeCom();
void UninitializeCom();

}  // namespace zorvik
