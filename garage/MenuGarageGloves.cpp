// The ten riding gloves: selecting an owned one, buying one for cash, their price tags and the
// selection marker that glides to the selected glove while the gloves tab is open.
#include <algorithm>

#include "core/AudioManager.h"
#include "core/Globals.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "garage/GarageRules.h"
#include "garage/MenuGarageManager.h"

namespace {
bool GloveOwned(int index) {
    const auto& owned = Globals.gloveOwningList;
    return index >= 0 && index < static_cast<int>(owned.size()) && owned[static_cast<size_t>(index)];
}
}  // namespace

void MenuGarageManager::RefreshGloves() {
    // A tag shows exactly while its glove is not owned, so a restore that takes a glove away
    // puts its price back.
    const int count = std::min<int>(Globals.gloveCount, static_cast<int>(gloveBuyPanels.size()));
    for (int i = 0; i < count; ++i)
        if (auto* tag = gloveBuyPanels[static_cast<size_t>(i)].Get()) tag->SetActive(!GloveOwned(i));
}

void MenuGarageManager::OnGloveClicked(engine::GameObject& gloveButton) {
    lastClickedGlove = &gloveButton;
    if (!MenuGlobals.IsButtonsReady()) return;
    const int gloveCount = std::min<int>(Globals.gloveCount, static_cast<int>(Globals.glovePrices.size()));
    const int index = garage_rules::GloveIndexFromName(gloveButton.name, gloveCount);
    if (index < 0 || index >= static_cast<int>(Globals.gloveOwningList.size())) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    if (GloveOwned(index)) {
        Globals.selectedGloveIndex = index;
        SaveManager::SaveGloves();
        return;
    }
    const int price = Globals.glovePrices[static_cast<size_t>(index)];
    if (price < 0 || PlayerStats.totalCash < price) return;
    AddSaturating(PlayerStats.totalCash, -price);
    if (index < static_cast<int>(gloveBuyPanels.size()))
        if (auto* tag = gloveBuyPanels[static_cast<size_t>(index)].Get()) tag->SetActive(false);
    Globals.gloveOwningList[static_cast<size_t>(index)] = true;
    Globals.selectedGloveIndex = index;
    SaveManager::SavePlayerStats();
    SaveManager::SaveGloves();
    SaveManager::SaveAllGameData();
    if (auto* audio = AudioManager::Find()) audio->PlayBuy();
}

void MenuGarageManager::ClickLastSelectedGlove() {
    if (auto* glove = lastClickedGlove.Get()) OnGloveClicked(*glove);
}

void MenuGarageManager::FollowGloveMarker(float dt) {
    engine::GameObject* marker = imgGloveSelectionTrans.Get();
    const int index = Globals.selectedGloveIndex;
    if (!marker || index < 0 || index >= static_cast<int>(gloveButtons.size())) return;
    const engine::GameObject* target = gloveButtons[static_cast<size_t>(index)].Get();
    if (!target) return;
    const float t = std::min(1.0f, 10 * dt);
    engine::Vec3& at = marker->transform().localPosition;
    at = at + (target->transform().localPosition - at) * t;
}
