// The garage view's 2D layout: the arrows, the four tab buttons and the share button, the
// properties panel with its stat bars, the upgrade buttons that slide over it, the lock panel,
// the gloves panel, the empty paint and decal panels, and the thumbnail strip along the bottom.
// Every object is named after the field it fills. Also the garage's managers, wired to the room's
// stands and clock, and the hub's garage hooks.
#include <string>

#include "assets/GloveMaterials.h"
#include "assets/ui/GaragePictures.h"
#include "core/Globals.h"
#include "core/MotorManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "garage/MenuGarageManager.h"
#include "garage/MenuMotorPainter.h"
#include "garage/MenuThumbnail.h"
#include "garage/MenuThumbnailManager.h"
#include "menu/MenuManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"
#include "widgets/MenuItemMover.h"

using namespace menukit;
using engine::Vec2;

namespace {
// Builds the garage view's widgets under parts.screens and fills the fields of MenuGarageManager
// and MenuThumbnailManager with them. BuildMenuGarage creates both managers first, runs one
// builder per area, gives the sliding panels to the hub, and finally connects the room's stands
// and clock and the hub's hooks. Widgets that exist several times, such as stat rows, tabs and
// arrows, come from small tables or flags that also select the matching manager field. Button
// clicks find the manager when they fire, while the hooks hold handles they test before use.
// Builders place and name things; prices, bar lengths and visibility are left to the managers.
constexpr engine::Color kBarTrack{0.06f, 0.07f, 0.1f, 1};
// The current, next and maximum bars lie on top of one another at depths 3, 2 and 1, so each
// colour shows only where the bars above it are shorter.
constexpr engine::Color kBarCur{0.95f, 0.55f, 0.15f, 1};
constexpr engine::Color kBarNext{0.45f, 0.85f, 0.3f, 1};
constexpr engine::Color kBarMax{0.3f, 0.32f, 0.38f, 1};
constexpr engine::Color kMuted{0.7f, 0.72f, 0.78f, 1};
// The shared left edge of captions and bars in the properties panel. It marks where they begin,
// not their centre, because both use a left pivot.
constexpr float kBarLeft = -200;
// The tab panels cover the properties panel they slide over.
constexpr engine::Color kSolidPanel{0.1f, 0.12f, 0.16f, 1};

// Used by click handlers so that they capture no manager pointer. Instance() is dereferenced
// untested, so the manager must outlive the buttons.
MenuGarageManager& Garage() { return *MenuGarageManager::Instance(); }

engine::Sprite* AddBar(engine::GameObject& parent, const std::string& name, float y, engine::Color color,
                       int depth) {
    auto* bar = scenekit::AddSprite(parent, name, "bar_fill", {346, 16}, {kBarLeft, y}, color);
    // With the pivot on the left edge, a change of width makes the bar grow or shrink to the right
    // and leaves its start in place.
    bar->pivot = {0, 0.5f};
    bar->depth = depth;
    return bar;
}

// The position given is the left end of the text at half its height. Both settings are needed: the
// pivot places the 220-wide box, and the alignment pushes the text to the left inside it, so
// captions of different length start on one line.
engine::Label* AddLeftText(engine::GameObject& parent, const std::string& name, const std::string& text,
                           int size, Vec2 at, engine::Color color = engine::Color::White()) {
    auto* label = AddText(parent, name, text, size, at, color);
    label->alignment = engine::TextAlignment::Left;
    label->pivot = {0, 0.5f};
    label->size = {220, static_cast<float>(size) * 1.5f};
    return label;
}

// One stat row of the properties panel (caption, value, maximum, bars) and its upgrade button
// on the sliding panel above it.
struct StatRow {
    // Serves as the text key, as part of every object name and as the choice of handler and
    // fields, so it must match the names tested in AddStatRow.
    const char* stat;  // "Power"
    // The row's reference height in the panel: texts sit about 22 above it and the bars 6 below.
    float y;
};

// One row is split over two parents. Values and bars go on the fixed properties panel, the upgrade
// button and its tick on the sliding one, so the buttons can come and go while the numbers stay.
void AddStatRow(engine::GameObject& properties, engine::GameObject& upgrades, const StatRow& row,
                MenuGarageManager& g) {
    const std::string s = row.stat;
    AddLeftText(properties, "lbl" + s + "Caption", Text(row.stat), 24, {kBarLeft, row.y + 22});
    auto* value = AddLeftText(properties, "lbl" + s + "Value", "0", 24, {-40, row.y + 22}, kAccent);
    auto* max = AddLeftText(properties, "lbl" + s + "Max", "0", 20, {20, row.y + 21}, kMuted);
    // The track is 350 by 20 and starts 2 left of the bars, which are 346 by 16, so it shows as an
    // even border of 2 around a full bar.
    auto* track = scenekit::AddSprite(properties, "bar" + s + "Track", "bar_fill", {350, 20},
                                      {kBarLeft - 2, row.y - 6}, kBarTrack);
    track->pivot = {0, 0.5f};
    auto* top = AddBar(properties, "bar" + s + "Max", row.y - 6, kBarMax, 1);
    auto* next = AddBar(properties, "bar" + s + "Next", row.y - 6, kBarNext, 2);
    auto* cur = AddBar(properties, "bar" + s + "Cur", row.y - 6, kBarCur, 3);

    // Anything other than Power or Handling is treated as Braking. The field assignment at the end
    // of this function makes the same choice, and a new stat needs a branch in both.
    void (MenuGarageManager::*handler)() = s == "Power" ? &MenuGarageManager::OnGarageUpgradePowerClicked
                                           : s == "Handling"
                                               ? &MenuGarageManager::OnGarageUpgradeHandlingClicked
                                               : &MenuGarageManager::OnGarageUpgradeBrakingClicked;
    auto* button = AddButton(upgrades, "btnUpgrade" + s, "button", {126, 40}, {148, row.y + 22}, kGreen, "",
                             [handler] { (Garage().*handler)(); });
    // Icon and price sit in a child of the button, so they can be hidden as a group while the
    // button's face remains.
    auto* buy = button->gameObject().AddChild("panelUpgrade" + s + "Buy");
    scenekit::AddSprite(*buy, "imgUpgrade" + s + "Cash", "cash", {24, 24}, {-42, 0});
    auto* price = AddText(*buy, "lblUpgrade" + s + "Price", "0", 20, {12, 0});
    price->size = {96, 30};
    price->depth = 1;
    // The tick is a sibling of the button at the same spot, not its child, so it can still be
    // shown when the button is hidden.
    auto* tick = scenekit::AddSprite(upgrades, "imgUpgrade" + s + "Thick", "tick", {34, 34},
                                     {148, row.y + 22}, kGreen);

    // Stores the widgets of this row in the fields of its stat. The local names map across
    // directly, except that top goes to the Max bar.
    if (s == "Power") {
        g.btnUpgradePower = button, g.panelUpgradePowerBuy = buy,
        g.imgUpgradePowerThick = &tick->gameObject();
        g.lblUpgradePowerPrice = price, g.lblPowerValue = value, g.lblPowerMax = max;
        g.barPowerCur = cur, g.barPowerNext = next, g.barPowerMax = top;
    } else if (s == "Handling") {
        g.btnUpgradeHandling = button, g.panelUpgradeHandlingBuy = buy,
        g.imgUpgradeHandlingThick = &tick->gameObject();
        g.lblUpgradeHandlingPrice = price, g.lblHandlingValue = value, g.lblHandlingMax = max;
        g.barHandlingCur = cur, g.barHandlingNext = next, g.barHandlingMax = top;
    } else {
        g.btnUpgradeBraking = button, g.panelUpgradeBrakingBuy = buy,
        g.imgUpgradeBrakingThick = &tick->gameObject();
        g.lblUpgradeBrakingPrice = price, g.lblBrakingValue = value, g.lblBrakingMax = max;
        g.barBrakingCur = cur, g.barBrakingNext = next, g.barBrakingMax = top;
    }
}

// The right-hand panel: the properties with the upgrade buttons over them, or the lock panel.
MenuItemTweener* BuildRightPanel(engine::GameObject& screens, MenuGarageManager& g) {
    // Returned to the caller for the hub's list of garage panels. The properties, the upgrade
    // buttons and the lock panel are all children of this tweener, so they slide in and out with
    // it.
    auto* right = AddTweenerPanel(screens, "panelGarageRight", {340, 45}, ScreenOrientation::Right);
    auto& panel = right->gameObject();
    auto* properties = panel.AddChild("panelGarageMotorProperties");
    scenekit::AddSprite(*properties, "imgGaragePropertiesBg", "panel", {450, 300}, {0, 0}, kPanelColor);
    auto* upgrades = AddMoverPanel(panel, "panelGarageUpgrade", {0, 0}, ScreenOrientation::Right, 700);
    // The rows are 70 apart, at 95, 25 and -45, which leaves the line at -112 free for the
    // continue count.
    for (const StatRow& row : {StatRow{"Power", 95}, StatRow{"Handling", 25}, StatRow{"Braking", -45}})
        AddStatRow(*properties, upgrades->gameObject(), row, g);
    // Has to come after the loop, since it can only raise children that already exist. The step of
    // 5 takes the buttons past the bars, whose highest depth is 3.
    RaiseChildren(upgrades->gameObject(), 5);
    AddLeftText(*properties, "lblContinuesCaption", Text("TotalContinues"), 22, {kBarLeft, -112}, kMuted);
    g.lblContinueCount = AddLeftText(*properties, "lblContinueCount", "+1", 26, {-20, -112}, kAccent);
    g.panelGarageMotorPropertiesTrans = properties;
    g.panelGarageUpgradeMover = upgrades;

    // Lies over the same area as the properties panel, so one of the two is meant to be visible at
    // a time.
    auto* lock = panel.AddChild("panelGarageLock");
    scenekit::AddSprite(*lock, "imgGarageLockBg", "panel", {450, 280}, {0, 0}, kPanelColor);
    scenekit::AddSprite(*lock, "imgGarageLockIcon", "lock", {64, 64}, {0, 95}, kAccent);
    g.lblBikeLevelRequirement = AddText(*lock, "lblBikeLevelRequirement", "", 26, {0, 40}, kAccent);
    auto* price = AddText(*lock, "lblBikePriceObj", "0", 34, {20, -10});
    // The label is stored for its text and its object for showing or hiding, so the manager can do
    // each without a lookup. The store caption below is kept in the same two forms.
    g.lblBikePrice = price;
    g.lblBikePriceObj = &price->gameObject();
    // Cash and gold icons share one position beside the price. Both are created active, and the
    // manager must leave visible only the one for the bike's currency.
    g.imgMoneyObj = &scenekit::AddSprite(*lock, "imgMoneyObj", "cash", {40, 40}, {-110, -10})->gameObject();
    g.imgGoldObj = &scenekit::AddSprite(*lock, "imgGoldObj", "gold", {40, 40}, {-110, -10})->gameObject();
    auto* iap = AddText(*lock, "lblBikePriceIAPObj", Text("Store"), 30, {0, -10});
    g.lblBikePriceIAP = iap;
    g.lblBikePriceIAPObj = &iap->gameObject();
    auto* buy = AddButton(
        *lock, "btnBuyBike", "button", {220, 64}, {0, -90}, kGreen, Text("Buy"),
        [] { Garage().OnGarageBuyBikeClicked(); }, 30);
    g.btnBuyBike = &buy->gameObject();
    g.buyBikeButton = buy;
    // Takes the same place as the buy button, so the two are alternatives. It is given no caption,
    // because the key icon and an offset label of its own fill the face.
    auto* unlock = AddButton(*lock, "btnUnlockBike", "button", {220, 64}, {0, -90}, kBlue, "",
                             [] { Garage().OnGarageUnlockBikeClicked(); });
    scenekit::AddSprite(unlock->gameObject(), "imgUnlockBikeKey", "KEY", {44, 44}, {-62, 0})->depth = 1;
    auto* caption = AddText(unlock->gameObject(), "lblUnlockBike", Text("Unlock"), 30, {22, 0});
    caption->depth = 1;
    g.btnUnlockBike = &unlock->gameObject();
    // Hidden at the start, so the properties are what the panel shows until the manager finds a
    // locked bike.
    lock->SetActive(false);
    g.panelGarageLock = lock;
    return right;
}

MenuItemTweener* BuildTopButtons(engine::GameObject& screens, MenuGarageManager& g) {
    engine::GameObject& edge = *scenekit::AddEdgeHolder(screens, "garageTopButtonsEdge", scenekit::Edge::Top);
    auto* top = AddTweenerPanel(edge, "panelGarageTopButtons", {-150, 222}, ScreenOrientation::Top);
    auto& panel = top->gameObject();
    // One tab per entry. The two member pointers tell the shared loop which method to call and
    // which glow field to fill, so a new tab needs only a line in the table and the manager's
    // members.
    struct Tab {
        const char* name;
        const char* icon;
        const char* caption;
        void (MenuGarageManager::*handler)();
        engine::Handle<engine::GameObject> MenuGarageManager::*glow;
    };
    const Tab tabs[] = {
        {"btnGarageUpgrade", "arrow_up", "Upgrade", &MenuGarageManager::OnGarageUpgradeClicked,
         &MenuGarageManager::imgGarageUpgradeGlow},
        {"btnGaragePaint", "ring", "Paint", &MenuGarageManager::OnGaragePaintClicked,
         &MenuGarageManager::imgGaragePaintGlow},
        {"btnGarageGloves", "glove3", "Gloves", &MenuGarageManager::OnGarageGlovesClicked,
         &MenuGarageManager::imgGarageGlovesGlow},
        {"btnGarageDecals", "star", "Decals", &MenuGarageManager::OnGarageDecalsClicked,
         &MenuGarageManager::imgGarageDecalsGlow},
    };
    // Four tabs 110 apart, at -165, -55, 55 and 165, are centred on the panel. A fifth would need
    // a new starting value.
    float x = -165;
    for (const Tab& tab : tabs) {
        const std::string name = tab.name;
        // Cuts the 9 characters of btnGarage, so btnGaragePaint gives Paint. A tab name must keep
        // that prefix; substr throws if the name is shorter than 9.
        const std::string key = name.substr(9);  // "Upgrade"
        auto* glow = scenekit::AddSprite(panel, "imgGarage" + key + "Glow", "glow", {150, 110}, {x, 0},
                                         {1, 0.5f, 0.12f, 0.8f});
        // Every glow starts off, so no tab looks selected until the manager lights one.
        glow->gameObject().SetActive(false);
        // The dot binds more tightly than the member-pointer operator, so this reads the pointer
        // from the table and then writes that field of g.
        g.*tab.glow = &glow->gameObject();
        // A copy, because the tab table ceases to exist when this function returns and the click
        // comes later.
        auto handler = tab.handler;
        auto* button = AddButton(panel, name, "button", {104, 72}, {x, 0}, kPanelColor, "",
                                 [handler] { (Garage().*handler)(); });
        button->gameObject().GetComponent<engine::Sprite>()->depth = 1;
        scenekit::AddSprite(button->gameObject(), name + "Icon", tab.icon, {32, 32}, {0, 12})->depth = 2;
        auto* label = AddText(button->gameObject(), name + "Label", Text(tab.caption), 17, {0, -20});
        label->size = {100, 26};
        label->depth = 2;
        x += 110;
    }
    return top;
}

void BuildShareButton(engine::GameObject& screens, MenuGarageManager& g) {
    engine::GameObject& edge = *scenekit::AddEdgeHolder(screens, "shareButtonEdge", scenekit::Edge::Top);
    // The click goes to the hub, but the mover is stored in the garage manager, which therefore
    // controls when the button slides in. It is not part of the hub's panel list.
    auto* share = AddMoverPanel(edge, "panelShareButton", {110, 222}, ScreenOrientation::Top, 200);
    auto* button = AddButton(share->gameObject(), "btnGarageShare", "button", {90, 72}, {0, 0}, kPanelColor,
                             "", [] { Hub().OnShareScreenButtonClicked(); });
    scenekit::AddSprite(button->gameObject(), "btnGarageShareIcon", "share", {36, 36}, {0, 0});
    g.panelShareButtonMover = share;
}

// A tab's panel over the properties panel: a layer of its own, so it covers every widget there.
MenuItemMover* AddTabPanel(engine::GameObject& screens, const std::string& name, Vec2 at) {
    auto* mover = AddMoverPanel(screens, name, at, ScreenOrientation::Right, 700);
    // Two above the screens' layer and one above the thumbnail strip's clip panel, so a tab panel
    // is drawn over both. The solid background is what hides the widgets beneath.
    mover->gameObject().AddComponent<engine::Panel>()->depth = kScreens + 2;
    return mover;
}

void BuildGloves(engine::GameObject& screens, MenuGarageManager& g) {
    auto* mover = AddTabPanel(screens, "panelGarageGloves", {340, 45});
    auto& panel = mover->gameObject();
    scenekit::AddSprite(panel, "imgGarageGlovesBg", "panel", {476, 326}, {0, 0}, kSolidPanel);
    AddText(panel, "lblGarageGlovesTitle", Text("Gloves"), 26, {0, 118}, kAccent);
    // Starts on the cell of the first glove, {-160, 50}. At 72 it frames a 64-wide button, and
    // depth 3 keeps it above the glove picture at 1.
    auto* marker =
        scenekit::AddSprite(panel, "imgGloveSelection", "panel_outline", {72, 72}, {-160, 50}, kAccent);
    marker->depth = 3;
    g.imgGloveSelectionTrans = &marker->gameObject();
    const auto& styles = GloveStyles();
    for (int i = 0; i < Globals.gloveCount; ++i) {
        // Five gloves to a row, cells 80 apart across and 105 down. For i = 7, column is 2 and row
        // is 1, so the button lands at {0, -55}.
        const int column = i % 5, row = i / 5;
        const Vec2 at{-160.0f + 80.0f * static_cast<float>(column), 50.0f - 105.0f * static_cast<float>(row)};
        const std::string number = std::to_string(i + 1);
        // The name is the glove's number behind an 8-character prefix.
        auto* button = AddButton(panel, "btnGlove" + number, "button", {64, 64}, at, kGrey, "", {});
        engine::GameObject* object = &button->gameObject();
        // Added separately because this handler needs the clicked object, while the callback
        // passed to AddButton takes no argument. One handler then serves every glove, telling them
        // apart by the sender.
        button->onClick.Add([](engine::GameObject& sender) { Garage().OnGloveClicked(sender); });
        // A glove with no matching entry in the style list keeps its button but has its picture
        // tinted grey.
        const engine::Color tint = i < static_cast<int>(styles.size()) ? engine::Color::White() : kGrey;
        scenekit::AddSprite(*object, "imgGlove" + number, "glove" + number, {48, 48}, {0, 0}, tint)->depth =
            1;
        auto* tag = panel.AddChild("panelGloveBuy" + number);
        tag->transform().localPosition = {at.x, at.y - 42, 0};
        // The price table must hold at least gloveCount entries, since it is indexed without a
        // check.
        auto* price =
            AddText(*tag, "lblGlovePrice" + number,
                    std::to_string(Globals.glovePrices[static_cast<size_t>(i)]), 16, {0, 0}, kAccent);
        price->size = {68, 24};
        // Appended together on each pass, so an index in gloveButtons finds the price tag of the
        // same glove in gloveBuyPanels.
        g.gloveButtons.emplace_back(object);
        g.gloveBuyPanels.emplace_back(tag);
    }
    g.panelGarageGlovesMover = mover;
}

// The paint and decal panels slide in and out with their tabs over the properties panel; the
// paint screens fill them.
void BuildPaintAndDecalPanels(engine::GameObject& screens, MenuGarageManager& g) {
    auto* picker = AddTabPanel(screens, "colorPicker", {340, 45});
    scenekit::AddSprite(picker->gameObject(), "imgColorPickerBg", "panel", {476, 326}, {0, 0}, kSolidPanel);
    AddText(picker->gameObject(), "lblColorPickerTitle", Text("Paint"), 26, {0, 118}, kAccent);
    g.colorPickerMover = picker;
    // The confirmation is a panel with its own mover, placed 140 below the colour picker, so it
    // can slide in or out while the picker stays put.
    auto* confirm = AddTabPanel(screens, "panelGaragePaint", {340, -95});
    g.panelGaragePaintMover = confirm;
    auto* decals = AddTabPanel(screens, "panelGarageDecals", {340, 45});
    scenekit::AddSprite(decals->gameObject(), "imgGarageDecalsBg", "panel", {476, 326}, {0, 0}, kSolidPanel);
    AddText(decals->gameObject(), "lblGarageDecalsTitle", Text("Decals"), 26, {0, 118}, kAccent);
    g.panelGarageDecalsMover = decals;
    // Empty until the manager sets a price. It belongs to the confirmation panel, so it moves with
    // that and not with the picker.
    auto* price = AddText(confirm->gameObject(), "lblPaintConfirmPrice", "", 24, {0, 0}, kAccent);
    g.lblPaintConfirmPrice = price;
}

// One function for both arrows: the flag left selects names, place, slide direction, picture,
// handler and the manager's field, so the two stay alike in everything else.
MenuItemTweener* BuildArrow(engine::GameObject& screens, bool left, MenuGarageManager& g) {
    const std::string side = left ? "Left" : "Right";
    auto* panel = AddTweenerPanel(screens, "panelGarage" + side + "Arrow", {left ? -535.0f : 80.0f, -5},
                                  left ? ScreenOrientation::Left : ScreenOrientation::Right);
    // A plain sprite with no click action. It keeps its colour when the arrow on top of it is
    // disabled.
    scenekit::AddSprite(panel->gameObject(), "img" + side + "ArrowBg", "button_round", {76, 76}, {0, 0},
                        kPanelColor);
    // The arrow itself is the button's face, so a disabled arrow is a greyed one.
    auto* button = AddButton(
        panel->gameObject(), "btn" + side + "Arrow", left ? "arrow_left" : "arrow_right", {56, 56}, {0, 0},
        engine::Color::White(), "",
        [left] { left ? Garage().OnGarageLeftArrowClicked() : Garage().OnGarageRightArrowClicked(); });
    // Lifts the arrow over the round background, which is a sibling at the default depth.
    button->gameObject().GetComponent<engine::Sprite>()->depth = 1;
    button->disabledColor = {0.28f, 0.3f, 0.34f, 1};
    (left ? g.btnLeftArrow : g.btnRightArrow) = button;
    return panel;
}

// One thumbnail: frame (its button), glow, picture, name and lock mark.
MenuThumbnail* MakeThumbnail(engine::GameObject& parent, int index) {
    // Names count from 1 and index from 0, so index 0 becomes thumbnail1.
    const std::string number = std::to_string(index + 1);
    auto* button =
        AddButton(parent, "thumbnail" + number, "thumbnail_frame", {184, 104}, {0, 0}, kPanelColor, "", {});
    engine::GameObject& object = button->gameObject();
    auto* thumb = object.AddComponent<MenuThumbnail>();
    // Connected after creation because the component can only be added once the button's object
    // exists. The handler keeps a handle and tests it, so a click after the thumbnail is gone does
    // nothing.
    button->onClick.Add([thumb = engine::Handle<MenuThumbnail>(thumb)](engine::GameObject&) {
        if (thumb) thumb->OnClick();
    });
    auto* glow = scenekit::AddSprite(object, "imgThumbnailGlow" + number, "glow", {260, 170}, {0, 0},
                                     {1, 0.55f, 0.15f, 1});
    // Larger than the frame and behind it, so only a rim of light shows around the edge.
    glow->depth = -1;
    // Created without a picture; it is set later through imgBike.
    auto* bike = scenekit::AddSprite(object, "imgThumbnailBike" + number, "", {114, 72}, {0, 10});
    bike->depth = 1;
    auto* name = AddText(object, "lblThumbnailName" + number, "", 17, {0, -36});
    name->size = {180, 26};
    name->depth = 1;
    auto* lock =
        scenekit::AddSprite(object, "imgThumbnailLock" + number, "lock", {30, 30}, {68, 36}, kAccent);
    lock->depth = 2;
    thumb->imgGlow = &glow->gameObject();
    thumb->imgBike = bike;
    thumb->lblText = name;
    thumb->imgLock = &lock->gameObject();
    return thumb;
}

// Prepares the scroll view but creates no thumbnails. The strip manager makes them later with the
// two template functions stored here.
MenuItemTweener* BuildThumbnailStrip(engine::GameObject& screens, MenuThumbnailManager& strip) {
    engine::GameObject& edge = *scenekit::AddEdgeHolder(screens, "thumbnailsEdge", scenekit::Edge::Bottom);
    auto* panel = AddTweenerPanel(edge, "panelGarageThumbnails", {0, -168}, ScreenOrientation::Bottom);
    auto& root = panel->gameObject();
    scenekit::AddSprite(root, "imgGarageThumbnailsBg", "white", {2400, 116}, {0, 0},
                        {0.04f, 0.05f, 0.08f, 0.8f});
    // Spans the screen's width; its width at the first garage opening fits the strip.
    auto* helper =
        scenekit::AddSprite(root, "scrollViewSizeHelper", "white", {1152, 10}, {0, 0}, {1, 1, 1, 0});
    // Fully transparent, so it is there only for its width: stretched with the screen, it gives
    // the strip a size to be fitted to.
    helper->StretchTo({0, 319, 0, 319});
    strip.scrollViewSizeHelperObj = &helper->gameObject();
    strip.scrollViewSizeHelper = helper;
    auto* anchor = root.AddChild("scrollViewAnchor");
    // Moves the view's origin to the left, so that content can be laid out from x = 0 rightwards.
    anchor->transform().localPosition = {-512, 0, 0};
    auto* view = anchor->AddChild("scrollView");
    auto* clip = view->AddComponent<engine::Panel>();
    clip->clipping = true;
    // The 512 cancels the anchor's -512, which keeps the visible window centred on the strip.
    // Change one and the other has to follow.
    clip->clipRegion = {512, 0, 1052, 116};
    clip->depth = kScreens + 1;
    view->AddComponent<engine::ScrollView>()->axes = engine::ScrollAxes::Horizontal;
    strip.scrollView = view;
    strip.thumbnailTemplate = [](engine::GameObject& parent) -> MenuThumbnail* {
        // The number comes from how many children the parent has before this one is added: with 3
        // present, index is 3 and the name thumbnail4. Anything else in the parent counts too, so
        // the numbers are not a roster index.
        return MakeThumbnail(parent, static_cast<int>(parent.children().size()));
    };
    strip.repaintPictures = [] {
        // Without a roster there is nothing to draw, so the call quietly does nothing.
        if (const MotorManager* roster = MotorManager::Find()) GaragePictures::AddForRoster(*roster);
    };
    strip.separatorTemplate = [](engine::GameObject& parent) -> engine::GameObject* {
        return &scenekit::AddSprite(parent, "thumbnailSeparator" + std::to_string(parent.children().size()),
                                    "separator", {4, 84}, {0, 0}, kGrey)
                    ->gameObject();
    };
    return panel;
}

// The room's stands (roster order, each with its painter) and the wall clock's hands.
void WireRoom(const GarageRoomParts& room, MenuGarageManager& g) {
    // The stands keep the roster's order, so a bike's index must be valid for both. Reordering
    // them here would pair bikes with the wrong stand.
    g.motorStands = room.motorStands;
    g.clockAkrep = room.clockAkrep;
    g.clockYelkovan = room.clockYelkovan;
    g.clockSaniye = room.clockSaniye;
}

// The hooks capture handles in place of raw pointers, because the hub may call them after a
// manager is gone. Each tests its handle first and then does nothing or returns a fallback.
void FillGarageHooks(MenuHooks& hooks, MenuGarageManager& garage, MenuThumbnailManager& strip) {
    const engine::Handle<MenuGarageManager> g(&garage);
    const engine::Handle<MenuThumbnailManager> t(&strip);
    hooks.adjustGarageLock = [g] {
        if (g) g->AdjustGarageLock();
    };
    hooks.exitPaintPreview = [g] {
        if (g) g->ExitPaintPreview();
    };
    hooks.checkAndLoadMotor = [g](int index) {
        if (g) g->CheckAndLoadMotor(index);
    };
    hooks.lastSelectableMotorIndex = [g] {
        // With no garage the bike saved as selected stands in, so the caller still gets an index.
        return g ? g->lastSelectableMotorIndex : GameStateManager.selectedMotorIndex;
    };
    hooks.initializeThumbnailScrollView = [t] {
        if (t) t->InitializeScrollView();
    };
    // A missing garage counts as unable to buy.
    hooks.canBuyPowerStep = [g] { return g && g->CanBuyPowerUpgrade(); };
    hooks.adjustPainterGraphics = [g] {
        // Two things may be absent, the garage and its active painter. The conditional turns both
        // cases into a null pointer, so one test covers them.
        if (MenuMotorPainter* painter = g ? g->activeMotorPainter.Get() : nullptr) painter->AdjustGraphics();
    };
    hooks.buyOnePowerStep = [g] {
        // Goes through the same method as the upgrade button, so a step bought by the hub follows
        // the same path as one bought by a tap.
        if (g) g->OnGarageUpgradePowerClicked();
    };
}
}  // namespace

// Needs parts.hub, parts.screens and parts.room ready. The managers come first because each
// builder writes into one of them.
void BuildMenuGarage(engine::Scene& scene, MenuSceneParts& parts) {
    MenuManager& hub = *parts.hub;
    auto* garage = scene.CreateObject("MenuGarageManager")->AddComponent<MenuGarageManager>();
    auto* strip = scene.CreateObject("MenuThumbnailManager")->AddComponent<MenuThumbnailManager>();
    engine::GameObject& screens = *parts.screens;
    auto* right = BuildRightPanel(screens, *garage);
    auto* leftArrow = BuildArrow(screens, true, *garage);
    auto* rightArrow = BuildArrow(screens, false, *garage);
    auto* top = BuildTopButtons(screens, *garage);
    auto* thumbnails = BuildThumbnailStrip(screens, *strip);
    BuildShareButton(screens, *garage);
    BuildGloves(screens, *garage);
    BuildPaintAndDecalPanels(screens, *garage);
    // Holds the five tweener panels the hub handles together. The share button and the gloves,
    // paint and decal panels are movers instead and are reached through the garage manager.
    hub.garagePanels = {right, leftArrow, rightArrow, top, thumbnails};
    // The icon belongs to a button made elsewhere, so it must already be under screens when this
    // runs. If it is not found, the step is skipped and btnGarageSprite is left as it was.
    if (auto* icon = screens.FindInChildren("btnMainGarageIcon")) {
        auto* sprite = icon->GetComponent<engine::Sprite>();
        sprite->size = {66, 44};
        garage->btnGarageSprite = sprite;
    }
    WireRoom(parts.room, *garage);
    FillGarageHooks(hub.hooks, *garage, *strip);
}
