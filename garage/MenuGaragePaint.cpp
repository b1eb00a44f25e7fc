// The garage's paint: the colour being tried on the stand (a preview, shown at once and put back
// when the player leaves without paying), its purchase for the bike's paint price through the
// ApplyPaint box, and the saved colour shown on each bike loaded. A bike's colour is saved as the
// picker's thumb position, so loading a bike moves the thumb there and paints with its colour.
#include <algorithm>

#include "core/AudioManager.h"
#include "core/MenuGlobals.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "core/SaveManager.h"
#include "garage/MenuGarageManager.h"
#include "garage/MenuMotorPainter.h"
#include "garage/MenuThumbnailManager.h"
#include "garage/MyColorPicker.h"
#include "menu/MenuWidgets.h"

namespace {
void Slide(const engine::Handle<MenuItemMover>& mover, bool in) { menu_widgets::Command(mover, in); }
}  // namespace

engine::Color MenuGarageManager::SavedColorOf(const MotorProperties& bike) const {
    const MyColorPicker* picker = MyColorPicker::Instance();
    return picker ? picker->ColorAt(bike.selectedColorThumbPosition) : engine::Color::White();
}

void MenuGarageManager::ApplyStandPaint(const MotorProperties& bike) {
    MyColorPicker* picker = MyColorPicker::Instance();
    if (picker) picker->SetThumbPosition(bike.selectedColorThumbPosition);
    if (MenuMotorPainter* painter = activeMotorPainter.Get(); painter && picker)
        painter->SetColor(picker->Value());
}

void MenuGarageManager::OnGaragePaintCustomColorSelected() {
    if (!MenuGlobals.isPaintActive) return;
    MyColorPicker* picker = MyColorPicker::Instance();
    if (MenuMotorPainter* painter = activeMotorPainter.Get(); painter && picker)
        painter->SetColor(picker->Value());
    EnterPaintPreview();
}

void MenuGarageManager::EnterPaintPreview() {
    if (!MenuGlobals.isPaintPreviewActive && activeMotorPainter) {
        previewPainter = activeMotorPainter;
        if (const MotorProperties* bike = MotorManager::GetSelectedMotor())
            previewRestoreColor = SavedColorOf(*bike);
    }
    Slide(panelGaragePaintMover, true);
    MenuGlobals.isPaintPreviewActive = true;
}

void MenuGarageManager::ExitPaintPreview() {
    // A trial that outlived its stand (another bike was loaded) gives that stand its colour back.
    if (MenuMotorPainter* tried = previewPainter.Get(); tried && tried != activeMotorPainter.Get())
        tried->SetColor(previewRestoreColor);
    previewPainter = {};
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    MyColorPicker* picker = MyColorPicker::Instance();
    if (bike && picker) picker->SetThumbPosition(bike->selectedColorThumbPosition);
    if (MenuMotorPainter* painter = activeMotorPainter.Get(); painter && picker)
        painter->SetColor(picker->Value());
    Slide(panelGaragePaintMover, false);
    // Last: a listener called while the thumb moved back must not leave the preview standing.
    MenuGlobals.isPaintPreviewActive = false;
}

void MenuGarageManager::OnGaragePaintConfirmClicked() {
    if (AudioManager* audio = AudioManager::Find()) audio->PlayButtonClick();
    MotorProperties* bike = MotorManager::GetSelectedMotor();
    // Only a colour being tried is for sale, and only on the player's own bike.
    if (!bike || !bike->isOwned || !MenuGlobals.isPaintPreviewActive) return;
    const int price = std::max(0, bike->paintPrice);
    if (PlayerStats.totalCash < price) return;  // the preview stays; the box closes
    if (MyColorPicker* picker = MyColorPicker::Instance())
        bike->selectedColorThumbPosition = picker->GetThumbPosition();
    AddSaturating(PlayerStats.totalCash, -price);
    ExitPaintPreview();
    if (MenuThumbnailManager* strip = MenuThumbnailManager::Find()) strip->RefreshPictures();
    SaveManager::SaveMotorStats();
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
    if (AudioManager* audio = AudioManager::Find()) audio->PlayBuy();
}

void MenuGarageManager::OnGaragePaintCancelClicked() {
    if (AudioManager* audio = AudioManager::Find()) audio->PlayButtonClick();
    ExitPaintPreview();
}
