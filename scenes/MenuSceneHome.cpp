// The start screen, the top bars, the home view's buttons, and the Play and back buttons (the
// garage view is MenuSceneGarage.cpp).
#include "core/LanguageHelper.h"
#include "engine/ui/Slider.h"
#include "menu/MenuManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"
#include "widgets/MenuItemAlpha.h"

using namespace menukit;
using engine::Vec2;

namespace {
// Each of the three panels comes in from its own side and is stored in the hub. AddTweenerPanel
// leaves them outside and switched off by default, so building this screen does not yet show it.
void BuildStartScreen(engine::GameObject& screens, MenuManager& hub) {
    auto* left = AddTweenerPanel(screens, "panelStartScreenLeft", {-330, 60}, ScreenOrientation::Left);
    AddText(left->gameObject(), "lblGameTitle", "LANESPLIT", 96, {0, 40}, kAccent);
    AddText(left->gameObject(), "lblGameSubtitle", Text("DriveSafely"), 30, {0, -40});
    hub.panelStartScreenLeftTweener = left;

    auto* bottom = AddTweenerPanel(screens, "panelStartScreenBottom", {0, -220}, ScreenOrientation::Bottom);
    // At alpha 0.01 the face can hardly be seen, but AddButton still makes it catch touches, so a
    // band 1100 wide on the 1152-wide design canvas takes the tap.
    auto* touch = AddButton(bottom->gameObject(), "btnTouchToStart", "white", {1100, 150}, {0, 0},
                            {1, 1, 1, 0.01f}, "", [] { Hub().OnTouchToStartButtonClicked(); });
    hub.btnTouchToStartObj = &touch->gameObject();
    // The text hangs from the panel beside the button, not under it, so switching
    // btnTouchToStartObj off leaves the text standing; the hub has to handle lblTouchToStart
    // separately.
    auto* label = AddText(bottom->gameObject(), "lblTouchToStart", Text("TouchToStart"), 40, {0, 0});
    hub.lblTouchToStart = label;
    hub.panelStartScreenBottomTweener = bottom;

    auto* right = AddTweenerPanel(screens, "panelStartScreenRight", {360, 60}, ScreenOrientation::Right);
    // The big play mark starts as the band below it does.
    auto* wheel = AddButton(right->gameObject(), "btnStartPlay", "ring", {220, 220}, {0, 0}, kAccent, "",
                            [] { Hub().OnTouchToStartButtonClicked(); });
    scenekit::AddSprite(wheel->gameObject(), "imgStartMark", "play", {100, 100}, {8, 0});
    // A bare holder for the close button. The ring ends 110 below the panel's middle and this
    // button begins at 134 below (170 less half of 72), so the two press areas do not overlap.
    auto* share = right->gameObject().AddChild("panelShareScreenButtons");
    share->transform().localPosition = {0, -170, 0};
    auto* close = AddButton(*share, "btnShareScreenClose", "button_round", {72, 72}, {0, 0}, kGrey, "",
                            [] { Hub().OnShareScreenCloseButtonClicked(); });
    scenekit::AddSprite(close->gameObject(), "imgShareClose", "close", {40, 40}, {0, 0});
    // The holder goes off with everything under it, so the hub needs only this one pointer to show
    // or hide the close button.
    share->SetActive(false);
    hub.panelShareScreenButtons = share;
    hub.panelStartScreenRightTweener = right;
}

// The panels hang from one top edge holder at height 296, and the labels whose text changes are
// stored in the hub as they are made. This must run before BuildMenuProfile, which puts its button
// on panelTopLeftTweener and leaves it out when that is null.
void BuildTopBars(engine::GameObject& screens, MenuManager& hub) {
    engine::GameObject& edge = *scenekit::AddEdgeHolder(screens, "topBarsEdge", scenekit::Edge::Top);
    // At 296 the 60-high bar covers 266 to 326, just past the design canvas's top at 324. That
    // height follows from kCoverReach: 1400 less twice 376 is 648, half of it above the middle.
    auto* top = AddTweenerPanel(edge, "panelTopTop", {0, 296}, ScreenOrientation::Top);
    scenekit::AddSprite(top->gameObject(), "imgTopBar", "white", {2400, 60}, {0, 0},
                        {0.05f, 0.06f, 0.09f, 0.85f});
    hub.panelTopTopTweener = top;

    auto* left = AddTweenerPanel(edge, "panelTopLeft", {-470, 296}, ScreenOrientation::Top);
    scenekit::AddSprite(left->gameObject(), "imgLevelBadge", "circle", {52, 52}, {-60, 0}, kAccent);
    hub.lblAvatarLevel = AddText(left->gameObject(), "lblAvatarLevel", "1", 26, {-60, 0});
    // Depth 1 puts the number above the badge it shares a position with.
    hub.lblAvatarLevel->depth = 1;
    auto* bar = left->gameObject().AddChild("sldAvatarLevel");
    bar->transform().localPosition = {40, 0, 0};
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->size = {130, 14};
    slider->backgroundSprite = "bar_fill";
    slider->foregroundSprite = "bar_fill";
    slider->color = kGrey;
    slider->foregroundColor = kAccent;
    // The bar only shows progress. Presses here belong to the almost invisible button that
    // BuildMenuProfile lays over the badge and bar.
    slider->catchesTouches = false;
    hub.sldAvatarLevel = slider;
    hub.panelTopLeftTweener = left;

    // A mover, not a tweener like its neighbours, so the hub slides it by command. The 200 upwards
    // takes it from 296 to 496, well past the top at 324.
    auto* avatar = AddMoverPanel(edge, "panelAvatar", {-290, 296}, ScreenOrientation::Top, 200);
    scenekit::AddSprite(avatar->gameObject(), "imgAvatar", "profile", {40, 40}, {-40, 0});
    hub.lblAvatarName = AddText(avatar->gameObject(), "lblAvatarName", "", 22, {40, 0});
    hub.panelAvatarMover = avatar;

    auto* right = AddTweenerPanel(edge, "panelTopRight", {330, 296}, ScreenOrientation::Top);
    scenekit::AddSprite(right->gameObject(), "imgCash", "cash", {40, 40}, {-150, 0});
    hub.lblTotalCash = AddText(right->gameObject(), "lblTotalCash", "0", 26, {-70, 0});
    // AddButton keeps 8 free on each side, so the plus sign has 36 - 16 = 20 to fit in and shrinks
    // if it is wider. The store's cash button calls the same AddCash.
    AddButton(
        right->gameObject(), "btnAddCash", "button_round", {36, 36}, {5, 0}, kGreen, "+",
        [] { Hub().AddCash(); }, 28);
    scenekit::AddSprite(right->gameObject(), "imgGold", "gold", {40, 40}, {70, 0});
    hub.lblTotalGold = AddText(right->gameObject(), "lblTotalGold", "0", 26, {140, 0});
    AddButton(
        right->gameObject(), "btnAddGold", "button_round", {36, 36}, {205, 0}, kGreen, "+",
        [] { Hub().AddGold(); }, 28);
    hub.panelTopRightTweener = right;
}

void BuildHomeButtons(engine::GameObject& screens, MenuManager& hub) {
    engine::GameObject& edge = *scenekit::AddEdgeHolder(screens, "homeButtonsEdge", scenekit::Edge::Bottom);
    auto* home = AddTweenerPanel(edge, "panelMainBottomButtons", {-190, -272}, ScreenOrientation::Bottom);
    struct Entry {
        const char* name;
        const char* icon;
        const char* caption;
        // A pointer to a member function, so one loop can build buttons that each call a different
        // hub method.
        void (MenuManager::*handler)();
    };
    const Entry entries[] = {
        {"btnMainGarage", "home", "Garage", &MenuManager::OnMainGarageButtonClicked},
        {"btnMainSettings", "settings", "Settings", &MenuManager::OnMainSettingsButtonClicked},
        {"btnMainStore", "store", "Store", &MenuManager::OnMainStoreButtonClicked},
        {"btnMainSocial", "leaderboard", "GooglePlay", &MenuManager::OnMainSocialButtonClicked},
        {"btnMainMoreGames", "gift", "MoreGames", &MenuManager::OnMainMoreGamesButtonClicked},
    };
    // Steps of 150 under 140-wide faces leave gaps of 10. Five entries run from -300 to 300 and so
    // stay centred on the panel; adding a sixth means moving this start as well.
    float x = -300;
    for (const Entry& e : entries) {
        // Copied out because e refers into the local entries array, which is gone by the time a
        // click runs the lambda.
        auto handler = e.handler;
        auto* button = AddButton(home->gameObject(), e.name, "button", {140, 76}, {x, 0}, kPanelColor, "",
                                 [handler] { (Hub().*handler)(); });
        scenekit::AddSprite(button->gameObject(), std::string(e.name) + "Icon", e.icon, {34, 34}, {0, 12});
        auto* caption =
            AddText(button->gameObject(), std::string(e.name) + "Label", Text(e.caption), 18, {0, -20});
        caption->size = {136, 27};
        // The face is 140 wide, so a translated caption wider than 140 - 16 = 124 is shrunk.
        // AddButton does this only for its own caption, which is empty here because the text sits
        // under an icon.
        caption->shrinkToWidth = 140 - 2 * kCaptionMargin;
        // The std::string makes this compare the characters; two const char pointers would compare
        // addresses. Only this caption is kept, so the hub can change its text.
        if (std::string(e.name) == "btnMainSocial") hub.lblSocialButton = caption;
        x += 150;
    }
    hub.panelMainBottomButtonsTweener = home;
}

void BuildPlayAndBack(engine::GameObject& screens, MenuManager& hub) {
    // Outside, the button stands 420 further right, at 860. Its 252-wide frame then begins at 734,
    // beyond the design canvas's right edge at 576.
    auto* play = AddMoverPanel(*scenekit::AddEdgeHolder(screens, "playButtonEdge", scenekit::Edge::Bottom),
                               "panelPlayButton", {440, -272}, ScreenOrientation::Right, 420);
    auto* button = AddButton(play->gameObject(), "btnPlay", "button", {236, 76}, {0, 0}, kGreen, "",
                             [] { Hub().OnStartButtonClicked(); });
    // The frame hangs from the button, so hiding Play (the career map's warning stands there)
    // hides its frame too.
    auto* border = scenekit::AddSprite(button->gameObject(), "infoBackgroundBorder", "button", {252, 90},
                                       {0, 0}, kGreen);
    // Depths -1, 0 and 1 stack frame, face and caption. The frame is 16 wider and 14 higher than
    // the face, so 8 shows at each side and 7 above and below.
    border->depth = -1;
    hub.lblPlay = AddText(button->gameObject(), "lblPlay", Text("Next"), 32, {0, 0});
    hub.lblPlay->depth = 1;
    hub.btnPlay = button;
    hub.btnPlayObj = &button->gameObject();
    hub.infoBackgroundBorder = border;
    border->color = {1, 1, 1, 0.9f};
    hub.panelPlayButtonMover = play;

    // Centred at -536 with a radius of 36, the button reaches to -572, 4 inside the design
    // canvas's left edge; 200 further left hides it completely.
    auto* back = AddMoverPanel(*scenekit::AddEdgeHolder(screens, "backButtonEdge", scenekit::Edge::Top),
                               "panelBackButton", {-536, 232}, ScreenOrientation::Left, 200);
    auto* backButton = AddButton(back->gameObject(), "btnBack", "button_round", {72, 72}, {0, 0}, kPanelColor,
                                 "", [] { Hub().OnBackButtonClicked(); });
    scenekit::AddSprite(backButton->gameObject(), "btnBackIcon", "back", {40, 40}, {0, 0});
    hub.btnBackMover = back;
}
}  // namespace

// Only parts.hub and parts.screens are read, and both must be set. BuildMenuGarage and
// BuildMenuProfile build on what this leaves in the hub, so they come later.
void BuildMenuHome(MenuSceneParts& parts) {
    MenuManager& hub = *parts.hub;
    BuildStartScreen(*parts.screens, hub);
    BuildTopBars(*parts.screens, hub);
    BuildHomeButtons(*parts.screens, hub);
    BuildPlayAndBack(*parts.screens, hub);
}
