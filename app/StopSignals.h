// Ctrl+C and SIGTERM: the handler only notes the signal, and the frame loop ends the run as
// closing the window does, so the session closes and the profile is written. Installed first
// thing in main, so a signal in the first moments of a run is no kill either (SDL, started later,
// leaves a handler it finds in place).
#pragma once

namespace StopSignals {

// Installs the handler for SIGINT and SIGTERM and unblocks both (a parent may have blocked them).
void Install();
// The signal that asked to stop, 0 while none has.
int Received();

}  // namespace StopSignals
