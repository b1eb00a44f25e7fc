/*
 * Holds the one process-wide pointer to the installed service; nothing here owns or deletes it.
 */
#include "engine/platform/GameServices.h"

namespace engine {
namespace {
GameServices* g_services = nullptr;
}

GameServices* GameServices::Current() { return g_services; }

void GameServices::SetCurrent(GameServices* services) { g_services = services; }

}  // namespace engine
