// The ride HUD's effect layers: the crash pictures over the view, the five pop-up slots with
// their seconds units, the white lightning flash, and the six tutorial bubbles pointing at the
// controls and readouts they explain (two with an OK button).
#include <cmath>
#include <string>

#include "assets/ui/CrashPictures.h"
#include "core/LanguageHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureWidget.h"
#include "hud/InGameHUDManager.h"
#include "scenes/RideHudKit.h"
#include "scenes/SceneKit.h"
#include "widgets/MenuItemShower.h"

using engine::GameObject;
using engine::Vec2;
using namespace ridehud;

namespace {

// Over the road and the controls, under the readouts' pop-ups, the countdown and the panels.
constexpr int kCrashDepth = 24;
constexpr int kPopupDepth = 30;
constexpr int kThunderDepth = 40;
constexpr int kTutorialDepth = 60;
constexpr Vec2 kScreen{1152, 648};

GameObject* AddLayer(GameObject& ui, const std::string& name, int depth) {
    GameObject* layer = ui.AddChild(name);
    layer->AddComponent<engine::Panel>()->depth = depth;
    return layer;
}

// Paints its crash picture the first time the overlay is shown: a ride without a crash holds
// none of them (about 1 MB each).
class CrashPictureOnShow : public engine::Component {
  public:
    CrashPictureOnShow(engine::TextureWidget& widget, std::shared_ptr<const engine::UiImage> (*paint)(int),
                       int variant)
        : widget_(&widget), paint_(paint), variant_(variant) {}
    void OnEnable() override {
        if (!widget_->image) widget_->image = paint_(variant_);
    }

  private:
    engine::TextureWidget* widget_;
    std::shared_ptr<const engine::UiImage> (*paint_)(int);
    int variant_;
};

engine::Widget* AddFullScreenPicture(GameObject& layer, const std::string& name,
                                     std::shared_ptr<const engine::UiImage> picture) {
    auto* widget = layer.AddChild(name)->AddComponent<engine::TextureWidget>();
    widget->image = std::move(picture);
    widget->size = kScreen;
    widget->StretchTo();
    widget->SetAlpha(0);
    widget->gameObject().SetActive(false);
    return widget;
}

engine::Widget* AddCrashPicture(GameObject& layer, const std::string& name,
                                std::shared_ptr<const engine::UiImage> (*paint)(int), int variant) {
    engine::Widget* widget = AddFullScreenPicture(layer, name, nullptr);
    widget->gameObject().AddComponent<CrashPictureOnShow>(static_cast<engine::TextureWidget&>(*widget), paint,
                                                          variant);
    return widget;
}

void BuildCrashOverlays(GameObject& ui, InGameHUDManager& hud) {
    GameObject* layer = AddLayer(ui, "crashOverlays", kCrashDepth);
    for (int i = 0; i < crash_pictures::kBloodVariants; ++i)
        hud.bloodSplatters.push_back(AddCrashPicture(*layer, "bloodSplatter" + std::to_string(i + 1),
                                                     crash_pictures::BloodSplatter, i));
    for (int i = 0; i < crash_pictures::kGlassVariants; ++i)
        hud.glassBreakers.push_back(
            AddCrashPicture(*layer, "glassBreaker" + std::to_string(i + 1), crash_pictures::GlassBreak, i));
}

// The label gives the gradient's lower colour; each pop-up sets the upper one.
engine::Label* AddPopupLabel(GameObject& layer, const std::string& name, int fontSize, Vec2 size,
                             Vec2 pivot) {
    engine::Label* label = scenekit::AddLabel(layer, name, "", fontSize, {0, 5000});
    label->size = size;
    label->pivot = pivot;
    label->gradientBottom = {1, 1, 1, 1};
    return Outlined(label);
}

void BuildPopups(GameObject& ui, InGameHUDManager& hud) {
    GameObject* layer = AddLayer(ui, "closeCallPopups", kPopupDepth);
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Label* text = AddPopupLabel(*layer, "lblCloseCall" + n, 44, {320, 56}, {0.5f, 0.5f});
        text->alignment = engine::TextAlignment::Center;
        hud.closeCallTexts[i] = text;
        hud.closeCallTransforms[i] = &text->gameObject();
        // The unit starts at its left edge, just right of the text it follows.
        engine::Label* unit = AddPopupLabel(*layer, "lblCloseCallSeconds" + n, 30, {40, 40}, {0, 0.5f});
        hud.lblSecondsTexts[i] = unit;
        hud.lblSecondsTransforms[i] = &unit->gameObject();
    }
}

void BuildThunder(GameObject& ui, InGameHUDManager& hud) {
    GameObject* layer = AddLayer(ui, "thunderFlash", kThunderDepth);
    engine::Sprite* flash =
        scenekit::AddSprite(*layer, "imgWhiteThunder", "white", kScreen, {0, 0}, {1, 1, 1, 0});
    flash->StretchTo();
    hud.imgWhiteThunder = flash;
}

// A bubble grows out of the point its target sits at; its box stands off by `offset` with a
// pointer line back to that point.
MenuItemShower* AddBubble(GameObject& layer, const std::string& name, const std::string& textKey, Vec2 offset,
                          engine::Handle<engine::Button>* okButton = nullptr) {
    GameObject* bubble = layer.AddChild(name);
    bubble->AddComponent<engine::Panel>()->depth = kTutorialDepth;
    const float height = okButton ? 170.0f : 110.0f;
    const float length = glm::length(offset);
    if (length > 1) {
        engine::Sprite* pointer = scenekit::AddSprite(*bubble, name + "Pointer", "white", {length, 4},
                                                      offset * 0.5f, {1, 0.702f, 0, 0.9f});
        const float degrees = glm::degrees(std::atan2(offset.y, offset.x));
        pointer->transform().SetLocalEulerAngles({0, 0, degrees});
        pointer->depth = -3;  // behind the box
    }
    scenekit::AddSprite(*bubble, name + "Dot", "circle", {22, 22}, {0, 0}, {1, 0.702f, 0, 1})->depth = -3;
    engine::Sprite* box =
        scenekit::AddSprite(*bubble, name + "Box", "panel", {360, height}, offset, kPanelColour);
    box->type = engine::SpriteType::Sliced;
    box->depth = -2;  // under the text and the OK button
    engine::Sprite* frame =
        scenekit::AddSprite(*bubble, name + "Frame", "panel_outline", {360, height}, offset, kOrange);
    frame->type = engine::SpriteType::Sliced;
    frame->depth = -1;
    const float textY = okButton ? offset.y + 36 : offset.y;
    engine::Label* text = AddCaption(*bubble, name + "Text", textKey, 24, {offset.x, textY});
    text->maxWidth = 320;
    text->size = {320, 80};
    if (okButton) {
        // "panelTutorialX" has the button "btnTutorialXOK".
        *okButton = AddTextButton(*bubble, "btn" + name.substr(5) + "OK", "Ok", {150, 56},
                                  {offset.x, offset.y - 46}, {0.3f, 0.7f, 0.2f, 1});
    }
    auto* shower = bubble->AddComponent<MenuItemShower>();
    bubble->SetActive(false);  // Show switches it on
    return shower;
}

GameObject* AddTarget(GameObject& layer, const std::string& name, Vec2 at) {
    GameObject* target = layer.AddChild(name);
    target->transform().localPosition = {at.x, at.y, 0};
    return target;
}

void BuildTutorials(GameObject& ui, InGameHUDManager& hud) {
    GameObject* layer = AddLayer(ui, "tutorials", kTutorialDepth);
    hud.panelTutorialThrottle = AddBubble(*layer, "panelTutorialThrottle", "TutorialThrottle", {-230, 200});
    hud.panelTutorialBrake = AddBubble(*layer, "panelTutorialBrake", "TutorialBrake", {230, 200});
    hud.panelTutorialTimeLeft = AddBubble(*layer, "panelTutorialTimeLeft", "TutorialTimeLeft", {0, -150});
    hud.panelTutorialWheelie = AddBubble(*layer, "panelTutorialWheelie", "TutorialWheelie", {260, 60});
    hud.panelTutorialHighSpeed = AddBubble(*layer, "panelTutorialHighSpeed", "TutorialHighSpeed", {190, -200},
                                           &hud.btnTutorialHighSpeedOK);
    hud.panelTutorialOvertake =
        AddBubble(*layer, "panelTutorialOvertake", "TutorialOvertake", {0, -200}, &hud.btnTutorialOvertakeOK);

    // With the default controls the right side has the big throttle and the left the big brake
    // and the wheelie button. The readouts slide, so their bubbles point at where they stand
    // once inside (the high-speed group is still outside when its bubble fires).
    hud.tutorialThrottleTarget = ui.FindInChildren("btnRightBigThrottleET");
    hud.tutorialBrakeTarget = ui.FindInChildren("btnLeftBigBrakeET");
    hud.tutorialWheelieTarget = AddTarget(*layer, "tutorialWheelieTarget", {-530, -50});
    hud.tutorialTimeLeftTarget = AddTarget(*layer, "tutorialTimeLeftTarget", {0, 250});
    hud.tutorialHighSpeedTarget = AddTarget(*layer, "tutorialHighSpeedTarget", {-190, 165});
    hud.tutorialOvertakeTarget = AddTarget(*layer, "tutorialOvertakeTarget", {0, 100});
}

}  // namespace

void BuildRideOverlays(GameObject& ui, InGameHUDManager& hud) {
    BuildCrashOverlays(ui, hud);
    BuildPopups(ui, hud);
    BuildThunder(ui, hud);
    BuildTutorials(ui, hud);
}
