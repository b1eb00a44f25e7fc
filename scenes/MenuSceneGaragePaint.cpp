// The garage's paint and decal widgets inside the garage view's panels: the colour picker (the
// spectrum and its thumb) in the paint panel, the colour being tried and its price in the
// paint-confirm panel, the four decal slots (left, preview, right, apply with its price) in the
// decals panel; the shared decal materials and pictures handed to the garage; and the ApplyPaint
// box's confirm and cancel.
#include <string>

#include "assets/models/BikePaint.h"
#include "assets/ui/PaintPictures.h"
#include "assets/ui/UiSkin.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "garage/MenuGarageManager.h"
#include "garage/MyColorPicker.h"
#include "garage/UIColorListeners.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"
#include "widgets/MenuMessageManager.h"

using namespace menukit;

namespace {
// Looked up afresh on each call, so the callbacks below keep no pointer to a garage that may be
// gone by the time they run. The result can be null, and each of them tests it before use.
MenuGarageManager* Garage() { return engine::FindObjectOfType<MenuGarageManager>(); }

void BuildPicker(engine::GameObject& panel, engine::GameObject& confirm) {
    engine::GameObject* spectrumObject = panel.AddChild("colorSpectrum");
    spectrumObject->transform().localPosition = {0, -12, 0};
    auto* spectrum = spectrumObject->AddComponent<engine::TextureWidget>();
    spectrum->image = ColorSpectrumPicture();
    spectrum->size = {kPaintPickerWidth, kPaintPickerHeight};
    spectrum->catchesTouches = true;
    spectrum->depth = 1;
    auto* thumb = scenekit::AddSprite(*spectrumObject, "colorPickerThumb", "ring", {22, 22}, {0, 0});
    thumb->depth = 3;
    auto* picker = spectrumObject->AddComponent<MyColorPicker>();
    picker->colorSpectrum = spectrum;
    picker->thumb = &thumb->gameObject();
    picker->uiWidget = spectrum;
    // The same picture the widget draws, set separately here: replace one and the other must
    // follow, or the picker works on a picture the player doesn't see.
    picker->texture = ColorSpectrumPicture();
    picker->onChange.push_back([] {
        if (MenuGarageManager* g = Garage()) g->OnGaragePaintCustomColorSelected();
    });
    // The confirm panel shows the colour being tried beside its price.
    scenekit::AddSprite(confirm, "imgGaragePaintBg", "panel", {380, 64}, {0, 0}, kPanelColor);
    auto* swatch = scenekit::AddSprite(confirm, "imgPaintSwatch", "circle", {40, 40}, {-140, 0});
    swatch->depth = 1;
    auto* swatchListener = swatch->gameObject().AddComponent<UIColorWidget>();
    swatchListener->widget = swatch;
    // The swatch sits in another panel than the picker, so the callback holds a handle and tests
    // it instead of relying on a raw pointer outliving the change.
    picker->onChange.push_back([l = engine::Handle<UIColorWidget>(swatchListener)] {
        if (l) l->OnColorChange();
    });
    AddText(confirm, "lblPaintConfirmTitle", Text("Paint"), 22, {-60, 0})->depth = 1;
    scenekit::AddSprite(confirm, "imgPaintConfirmCash", "cash", {30, 30}, {40, 0})->depth = 1;
    // The price label is not made here: it is found by name and moved to the right of the cash
    // icon at x 40. If it is absent, the rest of the panel still stands.
    if (auto* price = confirm.FindInChildren("lblPaintConfirmPrice")) {
        price->transform().localPosition = {110, 0, 0};
        if (auto* label = price->GetComponent<engine::Label>()) label->depth = 1;
    }
}

void BuildDecalSlots(engine::GameObject& panel, MenuGarageManager& g) {
    // Slots count from 1 in object names and garage callbacks, but from 0 in the arrays, hence the
    // slot - 1 below.
    for (int slot = 1; slot <= MenuGarageManager::kDecalSlots; ++slot) {
        const std::string n = std::to_string(slot);
        // Rows go down in steps of 48: slot 1 at 62, slot 2 at 14, slot 3 at -34.
        const float y = 62 - 48.0f * static_cast<float>(slot - 1);
        // The callbacks capture slot by value because the loop variable is gone when a click
        // arrives.
        AddButton(panel, "btnDecal" + n + "Left", "arrow_left", {40, 40}, {-160, y}, engine::Color::White(),
                  "", [slot] {
                      if (MenuGarageManager* garage = Garage()) garage->OnDecalLeftClicked(slot);
                  });
        auto* preview = scenekit::AddSprite(panel, "imgDecal" + n, "dcl0", {84, 42}, {-85, y});
        preview->depth = 1;
        AddButton(panel, "btnDecal" + n + "Right", "arrow_right", {40, 40}, {-10, y}, engine::Color::White(),
                  "", [slot] {
                      if (MenuGarageManager* garage = Garage()) garage->OnDecalRightClicked(slot);
                  });
        auto* apply = AddButton(
            panel, "btnDecal" + n + "Apply", "button", {86, 40}, {60, y}, kGreen, Text("Ok"),
            [slot] {
                if (MenuGarageManager* garage = Garage()) garage->OnDecalApplyClicked(slot);
            },
            20);
        // Icon and price share one parent, so the slot can show or hide both through
        // panelDecalPrice. Their x is relative to it: the icon lands at 140 - 20 = 120, the label
        // at 154.
        engine::GameObject* pricePanel = panel.AddChild("panelDecal" + n + "Price");
        pricePanel->transform().localPosition = {140, y, 0};
        scenekit::AddSprite(*pricePanel, "imgDecal" + n + "Cash", "cash", {22, 22}, {-20, 0})->depth = 1;
        auto* price = AddText(*pricePanel, "lblDecal" + n + "Price", "", 18, {14, 0}, kAccent);
        price->size = {60, 27};
        price->depth = 1;
        // A reference, so the assignments fill the manager's own slot; a copy would lose them.
        MenuGarageManager::DecalSlot& s = g.decalSlots[static_cast<size_t>(slot - 1)];
        s.material = BikeDecalMaterials()[static_cast<size_t>(slot - 1)];
        s.imgDecal = preview;
        s.btnDecalApply = &apply->gameObject();
        s.panelDecalPrice = pricePanel;
        s.lblDecalPrice = price;
    }
}
}  // namespace

// Needs parts.screens set and the panels already built, since they are found by name. A missing
// panel or garage skips only the widgets that depend on it.
void BuildMenuGaragePaint(engine::Scene& scene, MenuSceneParts& parts, MenuMessageManager& box) {
    MenuGarageManager* g = nullptr;
    // Looks at the root objects alone, not their children, and keeps the first manager found.
    for (const auto& root : scene.roots())
        if (!g) g = root->GetComponent<MenuGarageManager>();
    engine::GameObject& screens = *parts.screens;
    // Comes before BuildDecalSlots, whose previews ask for the sprite dcl0 by name.
    AddDecalSprites(UiSkin::Install());
    engine::GameObject* picker = screens.FindInChildren("colorPicker");
    engine::GameObject* confirm = screens.FindInChildren("panelGaragePaint");
    // Both panels or neither: the picker's change callback drives the swatch in the confirm panel.
    if (picker && confirm) BuildPicker(*picker, *confirm);
    if (g) {
        g->decals = DecalPictures();
        if (engine::GameObject* decals = screens.FindInChildren("panelGarageDecals"))
            BuildDecalSlots(*decals, *g);
    }
    // Set even when no garage was found above, as the lookup happens at the click.
    box.actions.paintConfirm = [] {
        if (MenuGarageManager* garage = Garage()) garage->OnGaragePaintConfirmClicked();
    };
    box.actions.paintCancel = [] {
        if (MenuGarageManager* garage = Garage()) garage->OnGaragePaintCancelClicked();
    };
}
