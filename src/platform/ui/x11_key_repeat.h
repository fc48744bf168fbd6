#pragma once

namespace zorvik::ui {

// A held key repeats on X11 as pairs of a key-up and a key-down; the toolkit
// tells the key-up of a pair from a real one only when both have already
// arrived together, which they often have not. On the X11 platform this asks
// the server to send the repeats as key-downs alone, as Windows does, so
// that a key-up is always a real one. Elsewhere it does nothing. GUI thread,
// once the runtime stands.
void SendKeyRepeatsAsKeyDownsAlone();

}  // namespace zorvik::ui
