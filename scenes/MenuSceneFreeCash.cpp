// The free rewards of the home screen: two round buttons on the left edge (free cash with its
// count of open offers and its shake, the daily bonus with its red mark), rate-me in the top bar
// with its red mark, and
// their three panels over dimmer level 1 (the follow offers and the video offer; the five days
// of the streak; rate-me). Objects are named after the manager's fields.
#include <string>

#include "core/UtilityFormats.h"
#include "engine/core/Scene.h"
#include "garage/DailyBonusRules.h"
#include "garage/MenuFreeCashManager.h"
#include "menu/MenuManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"
#include "widgets/PanelRotator.h"

using namespace menukit;
using engine::Vec2;

namespace {
// Builds the home screen's free-reward buttons and the three panels they open, and binds them to
// MenuFreeCashManager. BuildMenuFreeCash creates the manager first, then runs four builders that
// put buttons under parts.screens and panels under parts.modal, storing in the manager's fields
// the widgets it has to change later. Nothing here decides what a player may claim: handlers only
// forward to the manager, and ticks, countdowns and counts start hidden, empty or at a
// placeholder. Reward amounts are read from the bonus rules and the manager's constant, so the
// labels follow those values. The hub reaches the same manager methods through its hooks.
const engine::Color kRed{0.9f, 0.2f, 0.16f, 1};
const engine::Color kLightInk{0.8f, 0.83f, 0.9f, 1};

// Resolved anew on each click or hook call, so no handler holds a pointer to the manager. The
// result of Instance() is dereferenced directly, so the manager must exist by then.
MenuFreeCashManager& FreeCash() { return *MenuFreeCashManager::Instance(); }

// Hands back the pointer it was given, so it can wrap an AddButton call inside an expression. A
// button without a sprite on its own object passes through unchanged.
engine::Button* Sliced(engine::Button* button) {
    if (auto* face = button->gameObject().GetComponent<engine::Sprite>())
        face->type = engine::SpriteType::Sliced;
    return button;
}

engine::GameObject& AddSlicedCard(MenuItemTweener& panel, const std::string& name, Vec2 size,
                                  const char* title) {
    auto& card = AddCardPanel(panel, name, size, title);
    // This relies on AddCardPanel returning the object that carries the card's sprite; the lookup
    // result is used without a test.
    card.GetComponent<engine::Sprite>()->type = engine::SpriteType::Sliced;
    return card;
}

// A red badge on a button's corner, above its face.
engine::GameObject& AddRedMark(engine::GameObject& parent, const std::string& name, Vec2 at) {
    auto* mark = scenekit::AddSprite(parent, name, "circle", {34, 34}, at, kRed);
    // Above the icons and captions at depth 1. A label placed on the badge needs a higher depth
    // still, which is why the offer count uses 4.
    mark->depth = 3;
    return mark->gameObject();
}

// A round home-screen button that slides in from the left, with its caption under it.
struct SideButton {
    // The outer object, which slides in and out with the screen.
    MenuItemMover* mover;
    // The inner holder of button, icon and caption. Badges and the shaker are attached here, so a
    // badge turns together with the button.
    engine::GameObject* face;
};
// caption is a text key that goes through Text(), while icon is a sprite name used as it is. The
// returned pair lets the caller attach extras to the face and give the mover to the manager.
SideButton AddSideButton(engine::GameObject& screens, const std::string& name, const char* icon,
                         const char* caption, float y, engine::Color color, std::function<void()> onClick) {
    auto* mover = AddMoverPanel(screens, name, {-500, y}, ScreenOrientation::Left, 300);
    // The face sits on a child, so a shake turns the button and leaves the slide alone.
    auto* holder = mover->gameObject().AddChild(name + "Face");
    auto* button =
        AddButton(*holder, name + "Button", "button_round", {92, 92}, {0, 0}, color, "", std::move(onClick));
    scenekit::AddSprite(button->gameObject(), name + "Icon", icon, {52, 52}, {0, 4})->depth = 1;
    AddText(*holder, name + "Caption", Text(caption), 18, {0, -60})->size = {150, 27};
    return {mover, holder};
}

void BuildSideButtons(engine::GameObject& screens, MenuFreeCashManager& m) {
    auto freeCash = AddSideButton(screens, "panelFreeCashButton", "BAG OF GOLD", "FreeCash", 130, kGreen,
                                  [] { FreeCash().OnFreeCashButtonClicked(); });
    m.panelFreeCashButtonMover = freeCash.mover;
    m.panelFreeCashButtonShaker = freeCash.face->AddComponent<PanelRotator>();
    auto& count = AddRedMark(*freeCash.face, "imgFreeCashRedPoint", {34, 34});
    // The zero is a placeholder; the manager writes the count through lblFreeCashRedPoint.
    auto* label = AddText(count, "lblFreeCashRedPoint", "0", 20, {0, 0});
    label->size = {34, 30};
    label->depth = 4;
    m.lblFreeCashRedPoint = label;

    // The two buttons are 120 apart, which is about the least that fits. The upper caption ends
    // 73.5 below its centre, at 56.5, and this button's top edge is at 10 + 46 = 56. A taller
    // caption or a larger button needs a wider step.
    auto daily = AddSideButton(screens, "btnDailyBonus", "gift", "DailyBonus", 10, kAccent,
                               [] { FreeCash().OnDailyBonusButtonClicked(); });
    m.btnDailyBonusMover = daily.mover;
    m.imgDailyBonusRedPoint = &AddRedMark(*daily.face, "imgDailyBonusRedPoint", {34, 34});

    // Rate-me shows on the career screen too, where the map fills the left: it sits in the top
    // bar, clear of the map, the level and the balances, and keeps to the top edge with it.
    auto* rate = AddMoverPanel(*scenekit::AddEdgeHolder(screens, "rateMeEdge", scenekit::Edge::Top),
                               "btnRateMe", {-90, 296}, ScreenOrientation::Top, 800);
    auto* rateButton = Sliced(AddButton(rate->gameObject(), "btnRateMeButton", "button", {200, 48}, {0, 0},
                                        kBlue, "", [] { FreeCash().OnRateMeButtonClicked(); }));
    scenekit::AddSprite(rateButton->gameObject(), "btnRateMeIcon", "star", {34, 34}, {-70, 1}, kAccent)
        ->depth = 1;
    // Shifted 18 to the right to make room for the star at -70.
    auto* rateCaption = AddText(rateButton->gameObject(), "btnRateMeCaption", Text("RateUs"), 22, {18, 0});
    rateCaption->size = {150, 33};
    rateCaption->depth = 1;
    m.btnRateMeMover = rate;
    // The button is 200 wide, so x 98 centres the badge almost on its right end.
    m.imgRateMeRedPoint = &AddRedMark(rateButton->gameObject(), "imgRateMeRedPoint", {98, 4});
}

// One follow row: the network's mark, what to do, the reward button and the done tick.
struct FollowRow {
    // Also the stem of the row's object names and the key that selects the manager's fields
    // further down, so a changed name must be changed in both places.
    const char* name;  // Facebook, Instagram, Youtube
    const char* mark;
    engine::Color color;
    // A pointer to a member function, called on the current manager at the time of the click.
    void (MenuFreeCashManager::*onClick)();
};

void BuildFreeCashPanel(engine::GameObject& modal, MenuFreeCashManager& m) {
    auto* panel = AddTweenerPanel(modal, "panelFreeCash", {0, 0}, ScreenOrientation::Top);
    auto& card = AddSlicedCard(*panel, "panelFreeCash", {720, 470}, "FreeCash");
    AddCloseButton(card, "btnFreeCashClose", {330, 205}, [] { FreeCash().OnFreeCashPanelCloseClicked(); });
    const FollowRow rows[] = {
        {"Facebook", "f", {0.23f, 0.35f, 0.6f, 1}, &MenuFreeCashManager::OnFacebookClicked},
        {"Instagram", "IG", {0.76f, 0.21f, 0.52f, 1}, &MenuFreeCashManager::OnInstagramClicked},
        {"Youtube", "YT", {0.85f, 0.13f, 0.12f, 1}, &MenuFreeCashManager::OnYoutubeClicked},
    };
    // y is the centre of the current row and drops by 85 each time: 110, 25, -60. After the loop
    // it stands at -145, and the video row below uses that value, so a further follow row would
    // push the video row down without other edits.
    float y = 110;
    for (const FollowRow& row : rows) {
        const std::string n = row.name;
        scenekit::AddSprite(card, "img" + n + "Logo", "circle", {64, 64}, {-290, y}, row.color)->depth = 1;
        AddText(card, "lbl" + n + "Logo", row.mark, 28, {-290, y})->depth = 2;
        auto* description = scenekit::AddLabel(card, "lbl" + n + "Description", "", 24, {-240, y},
                                               engine::TextAlignment::Left);
        description->size = {300, 36};
        description->depth = 1;
        // Copied out of the row because the table is local to this function, while the button's
        // handler outlives it.
        auto handler = row.onClick;
        auto* button = Sliced(AddButton(card, "btn" + n, "button", {150, 60}, {190, y}, kGreen, "",
                                        [handler] { (FreeCash().*handler)(); }));
        scenekit::AddSprite(button->gameObject(), "btn" + n + "Gold", "gold", {34, 34}, {-30, 0})->depth = 2;
        // The label is built from the manager's own constant, so a changed reward shows up here
        // too.
        AddText(button->gameObject(), "btn" + n + "Amount",
                "+" + std::to_string(MenuFreeCashManager::kFollowRewardGold), 26, {18, 0})
            ->depth = 2;
        // The tick starts at x 278, clear of the button, whose right edge is at 265, so the two
        // can be visible together.
        auto* tick = scenekit::AddSprite(card, "img" + n + "Thick", "tick", {44, 44}, {300, y}, kGreen);
        tick->depth = 3;
        // The name picks which three fields are filled; commas join the assignments into the
        // single statement each if governs. A row whose name matches none of the three would still
        // be drawn, but the manager would have no handle to it.
        if (n == "Facebook")
            m.btnFacebook = button, m.lblFacebookDescription = description,
            m.imgFacebookThick = &tick->gameObject();
        if (n == "Instagram")
            m.btnInstagram = button, m.lblInstagramDescription = description,
            m.imgInstagramThick = &tick->gameObject();
        if (n == "Youtube")
            m.btnYoutube = button, m.lblYoutubeDescription = description,
            m.imgYoutubeThick = &tick->gameObject();
        y -= 85;
    }
    // The video offer: always disabled on this edition, its label saying so.
    scenekit::AddSprite(card, "imgVideoSeparator", "white", {620, 2}, {0, y + 40}, {1, 1, 1, 0.15f})->depth =
        1;
    scenekit::AddSprite(card, "imgVideoMark", "play", {48, 48}, {-290, y})->depth = 1;
    auto* video =
        scenekit::AddLabel(card, "lblVideoDescription", "", 24, {-240, y}, engine::TextAlignment::Left);
    video->size = {300, 36};
    video->depth = 1;
    m.lblVideoDescription = video;
    auto* videoButton = Sliced(AddButton(card, "btnVideo", "button", {150, 60}, {190, y}, kAccent,
                                         Text("Watch"), [] { FreeCash().OnVideoClicked(); }));
    // Nothing in this builder disables the button or fills the description beside it. Both depend
    // on what the manager does through these two fields.
    m.btnVideo = videoButton;
    auto* reward =
        scenekit::AddSprite(card, "panelDailyReward", "glow", {200, 90}, {190, y}, {1, 0.8f, 0.2f, 0.5f});
    m.panelDailyReward = &reward->gameObject();
    // A child of the glow, so it follows the glow's position, yet stored separately so that it can
    // be animated or hidden by itself.
    m.panelDailyRewardInner =
        &scenekit::AddSprite(reward->gameObject(), "panelDailyRewardInner", "gold", {30, 30}, {80, 30})
             ->gameObject();
    m.panelFreeCashTweener = panel;
}

void BuildDailyBonusPanel(engine::GameObject& modal, MenuFreeCashManager& m) {
    auto* panel = AddTweenerPanel(modal, "panelDailyBonus", {0, 0}, ScreenOrientation::Top);
    auto& card = AddSlicedCard(*panel, "panelDailyBonus", {940, 430}, "DailyBonus");
    AddCloseButton(card, "btnDailyBonusClose", {440, 185}, [] { FreeCash().OnDailyBonusCloseClicked(); });
    for (int i = 0; i < 5; ++i) {
        const std::string day = "Day" + std::to_string(i + 1);
        // Five cards at -344, -172, 0, 172 and 344. Each is 160 wide, which leaves 12 between
        // them, and the outer edges at 424 stay inside the card's half width of 470.
        const float x = -344 + 172.0f * static_cast<float>(i);
        auto* face = scenekit::AddSprite(card, "img" + day + "Card", "panel", {160, 290}, {x, -20},
                                         {0.17f, 0.2f, 0.27f, 1});
        face->type = engine::SpriteType::Sliced;
        face->depth = 1;
        AddText(card, "lbl" + day + "Title", Text(day.c_str()), 24, {x, 100}, kAccent)->depth = 2;
        // The rules count days from 0 and the object names and text keys from 1, so i = 0 is the
        // payout shown on the Day1 card.
        const DailyBonusPayout pay = DailyBonusPayoutFor(i);
        // A day with cash gets two lines, cash at 45 and gold at 0. A day with gold alone skips
        // the cash line and moves the gold up to 25, so the card has no gap at the top.
        if (pay.cash > 0) {
            scenekit::AddSprite(card, "img" + day + "Cash", "cash", {40, 40}, {x - 40, 45})->depth = 2;
            AddText(card, "lbl" + day + "Cash", Utility::IntToStr(pay.cash), 22, {x + 20, 45})->depth = 2;
        }
        scenekit::AddSprite(card, "img" + day + "Gold", "gold", {40, 40},
                            {x - 40, pay.cash > 0 ? 0.0f : 25.0f})
            ->depth = 2;
        AddText(card, "lbl" + day + "Gold", std::to_string(pay.gold), 22,
                {x + 20, pay.cash > 0 ? 0.0f : 25.0f})
            ->depth = 2;
        // All five buttons call the same handler with no day number, so the manager must work out
        // for itself which day is being taken.
        auto* take = Sliced(AddButton(
            card, "btn" + day + "Take", "button", {136, 56}, {x, -110}, kGreen, Text("Take"),
            [] { FreeCash().OnDailyBonusTakeClicked(); }, 24));
        // Above the day's card.
        take->gameObject().GetComponent<engine::Sprite>()->depth = 2;
        // AddButton was given a caption, so there is a label child to raise. It has to end up
        // above the face, which was just moved to 2 to clear the card at 1.
        take->gameObject().GetComponentInChildren<engine::Label>()->depth = 3;
        // Button and countdown occupy the same place at -110. The button starts hidden and the
        // countdown empty, so a card shows neither until the manager fills one in.
        take->gameObject().SetActive(false);
        m.btnDayTake[i] = &take->gameObject();
        auto* countdown = AddText(card, "lbl" + day + "CountDown", "", 22, {x, -110}, kLightInk);
        countdown->size = {150, 33};
        countdown->depth = 2;
        m.lblDayCountDown[i] = countdown;
        // The fifth day gets no tick and its index is never written to imgDayThick, so code that
        // walks the ticks must stop after four.
        if (i < 4) {
            auto* tick = scenekit::AddSprite(card, "img" + day + "Thick", "tick", {70, 70}, {x, -55}, kGreen);
            tick->depth = 3;
            tick->gameObject().SetActive(false);
            m.imgDayThick[i] = &tick->gameObject();
        }
    }
    m.panelDailyBonusTweener = panel;
}

void BuildRateMePanel(engine::GameObject& modal, MenuFreeCashManager& m) {
    auto* panel = AddTweenerPanel(modal, "panelRateMe", {0, 0}, ScreenOrientation::Top);
    auto& card = AddSlicedCard(*panel, "panelRateMe", {600, 340}, "RateUs");
    AddCloseButton(card, "btnRateMeClose", {280, 150}, [] { FreeCash().OnRateMeCloseClicked(); });
    // Decoration only: the stars run evenly from -140 to 140, have no click handler and are not
    // stored in the manager.
    for (int i = 0; i < 5; ++i)
        scenekit::AddSprite(card, "imgRateMeStar" + std::to_string(i + 1), "star", {56, 56},
                            {-140 + 70.0f * static_cast<float>(i), 55}, kAccent)
            ->depth = 1;
    auto* text = AddText(card, "lblRateMeDescription", Text("RateMeDesc"), 24, {0, -15});
    text->size = {540, 36};
    text->depth = 1;
    Sliced(AddButton(card, "btnRateMeRateNow", "button", {240, 68}, {0, -100}, kGreen, Text("RateNow"),
                     [] { FreeCash().OnRateMeRateNowClicked(); }));
    m.panelRateMeTweener = panel;
}
}  // namespace

// Expects parts.screens, parts.modal and parts.hub to be set already. The manager lives on its own
// scene object, outside the widgets it controls.
void BuildMenuFreeCash(engine::Scene& scene, MenuSceneParts& parts) {
    auto& m = *scene.CreateObject("MenuFreeCashManager")->AddComponent<MenuFreeCashManager>();
    BuildSideButtons(*parts.screens, m);
    BuildFreeCashPanel(*parts.modal, m);
    BuildDailyBonusPanel(*parts.modal, m);
    BuildRateMePanel(*parts.modal, m);
    MenuHooks& hooks = parts.hub->hooks;
    // These assignments replace whatever the hooks held before. The close hooks call the same
    // methods as the panels' close buttons, so closing through the hub and closing by a tap behave
    // alike.
    hooks.checkForInternet = [] { FreeCash().CheckForInternet(); };
    hooks.updateRateMeButton = [] { FreeCash().UpdateRateMeButton(); };
    hooks.closeRateMe = [] { FreeCash().OnRateMeCloseClicked(); };
    hooks.closeDailyBonus = [] { FreeCash().OnDailyBonusCloseClicked(); };
    hooks.closeFreeCashPanel = [] { FreeCash().OnFreeCashPanelCloseClicked(); };
}
