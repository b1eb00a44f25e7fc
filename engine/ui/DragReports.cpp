/*
 * Turns one frame's touches into drag reports. Step skips touches that did not move and calls the
 * handlers for the rest in subscription order, looking each one up again by id so that handlers
 * can change the list meanwhile.
 */
#include "engine/ui/DragReports.h"

#include <algorithm>

namespace engine {

int DragReports::Subscribe(Handler handler) {
    const int id = nextId_++;
    handlers_.push_back({id, std::move(handler)});
    return id;
}

void DragReports::Unsubscribe(int id) {
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; }),
        handlers_.end());
}

void DragReports::Step(const std::vector<Touch>& touches) {
    for (const Touch& t : touches) {
        // Ended counts too, because a finger can move in the frame it lifts.
        const bool moving = t.phase == TouchPhase::Moved || t.phase == TouchPhase::Ended;
        if (!moving || t.deltaPosition == Vec2(0, 0) || handlers_.empty()) continue;
        const DragReport report{t.kind, t.position, t.deltaPosition};
        // Taken afresh for each touch, so a handler added during one touch's walk first hears the
        // next moved touch.
        std::vector<int> ids;
        for (const Entry& e : handlers_) ids.push_back(e.id);
        for (int id : ids) {
            auto it =
                std::find_if(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
            if (it == handlers_.end()) continue;
            Handler handler = it->handler;  // the entry may go while it runs
            handler(report);
        }
    }
}

void DragReports::Reset() { handlers_.clear(); }

}  // namespace engine
