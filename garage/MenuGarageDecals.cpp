// The garage's four decal slots: each cycles through the decal pictures (entry 0 "no decal") as a
// preview on the stand, and its apply button buys the shown decal for the bike's decal price or,
// for "no decal", removes the saved one for free. Every slot behaves alike; slot s (1 to 4)
// drives the bike's decal index s, the slot material decal s and the painter's decal objects s.
#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/MenuGlobals.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "garage/MenuGarageManager.h"
#include "garage/MenuMotorPainter.h"

namespace {
// Returns a pointer into the bike itself, so callers read and overwrite the saved index through
// it. A slot outside 1 to 4 gives null, which callers treat as nothing saved.
int* SavedIndexOf(MotorProperties& bike, int slot) {
    switch (slot) {
        case 1:
            return &bike.decal1Index;
        case 2:
            return &bike.decal2Index;
        case 3:
            return &bike.decal3Index;
        case 4:
            return &bike.decal4Index;
        default:
            return nullptr;
    }
}
bool ValidSlot(int slot) { return slot >= 1 && slot <= MenuGarageManager::kDecalSlots; }
}  // namespace

// Both numbers are reduced before adding, which keeps the sum small for large inputs. With 5
// pictures, index 0 and step -1 give (0 - 1 + 5) % 5 = 4, and index 4 with step 1 gives 0. The
// last line matters for a negative index: -4 with step -4 leaves -3, which becomes 2.
int MenuGarageManager::CycleDecal(int index, int step, int count) {
    if (count <= 0) return 0;
    const int sum = (index % count + step % count + count) % count;
    return sum < 0 ? sum + count : sum;
}

int MenuGarageManager::BoundedDecal(int index, int count) { return index >= 0 && index < count ? index : 0; }

// Slot 1 is element 0. There is no range check here, so callers test ValidSlot first or loop over
// 1 to kDecalSlots.
MenuGarageManager::DecalSlot& MenuGarageManager::Slot(int slot) {
    return decalSlots[static_cast<size_t>(slot - 1)];
}

// Drops previews that were not bought by putting each slot back to the bike's saved index. The
// picture list must be filled before this runs, since a count of 0 bounds every saved index to 0.
// Corrected indices stay in memory; nothing is written to the save here.
void MenuGarageManager::ResetDecals() {
    MotorProperties* bike = MotorManager::GetSelectedMotor();
    const int count = static_cast<int>(decals.size());
    for (int slot = 1; slot <= kDecalSlots; ++slot) {
        int* saved = bike ? SavedIndexOf(*bike, slot) : nullptr;
        // A damaged saved index means no decal, never a picture past the list.
        if (saved) *saved = BoundedDecal(*saved, count);
        Slot(slot).tmpSelectedIndex = saved ? *saved : 0;
        UpdateDecalUI(slot);
        ApplyDecal(slot);
    }
}

void MenuGarageManager::OnDecalLeftClicked(int slot) { CycleDecalSlot(slot, -1); }
void MenuGarageManager::OnDecalRightClicked(int slot) { CycleDecalSlot(slot, 1); }

// Moves only the previewed index; the bike's saved one changes when the apply button is pressed. A
// refused press returns before the click sound.
void MenuGarageManager::CycleDecalSlot(int slot, int step) {
    if (!MenuGlobals.IsButtonsReady() || !ValidSlot(slot) || decals.empty()) return;
    if (AudioManager* audio = AudioManager::Find()) audio->PlayButtonClick();
    DecalSlot& s = Slot(slot);
    s.tmpSelectedIndex = CycleDecal(s.tmpSelectedIndex, step, static_cast<int>(decals.size()));
    UpdateDecalUI(slot);
    ApplyDecal(slot);
}

void MenuGarageManager::UpdateDecalUI(int slot) {
    if (!ValidSlot(slot)) return;
    DecalSlot& s = Slot(slot);
    MotorProperties* bike = MotorManager::GetSelectedMotor();
    const int* saved = bike ? SavedIndexOf(*bike, slot) : nullptr;
    const int p = s.tmpSelectedIndex;
    // Sprite names follow the order of the picture list: index 3 shows "dcl3".
    if (s.imgDecal) s.imgDecal->spriteName = "dcl" + std::to_string(p);
    // False without a selected bike, since there is no saved index to match.
    const bool onBike = saved && *saved == p;
    if (s.btnDecalApply) s.btnDecalApply->SetActive(!onBike);
    if (s.panelDecalPrice) s.panelDecalPrice->SetActive(!onBike && p != 0);
    if (s.lblDecalPrice && bike && !onBike && p != 0)
        s.lblDecalPrice->text = std::to_string(bike->decalPrice);
}

// Puts the previewed index, not the saved one, on the shown stand: the painter switches the decal
// object on or off and the slot material takes the picture.
void MenuGarageManager::ApplyDecal(int slot) {
    if (!ValidSlot(slot)) return;
    const DecalSlot& s = Slot(slot);
    // Bounded again because this value indexes the picture list below.
    const int p = BoundedDecal(s.tmpSelectedIndex, static_cast<int>(decals.size()));
    if (MenuMotorPainter* painter = activeMotorPainter.Get()) {
        switch (slot) {
            case 1:
                painter->SetDecal1Activation(p != 0);
                break;
            case 2:
                painter->SetDecal2Activation(p != 0);
                break;
            case 3:
                painter->SetDecal3Activation(p != 0);
                break;
            // Only slot 4 can arrive here, as ValidSlot has ruled out the rest.
            default:
                painter->SetDecal4Activation(p != 0);
                break;
        }
    }
    // The material is shared, so a preview shows wherever it is used until the next ApplyDecal for
    // this slot.
    if (s.material && !decals.empty())
        s.material->SetTexture("_TransparencyLM", decals[static_cast<size_t>(p)]);
}

void MenuGarageManager::OnDecalApplyClicked(int slot) {
    if (!MenuGlobals.IsButtonsReady() || !ValidSlot(slot)) return;
    MotorProperties* bike = MotorManager::GetSelectedMotor();
    int* saved = bike ? SavedIndexOf(*bike, slot) : nullptr;
    DecalSlot& s = Slot(slot);
    // Also stops a second press from paying twice: after a purchase the previewed and saved
    // indices are equal.
    if (!saved || s.tmpSelectedIndex == *saved) return;
    if (AudioManager* audio = AudioManager::Find()) audio->PlayButtonClick();
    // Decals go on the player's own bikes only.
    if (!bike->isOwned) return;
    if (s.tmpSelectedIndex == 0) {  // taking a decal off is free
        *saved = 0;
        UpdateDecalUI(slot);
        ApplyDecal(slot);
        SaveManager::SaveMotorStats();
        SaveManager::SaveAllGameData();
        return;
    }
    // A negative price counts as 0; subtracting it would otherwise add cash.
    const int price = std::max(0, bike->decalPrice);
    // Too little cash leaves the preview on the stand with nothing bought or saved.
    if (PlayerStats.totalCash < price) return;
    AddSaturating(PlayerStats.totalCash, -price);
    *saved = s.tmpSelectedIndex;
    // Has to follow the write to the saved index, because the apply button and price tag hide by
    // comparing against it.
    UpdateDecalUI(slot);
    ApplyDecal(slot);
    SaveManager::SaveMotorStats();
    // Cash has changed as well, so the player stats are saved too, unlike when a decal is taken
    // off.
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
    if (AudioManager* audio = AudioManager::Find()) audio->PlayBuy();
}
