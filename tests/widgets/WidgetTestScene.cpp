// The developer scene of the widget animators and the message box (see WidgetTestBench.h).
#include <string>

#include "core/MenuGlobals.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "widgets/MenuItemAlpha.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemMoverOptimized.h"
#include "widgets/MenuItemScaler.h"
#include "widgets/MenuItemShower.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/MenuMessageManager.h"
#include "widgets/MessageBoxLayout.h"
#include "widgets/ModalCoverStandIn.h"
#include "widgets/PanelRotator.h"
#include "widgets/PanelShaker.h"
#include "widgets/WidgetTestBench.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// The position is relative to the parent, in canvas units. The sprite is returned so that callers
// can go on to set its type, touches or stretching.
engine::Sprite* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 size,
                          Vec2 position, Color color) {
    GameObject* o = parent.AddChild(name);
    o->transform().localPosition = {position.x, position.y, 0};
    auto* s = o->AddComponent<engine::Sprite>();
    s->spriteName = sprite;
    s->size = size;
    s->color = color;
    return s;
}

engine::Label* AddLabel(GameObject& parent, const std::string& text, int fontSize, Vec2 position) {
    GameObject* o = parent.AddChild("Label");
    o->transform().localPosition = {position.x, position.y, 0};
    auto* label = o->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::Center;
    return label;
}

// A specimen card for one animator: a dark tile with the animator's name and a coloured stripe.
GameObject* AddCard(GameObject& parent, const std::string& name, Vec2 position, Color accent) {
    // The stripe and the name are children of the tile, so they move, scale and turn with it when
    // an animator drives the card.
    auto* card = AddSprite(parent, name, "panel_dark", {250, 150}, position, Color::White());
    card->type = engine::SpriteType::Sliced;
    AddSprite(card->gameObject(), "Stripe", "bar_fill", {200, 12}, {0, 42}, accent);
    AddLabel(card->gameObject(), name, 24, {0, -12});
    return &card->gameObject();
}

void AddBenchButton(GameObject& parent, const std::string& caption, Vec2 position,
                    std::function<void()> onClick) {
    auto* face =
        AddSprite(parent, "Button" + caption, "button", {150, 58}, position, {0.22f, 0.47f, 0.86f, 1});
    face->type = engine::SpriteType::Sliced;
    // The face has to take touches, as it is the sprite on the button's own object.
    face->catchesTouches = true;
    auto* button = face->gameObject().AddComponent<engine::Button>();
    // The click event passes the clicked object, which the bench's callbacks have no use for; the
    // wrapper drops it and owns the callback.
    button->onClick.Add([onClick = std::move(onClick)](GameObject&) { onClick(); });
    AddLabel(face->gameObject(), caption, 24, {0, 2});
}

}  // namespace

// Both variants share this layout. The flag changes the title, the source of the cover's state and
// the kind of message box.
void BuildWidgetTestScene(engine::Scene& scene, bool isMenu) {
    scene.CreateObject("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = {0.1f, 0.12f, 0.16f,
                                                                                          1};
    GameObject* ui = scene.CreateObject("UI Root");
    ui->AddComponent<engine::UiRoot>();

    auto* title = AddLabel(*ui, isMenu ? "Widget bench (menu)" : "Widget bench (ride)", 30, {0, 270});
    title->color = {0.8f, 0.83f, 0.9f, 1};

    GameObject* bench = scene.CreateObject("WidgetTestBench");
    // The bench is made before the cards so that each handle can be filled in as its card is
    // built.
    auto* b = bench->AddComponent<WidgetTestBench>();

    // Four columns 280 apart hold cards 250 wide, which leaves gaps of 30. The two rows stand at
    // 140 and -60.
    const float xs[] = {-420, -140, 140, 420};
    GameObject* alphaCard = AddCard(*ui, "MenuItemAlpha", {xs[0], 140}, {0.95f, 0.55f, 0.15f, 1});
    b->alpha = alphaCard->AddComponent<MenuItemAlpha>();

    GameObject* tweenerCard = AddCard(*ui, "MenuItemTweener", {xs[1], 140}, {0.3f, 0.75f, 0.35f, 1});
    b->tweener = tweenerCard->AddComponent<MenuItemTweener>();

    GameObject* moverCard = AddCard(*ui, "MenuItemMover", {xs[2], 140}, {0.3f, 0.6f, 0.95f, 1});
    auto* mover = moverCard->AddComponent<MenuItemMover>();
    mover->screenOrientation = ScreenOrientation::Top;
    b->mover = mover;

    // This animator sits on a separate holder and moves the card through targetObj, while the
    // others sit on the card they move.
    GameObject* holder = ui->AddChild("MoverOptimizedHolder");
    GameObject* optimizedCard = AddCard(*ui, "MoverOptimized", {xs[3], 140}, {0.65f, 0.4f, 0.9f, 1});
    auto* optimized = holder->AddComponent<MenuItemMoverOptimized>();
    optimized->targetObj = optimizedCard;
    optimized->screenOrientation = ScreenOrientation::Right;
    b->moverOptimized = optimized;

    GameObject* scalerCard = AddCard(*ui, "MenuItemScaler", {xs[0], -60}, {0.95f, 0.3f, 0.3f, 1});
    // The card starts transparent, parked and big. The bench's Start then brings it home, shrinks
    // it and fades it in, so it would stay out of sight without that call.
    scalerCard->GetComponent<engine::Sprite>()->SetAlpha(0);
    auto* scaler = scalerCard->AddComponent<MenuItemScaler>();
    scaler->startOutside = true;
    scaler->startBig = true;
    b->scaler = scaler;

    GameObject* showerCard = AddCard(*ui, "MenuItemShower", {xs[1], -60}, {0.2f, 0.8f, 0.8f, 1});
    b->shower = showerCard->AddComponent<MenuItemShower>();

    GameObject* shakerCard = AddCard(*ui, "PanelShaker", {xs[2], -60}, {0.9f, 0.8f, 0.2f, 1});
    b->shaker = shakerCard->AddComponent<PanelShaker>();

    GameObject* rotatorCard = AddCard(*ui, "PanelRotator", {xs[3], -60}, {0.9f, 0.45f, 0.7f, 1});
    b->rotator = rotatorCard->AddComponent<PanelRotator>();

    const auto& samples = WidgetTestBench::SampleBoxes();
    // The button callbacks outlast this function, so they keep a handle to the bench and test it
    // on every click.
    const engine::Handle<WidgetTestBench> self(b);
    // Six samples and the Slide button make seven places. The first is at -160 * 6 / 2 = -480, the
    // last sample at 320 and Slide at 480, so the row is centred. Faces 150 wide leave gaps of 10,
    // and the outer edges at 555 stay inside the canvas half-width of 576. An eighth button would
    // no longer fit.
    const float step = 160, first = -step * static_cast<float>(samples.size()) / 2;
    for (size_t i = 0; i < samples.size(); ++i)
        AddBenchButton(*ui, samples[i].name, {first + step * static_cast<float>(i), -250}, [self, i] {
            if (self) self->ShowSampleBox(i);
        });
    AddBenchButton(*ui, "Slide", {first + step * static_cast<float>(samples.size()), -250}, [self] {
        if (self) self->SlideAnimators();
    });

    // The cover lies just under the box.
    GameObject* coverPanel = ui->AddChild("ModalCover");
    // One depth below the box puts the cover over the cards and buttons but leaves the box itself
    // bright and open to presses.
    coverPanel->AddComponent<engine::Panel>()->depth = kMessageBoxDepth - 1;
    // The alpha of 0 keeps the cover invisible until its flag first goes up.
    auto* dimmer = AddSprite(*coverPanel, "Dimmer", "dimmer", {1152, 648}, {0, 0}, {0.02f, 0.03f, 0.05f, 0});
    dimmer->StretchTo();
    auto* cover = coverPanel->AddComponent<ModalCoverStandIn>();
    cover->cover = dimmer;
    // The menu's flag is a global. The ride's is the bench's own, which the box sets through the
    // callback hooked up in Awake; if the bench is gone, the flag reads as down and the cover
    // fades out.
    if (isMenu)
        cover->isRaised = [] { return MenuGlobals.isModalBackgroundLevel3Active; };
    else
        cover->isRaised = [self] { return self && self->rideCoverActive; };

    // The bench's Awake hooks its counters to the box through this handle, so it has to be set
    // before Awake runs.
    b->box = BuildMessageBox(*ui, isMenu);
}

// Registering stores a builder under each name, and the name passed to LoadScene then picks the
// menu or the ride variant.
void RegisterWidgetTestScenes(engine::Engine& engine) {
    engine.RegisterScene(kWidgetTestScene, [](engine::Scene& s) { BuildWidgetTestScene(s, true); });
    engine.RegisterScene(kWidgetTestRideScene, [](engine::Scene& s) { BuildWidgetTestScene(s, false); });
}
