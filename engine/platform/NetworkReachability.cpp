/*
 * Keeps one process-wide pointer to the installed answer without owning it; the query tests it for
 * null before calling through.
 */
#include "engine/platform/NetworkReachability.h"

namespace engine {
namespace {
NetworkReachability* g_network = nullptr;
}

NetworkReachability* NetworkReachability::Current() { return g_network; }

void NetworkReachability::SetCurrent(NetworkReachability* network) { g_network = network; }

bool NetworkReachability::IsInternetReachable() { return g_network && g_network->IsReachable(); }

}  // namespace engine
