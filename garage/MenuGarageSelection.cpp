// Which bike is on the stand: the arrows, a thumbnail tap and the hub's CheckAndLoadMotor, and
// the loading of the selected bike onto its stand.
#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/MenuGlobals.h"
#include "core/MotorManager.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "garage/MenuGarageManager.h"
#include "garage/MenuMotorPainter.h"
#include "garage/MenuThumbnailManager.h"
#include "garage/MotorStands.h"

// A press refused by the input gate or at the first bike returns before the click sound, so it is
// silent. The arrows do not wrap round.
void MenuGarageManager::OnGarageLeftArrowClicked() {
    if (!MenuGlobals.IsButtonsReady() || GameStateManager.selectedMotorIndex == 0) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    SelectMotor(GameStateManager.selectedMotorIndex - 1);
}

// Mirrors the left arrow at the other end of the roster: with 5 bikes, index 4 gives 4 + 1 >= 5
// and the press is ignored.
void MenuGarageManager::OnGarageRightArrowClicked() {
    if (!MenuGlobals.IsButtonsReady() ||
        GameStateManager.selectedMotorIndex + 1 >= MotorManager::GetMotorCount())
        return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    SelectMotor(GameStateManager.selectedMotorIndex + 1);
}

// A tap on the bike already on the stand must stop here: going on would reload it and end a paint
// trial in progress.
void MenuGarageManager::OnGarageThumbnailClicked(int mIndex) {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (mIndex < 0 || mIndex >= MotorManager::GetMotorCount() ||
        mIndex == GameStateManager.selectedMotorIndex)
        return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    SelectMotor(mIndex);
}

// Makes the same range and same-bike checks as a thumbnail tap, but without the input gate or the
// click sound.
void MenuGarageManager::CheckAndLoadMotor(int selectedMotor) {
    if (selectedMotor < 0 || selectedMotor >= MotorManager::GetMotorCount() ||
        selectedMotor == GameStateManager.selectedMotorIndex)
        return;
    SelectMotor(selectedMotor);
}

// Does not check the index itself, so each caller must pass one inside the roster. The old stand
// is hidden first, while activeStand still points at it; LoadSelectedMotor replaces that handle.
void MenuGarageManager::SelectMotor(int index) {
    if (auto* shown = activeStand.Get()) shown->SetActive(false);
    // Saved while the selection still points at the bike being left.
    if (const MotorProperties* leaving = MotorManager::GetSelectedMotor(); leaving && leaving->isOwned)
        SaveManager::SaveMotorStats();
    // Set before the calls below, because loading, the arrows and the strip read the selection
    // from here and take no index.
    GameStateManager.selectedMotorIndex = index;
    SaveManager::SaveSelectedMotorIndex();
    LoadSelectedMotor();
    HandleArrows();
    if (auto* strip = MenuThumbnailManager::Find()) strip->ScrollThumbnailsToSelectedMotor();
}

// Also run by RefreshAfterRestore for a bike that may already be on its stand, so its steps must
// bear repeating. Without a selected bike it leaves everything as it was.
void MenuGarageManager::LoadSelectedMotor() {
    MotorProperties* bike = MotorManager::GetSelectedMotor();
    if (!bike) return;
    const int index = GameStateManager.selectedMotorIndex;
    if (bike->isOwned) lastSelectableMotorIndex = index;
    // Only the selected bike's stand is shown; one the room lacks shows nothing.
    activeMotorPainter = motor_stands::Show(motorStands, index);
    // Emptied first, so an index beyond the stand list does not leave the previous bike's stand
    // here.
    activeStand = {};
    if (index >= 0 && index < static_cast<int>(motorStands.size()))
        activeStand = motorStands[static_cast<size_t>(index)];
    if (auto* painter = activeMotorPainter.Get()) painter->AdjustGraphics();
    if (btnGarageSprite) btnGarageSprite->spriteName = bike->iconName;
    ApplyStandPaint(*bike);
    if (lblPaintConfirmPrice) lblPaintConfirmPrice->text = std::to_string(bike->paintPrice);
    // Must follow the change of activeMotorPainter: the preview's end compares the two painters to
    // see that the tried colour was left on another stand, and gives that stand its saved colour
    // back.
    ExitPaintPreview();
    AdjustGarageLock();
    ResetDecals();
}

// With a single bike both arrows go dark, since index 0 is the first and the last.
void MenuGarageManager::HandleArrows() {
    const int index = GameStateManager.selectedMotorIndex;
    if (btnLeftArrow) btnLeftArrow->SetIsEnabled(index != 0);
    if (btnRightArrow) btnRightArrow->SetIsEnabled(index + 1 != MotorManager::GetMotorCount());
}

void MenuGarageManager::RefreshAfterRestore() {
    RefreshGloves();
    if (auto* strip = MenuThumbnailManager::Find()) strip->RefreshAllThumbnails();
    // The bike to return to must still be the player's.
    const MotorProperties* last = MotorManager::GetMotorBySelectionIndex(lastSelectableMotorIndex);
    if (!last || !last->isOwned) {
        // Index 0 is the fallback when the search finds no owned bike, so the value alone does not
        // prove ownership.
        lastSelectableMotorIndex = 0;
        for (int i = 0; i < MotorManager::GetMotorCount(); ++i) {
            const MotorProperties* bike = MotorManager::GetMotorBySelectionIndex(i);
            if (bike && bike->isOwned) {
                lastSelectableMotorIndex = i;
                break;
            }
        }
    }
    // Comes after the search, since loading an owned bike makes that bike the one to return to,
    // over whatever the search found.
    LoadSelectedMotor();
    HandleArrows();
    HandleUpgradesUI();
}
