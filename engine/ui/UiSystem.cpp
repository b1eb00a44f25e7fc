/*
 * Steps the UI once a frame: the registered roots are sorted and prepared first, then touches are
 * routed through them, then drags are reported, so input meets widgets already laid out for this
 * frame.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/UiRoot.h"

namespace engine {

UiSystem::UiSystem(Vec2 screenSize) : screenSize_(glm::max(screenSize, Vec2(1, 1))) {
    ++UiRoot::screenSerial_;
}

void UiSystem::Step() {
    const auto& roots = Roots();
    // Index loop: a root's layout may enable or disable another.
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->PrepareFrame();
    pointers_.Process(Roots());
    drags_.Step(Input::touches());
}

void UiSystem::SetScreenSize(Vec2 pixels) {
    const Vec2 size = glm::max(pixels, Vec2(1, 1));
    // Compared after the clamp to at least 1 by 1, so a 0 by 0 size reported repeatedly raises the
    // serial at most once.
    if (size != screenSize_) ++UiRoot::screenSerial_;
    screenSize_ = size;
}

const std::vector<UiRoot*>& UiSystem::Roots() {
    // Sorted in place (sortingOrder may have changed): no allocation per frame.
    std::sort(roots_.begin(), roots_.end(), [](UiRoot* a, UiRoot* b) {
        // std::sort is not stable, so registration numbers settle ties. They are never reused: a
        // root registered again goes after others of equal sortingOrder.
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->registration() < b->registration();
    });
    return roots_;
}

long UiSystem::Register(UiRoot* root) {
    roots_.push_back(root);
    return ++registrations_;
}

void UiSystem::Unregister(UiRoot* root) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), root), roots_.end());
}

}  // namespace engine
