// A UI event (click, change, press): listeners are called in the order they were added, over a
// snapshot of the list, so a listener may add or remove listeners or destroy its own object.
// A listener removed while the event runs is not called afterwards in that run.
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->id = nextId_++;
        entry->fn = std::move(listener);
        entries_.push_back(entry);
        return entry->id;
    }
    void Remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        // The snapshot reuses a kept buffer (an event fired every frame does not allocate); a
        // listener that fires the same event again gets a buffer of its own.
        std::vector<std::shared_ptr<Entry>> nested;
        const bool outermost = !invoking_;
        auto& snapshot = outermost ? buffer_ : nested;
        invoking_ = true;
        snapshot.assign(entries_.begin(), entries_.end());
        for (size_t i = 0; i < snapshot.size(); ++i)
            if (!snapshot[i]->removed && snapshot[i]->fn) snapshot[i]->fn(args...);
        if (outermost) {
            buffer_.clear();
            invoking_ = false;
        }
    }

  private:
    struct Entry {
        int id = 0;
        Listener fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<std::shared_ptr<Entry>> buffer_;
    bool invoking_ = false;
    int nextId_ = 1;
};

}  // namespace engine
