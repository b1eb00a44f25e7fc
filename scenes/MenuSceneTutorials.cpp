// The menu tutorials' layer: the spotlight (a dark cover with a round hole, so large that it
// covers the screen at any of the tutorials' scales) and one bubble per tutorial with its text,
// its close button and the shared apply button; and each tutorial's target, a marker object on
// the widget the spotlight falls on.
#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "menu/MenuCareerManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuTutorialManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"
#include "widgets/MenuItemShower.h"

using namespace menukit;
using engine::GameObject;
using engine::Vec2;

namespace {
using T = MenuTutorial;

// The hole's size at scale 1, and how far the cover reaches beyond it.
constexpr float kHole = 200;
constexpr float kCoverReach = 12000;
const engine::Color kCover{0.02f, 0.03f, 0.05f, 1};

MenuTutorialManager& Tutorials() { return *MenuTutorialManager::Instance(); }

struct BubbleRow {
    T tutorial;
    const char* shower;  // the bubble's object
    const char* textKey;
    const char* applyKey;  // caption of its apply button
    Vec2 offset;           // the bubble's card from the target, turned toward the screen's centre
};
constexpr BubbleRow kBubbles[] = {
    {T::PowerUpgradeOnMission,
     "panelTutorialPowerUpgradeOnMissionShower",
     "TutorialPowerUpgradeOnMission",
     "Upgrade",
     // clang-format off
     {-420, 40}},
    {T::ImpossibleMission, "panelTutorialImpossibleMissionShower", "TutorialImpossibleMission", "Ok", {330, 150}},
    {T::Career, "panelTutorialCareerShower", "TutorialCareer", "Inspect", {-230, -170}},
    {T::StarterKit, "panelTutorialStarterKitShower", "TutorialStarterKit", "Inspect", {0, 210}},
    {T::CashProm, "panelTutorialCashPromShower", "TutorialCashProm", "Inspect", {0, 210}},
    {T::GoldProm, "panelTutorialGoldPromShower", "TutorialGoldProm", "Inspect", {0, 210}},
    {T::BikeProm, "panelTutorialBikePromShower", "TutorialBikeProm", "Inspect", {0, 210}},
    {T::Profile, "panelTutorialProfileShower", "TutorialProfile", "Inspect", {330, -160}},
    {T::Cloud, "panelTutorialCloudShower", "TutorialCloud", "Inspect", {150, 210}},
    // clang-format on
};

void BuildMask(GameObject& layer, MenuTutorialManager& m) {
    GameObject* panel = layer.AddChild("panelTutorialMask");
    auto* hole =
        scenekit::AddSprite(*panel, "imgTutorialMaskObj", "spotlight", {kHole, kHole}, {0, 0}, kCover);
    hole->color.a = 0.9f;  // already dark, so the first flight is seen as the later ones
    hole->catchesTouches = true;
    const float half = kHole / 2, far = kCoverReach / 2;
    const struct {
        const char* name;
        Vec2 size, at;
    } sides[] = {
        {"imgTutorialMaskTop", {kCoverReach * 2, kCoverReach}, {0, half + far}},
        {"imgTutorialMaskBottom", {kCoverReach * 2, kCoverReach}, {0, -half - far}},
        {"imgTutorialMaskLeft", {kCoverReach, kHole}, {-half - far, 0}},
        {"imgTutorialMaskRight", {kCoverReach, kHole}, {half + far, 0}},
    };
    for (const auto& side : sides)
        scenekit::AddSprite(hole->gameObject(), side.name, "white", side.size, side.at, kCover)
            ->catchesTouches = true;
    m.panelTutorialMask = panel;
    m.imgTutorialMaskObj = &hole->gameObject();
}

void BuildBubble(GameObject& layer, MenuTutorialManager& m, const BubbleRow& row) {
    GameObject* object = layer.AddChild(row.shower);
    // A widget on the bubble's own object, so its fades reach the whole bubble.
    object->AddComponent<engine::Widget>()->size = {0, 0};
    auto* shower = object->AddComponent<MenuItemShower>();
    shower->startDeactive = true;
    const std::string name = "btnTutorial" + std::string(MenuTutorialName(row.tutorial));
    auto* card = scenekit::AddSprite(*object, std::string(row.shower) + "Bg", "panel", {440, 190}, row.offset,
                                     {0.97f, 0.97f, 0.95f, 1});
    card->type = engine::SpriteType::Sliced;
    card->catchesTouches = true;
    card->depth = 2;
    GameObject& c = card->gameObject();
    auto* text = AddText(c, std::string(row.shower) + "Text", Text(row.textKey), 22, {0, 30},
                         {0.12f, 0.13f, 0.16f, 1});
    text->maxWidth = 390;
    text->size = {400, 100};
    text->depth = 3;
    const T tutorial = row.tutorial;
    auto* close = AddButton(c, name + "Close", "button_round", {48, 48}, {205, 80}, {0.86f, 0.24f, 0.2f, 1},
                            "", [tutorial] { Tutorials().CloseTutorial(tutorial); });
    close->gameObject().GetComponent<engine::Sprite>()->depth = 3;
    scenekit::AddSprite(close->gameObject(), name + "CloseIcon", "close", {26, 26}, {0, 0})->depth = 4;
    auto* apply = AddButton(
        c, name + "Apply", "button", {200, 56}, {0, -55}, kGreen, Text(row.applyKey),
        [] { Tutorials().ApplyTutorialClicked(); }, 24);
    apply->gameObject().GetComponent<engine::Sprite>()->depth = 3;
    if (auto* label = apply->gameObject().FindInChildren(name + "ApplyLabel"))
        if (auto* l = label->GetComponent<engine::Label>()) l->depth = 4;
    m.bubbles[static_cast<int>(row.tutorial)] = shower;
}

// A marker at the widget the tutorial points at, moving with it.
void AddTarget(MenuTutorialManager& m, T tutorial, GameObject* widget, const char* name,
               Vec2 offset = {0, 0}) {
    if (!widget) return;
    GameObject* target = widget->AddChild(name);
    target->transform().localPosition = {offset.x, offset.y, 0};
    m.targets[static_cast<int>(tutorial)] = target;
}

GameObject* ChildOf(engine::Component* root, const char* name) {
    return root ? root->gameObject().FindInChildren(name) : nullptr;
}
}  // namespace

void BuildMenuTutorials(MenuSceneParts& parts) {
    MenuManager& hub = *parts.hub;
    GameObject& ui = *parts.modal->parent();
    auto* manager = ui.scene()->CreateObject("MenuTutorialManager")->AddComponent<MenuTutorialManager>();
    GameObject* layer = AddLayer(ui, "TutorialsLayer", kTutorials);
    BuildMask(*layer, *manager);
    for (const BubbleRow& row : kBubbles) BuildBubble(*layer, *manager, row);

    AddTarget(*manager, T::Profile, ChildOf(hub.panelTopLeftTweener.Get(), "btnProfile"), "profileTarget");
    AddTarget(*manager, T::Cloud, ChildOf(hub.panelMainBottomButtonsTweener.Get(), "btnMainSettings"),
              "cloudTarget");
    GameObject* store = ChildOf(hub.panelMainBottomButtonsTweener.Get(), "btnMainStore");
    AddTarget(*manager, T::StarterKit, store, "starterKitTarget");
    AddTarget(*manager, T::CashProm, store, "cashPromTarget");
    AddTarget(*manager, T::GoldProm, store, "goldPromTarget");
    AddTarget(*manager, T::BikeProm, store, "bikePromTarget");
    MenuCareerManager& career = *parts.career;
    AddTarget(*manager, T::Career, ChildOf(career.btnCareerHelpMover.Get(), "btnCareerHelp"), "careerTarget");
    // The selected mission's power line, under its pin.
    AddTarget(*manager, T::ImpossibleMission, career.panelPowerInfoObj.Get(), "impossibleMissionTarget");
    // The garage's power upgrade button, on its right panel.
    GameObject* garageRight = hub.garagePanels[0] ? &hub.garagePanels[0]->gameObject() : nullptr;
    GameObject* power = garageRight ? garageRight->FindInChildren("btnUpgradePower") : nullptr;
    AddTarget(*manager, T::PowerUpgradeOnMission, power ? power : garageRight, "powerUpgradeOnMissionTarget");
}
