/*
 * Slides the selection tags in and out so that they match the current screen and ride choice. Each
 * physics step reads GameStateManager and MenuGlobals afresh and rewrites the isInside flag of the
 * movers, so other code only has to change the selection and never has to notify this class. The
 * bike's picture and name are the exception: they are pushed in through the two setters.
 */
#include "menu/MenuRightInfoPanelManager.h"

#include "core/GameStateManager.h"
#include "core/MenuGlobals.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "widgets/MenuItemMover.h"

namespace {
// The mover of the value in, the others out; a value out of range sends the whole group out.
template <size_t N>
void Follow(const std::array<engine::Handle<MenuItemMover>, N>& group, int value) {
    // The value is used as an index: 2 brings in the third mover and sends the rest out. Empty
    // handles are skipped.
    for (size_t i = 0; i < N; ++i)
        if (group[i]) group[i]->isInside = static_cast<int>(i) == value;
}
template <size_t N>
void AllOut(const std::array<engine::Handle<MenuItemMover>, N>& group) {
    // No index equals -1, so no mover stays in.
    Follow(group, -1);
}
}  // namespace

void MenuRightInfoPanelManager::Start() {
    AllOut(gameModeMovers);
    AllOut(difficultyMovers);
    AllOut(locationMovers);
    AllOut(timeOfDayMovers);
}

void MenuRightInfoPanelManager::FixedUpdate() {
    const auto& s = GameStateManager;
    const bool career = s.gameMode == GameMode::Career;
    switch (MenuGlobals.menuMode) {
        case MenuMode::Garage:
            AllOut(gameModeMovers);
            AllOut(difficultyMovers);
            AllOut(locationMovers);
            AllOut(timeOfDayMovers);
            break;
        case MenuMode::GameMode:
            Follow(gameModeMovers, static_cast<int>(s.gameMode));
            // In career mode the road kind has no tag on this screen.
            if (!career && MenuGlobals.isDifficultyModeAvailable)
                Follow(difficultyMovers, static_cast<int>(s.difficultyMode));
            else
                AllOut(difficultyMovers);
            AllOut(locationMovers);
            AllOut(timeOfDayMovers);
            break;
        case MenuMode::Location:
        case MenuMode::Career:
            // Outside career mode the first two groups are not touched here, so they keep the
            // state the previous screen gave them.
            if (career) {
                Follow(gameModeMovers, static_cast<int>(s.gameMode));
                Follow(difficultyMovers, static_cast<int>(s.difficultyMode));
            }
            Follow(locationMovers, static_cast<int>(s.location));
            // Career shows its time of day even when isTimeOfDayAvailable is false.
            if (career || MenuGlobals.isTimeOfDayAvailable)
                Follow(timeOfDayMovers, static_cast<int>(s.timeOfDay));
            else
                AllOut(timeOfDayMovers);
            break;
    }
}

void MenuRightInfoPanelManager::SetBikeImage(const std::string& spriteName) {
    if (imgInfoBikeThumbnail) imgInfoBikeThumbnail->spriteName = spriteName;
}

void MenuRightInfoPanelManager::SetBikeName(const std::string& name) {
    if (lblInfoBikeName) lblInfoBikeName->text = name;
}
