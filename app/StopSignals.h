// Ctrl+C and SIGTERM in a headless run: the handler only notes the signal, and the frame loop ends
// the run as closing the window does, so the session closes and the profile is written. (In a
// window SDL turns both signals into a quit event.)
#pragma once

namespace StopSignals {

// Installs the handler for SIGINT and SIGTERM.
void Install();
// The signal that asked to stop, 0 while none has.
int Received();

}  // namespace StopSignals
