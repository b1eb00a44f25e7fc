// Puts every process-wide holder back to its fresh-start defaults: what a new process has. A game
// session calls it once at its start, after its clocks are in place, so dates and defaults come
// from the session's own clock.
#pragma once

void ResetProcessState();
