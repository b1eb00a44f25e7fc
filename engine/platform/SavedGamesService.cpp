/*
 * Queues the service's answers, each stamped with the frame it was posted in, and hands them out
 * in a later frame; also keeps the installed service, falling back to the disconnected one.
 */
#include "engine/platform/SavedGamesService.h"

#include "engine/core/Time.h"

namespace engine {
namespace {
DisconnectedSavedGamesService& Disconnected() {
    static DisconnectedSavedGamesService service;
    return service;
}
SavedGamesService* current = nullptr;
}  // namespace

void SavedGamesService::Post(SavedGameEvent::Kind kind, std::string name, std::string data,
                             std::string error) {
    events_.push_back({kind, std::move(name), std::move(data), std::move(error), Time::frameCount});
}

void SavedGamesService::DeliverEvents(const std::function<void(const SavedGameEvent&)>& handle) {
    // A handler may call the service again; what it posts waits for a later frame.
    while (!events_.empty() && events_.front().postedInFrame < Time::frameCount) {
        const SavedGameEvent event = std::move(events_.front());
        // Removed before the handler runs, so a nested delivery cannot hand over the same event
        // twice.
        events_.pop_front();
        handle(event);
    }
}

SavedGamesService& SavedGames() { return current ? *current : Disconnected(); }

void SetSavedGames(SavedGamesService* service) { current = service; }

}  // namespace engine
