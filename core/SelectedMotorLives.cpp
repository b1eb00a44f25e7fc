#include "core/GameStateManager.h"

// Stands in until the bike roster provides the selected bike's lives.
int SelectedMotorLifeCount() { return 1; }
