#include "core/ADManager.h"

void ADManager::ShowYS() {}
