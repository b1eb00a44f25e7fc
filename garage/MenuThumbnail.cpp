/*
 * Passes a tap to the garage by roster index and writes the thumbnail's glow, picture, name and
 * lock, passing over widgets that are not wired.
 */
#include "garage/MenuThumbnail.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "garage/MenuGarageManager.h"

// The glow is not touched here; it follows once the selection has changed.
void MenuThumbnail::OnClick() {
    if (auto* garage = MenuGarageManager::Find()) garage->OnGarageThumbnailClicked(sIndex);
}

void MenuThumbnail::SetSelected(bool selected) {
    if (auto* glow = imgGlow.Get(); glow && glow->activeSelf() != selected) glow->SetActive(selected);
}

void MenuThumbnail::SetText(const std::string& text) {
    if (lblText) lblText->text = text;
}

void MenuThumbnail::SetSpriteName(const std::string& name) {
    if (imgBike) imgBike->spriteName = name;
}

void MenuThumbnail::SetLocked(bool locked) {
    if (imgLock) imgLock->SetActive(locked);
}
