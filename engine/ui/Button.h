// A widget the player can click. Click handlers run in the order they were added, while the
// button is active and enabled; a switched-off button (SetEnabled(false)) ignores clicks.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
  public:
    using ClickHandler = std::function<void()>;

    void AddClickHandler(ClickHandler handler) { clickHandlers_.push_back(std::move(handler)); }
    size_t clickHandlerCount() const { return clickHandlers_.size(); }

    // A press and release on the button. Handlers run over a snapshot, so one may add handlers
    // or destroy the button.
    void Click() {
        if (!isActiveAndEnabled()) return;
        auto snapshot = clickHandlers_;
        for (auto& handler : snapshot) handler();
    }

  private:
    std::vector<ClickHandler> clickHandlers_;
};

}  // namespace engine
