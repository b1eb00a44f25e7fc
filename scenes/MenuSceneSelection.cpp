// The GameMode and Location screens with their lock panels, the five video offers and the
// right-hand info area.
#include <array>

#include "core/LanguageHelper.h"
#include "menu/MenuManager.h"
#include "menu/MenuRightInfoPanelManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"

using namespace menukit;
using engine::Vec2;

namespace {
// Not quite opaque, so the locked card still shows faintly through its cover.
constexpr engine::Color kLockCover{0.04f, 0.05f, 0.07f, 0.86f};

// The two things the hub keeps of each choice: the object, which also marks its place, and the
// caption.
struct Card {
    engine::GameObject* object;
    engine::Label* label;
};

// A choice card: its picture and caption; a click calls onClick.
Card AddCard(engine::GameObject& parent, const std::string& name, const char* picture,
             const std::string& caption, Vec2 size, Vec2 at, std::function<void()> onClick) {
    auto* button = AddButton(parent, name, "panel", size, at, kPanelColor, "", std::move(onClick));
    // Sizes follow the card's height: on a 170-high card the picture is 93.5 square and sits 20.4
    // above the middle, with the caption 57.8 below it.
    scenekit::AddSprite(button->gameObject(), name + "Picture", picture, {size.y * 0.55f, size.y * 0.55f},
                        {0, size.y * 0.12f});
    // Swaps the three-letter prefix, so btnCareer gets lblCareer. Names must have at least three
    // characters, since substr throws past the end.
    auto* label = AddText(button->gameObject(), "lbl" + name.substr(3), caption, 24, {0, -size.y * 0.34f});
    label->size = {size.x, 36};
    return {&button->gameObject(), label};
}

// The glow under and the frame over the selected card of a group.
std::pair<engine::GameObject*, engine::GameObject*> AddMarks(engine::GameObject& parent,
                                                             const std::string& group, Vec2 size) {
    // Half as large again as a card, so it shows around the edges. One glow serves the whole
    // group; it starts at the panel's middle and has to be moved to the chosen card.
    auto* glow = scenekit::AddSprite(parent, "img" + group + "Glow", "glow", {size.x * 1.5f, size.y * 1.5f},
                                     {0, 0}, {1, 0.45f, 0.1f, 0.55f});
    return {&glow->gameObject(), nullptr};
}

// Also one per group and built at the panel's middle. Depth 5 puts it over the cards but under the
// lock covers at 6, and the extra 10 leaves 5 showing around the card.
engine::GameObject* AddSelectionFrame(engine::GameObject& parent, const std::string& group, Vec2 size) {
    auto* frame = scenekit::AddSprite(parent, "img" + group + "Selection", "panel_outline",
                                      {size.x + 10, size.y + 10}, {0, 0}, kAccent);
    frame->depth = 5;
    return &frame->gameObject();
}

// The game mode cards slide as one tweener panel, while the road kinds and the best score are
// movers beside it on the same layer. The hub can therefore bring those two in or out while the
// mode cards stay.
void BuildGameModeScreen(engine::GameObject& screens, MenuManager& hub) {
    auto* screen = AddTweenerPanel(screens, "panelGameMode", {-150, 0}, ScreenOrientation::Left);
    auto& panel = screen->gameObject();
    AddText(panel, "lblSelectGameMode", Text("SelectGameMode"), 30, {0, 225}, kAccent);
    const Vec2 cardSize{190, 170};
    // The glow is given no depth of its own, so keep it ahead of the cards to have it drawn
    // beneath them.
    hub.imgGameModeGlowObj = AddMarks(panel, "GameMode", cardSize).first;
    const struct {
        const char* name;
        const char* picture;
        GameMode mode;
    } modes[] = {{"btnCareer", "career", GameMode::Career},
                 {"btnEndless", "endless", GameMode::Endless},
                 {"btnTimeTrial", "timeTrial", GameMode::TimeTrial},
                 {"btnRelax", "relax", GameMode::Relax}};
    // Centres at -315, -105, 105 and 315 leave 20 between 190-wide cards. With the panel at -150
    // the row ends at 260, clear of the right-hand info area, which begins at 320.
    for (int i = 0; i < 4; ++i) {
        // A copy for the lambda, which runs long after the table is gone.
        const GameMode mode = modes[i].mode;
        Card card = AddCard(panel, modes[i].name, modes[i].picture, LanguageHelper::GetGameModeText(mode),
                            cardSize, {-315.0f + 210.0f * i, 100}, [mode] { Hub().OnGameModeClicked(mode); });
        // The slot is the row's place in the table, so reordering the rows also reorders the hub's
        // arrays.
        hub.gameModeButtons[i] = card.object;
        hub.gameModeLabels[i] = card.label;
    }
    hub.imgGameModeSelectionObj = AddSelectionFrame(panel, "GameMode", cardSize);
    // Sits right under the career card, whose lower edge is at 15, and shows nothing until the hub
    // gives it text.
    hub.lblCareerPower = AddText(panel, "lblCareerPower", "", 20, {-315, -2});

    // Road kinds, with a lock over each one still closed.
    auto* roads = AddMoverPanel(screens, "panelDifficultyMode", {-150, -120}, ScreenOrientation::Bottom, 500);
    auto& road = roads->gameObject();
    const Vec2 roadSize{250, 120};
    hub.imgDifficultyModeGlowObj = AddMarks(road, "DifficultyMode", roadSize).first;
    const char* roadNames[] = {"OneWay", "TwoWay"};
    const char* roadPictures[] = {"oneway", "twoway"};
    for (int i = 0; i < 2; ++i) {
        // The cast ties roadNames and roadPictures to the enum's order: index 0 must be OneWay and
        // 1 TwoWay, or a card would show one road and select the other.
        const auto kind = static_cast<DifficultyMode>(i);
        const std::string name = roadNames[i];
        Card card = AddCard(road, "btn" + name, roadPictures[i], LanguageHelper::GetDifficultyModeText(kind),
                            roadSize, {-135.0f + 270.0f * i, 0}, [kind] { Hub().OnDifficultyClicked(kind); });
        hub.difficultyButtons[i] = card.object;
        hub.difficultyLabels[i] = card.label;
    }
    hub.imgDifficultyModeSelectionObj = AddSelectionFrame(road, "DifficultyMode", roadSize);
    // Every road gets a cover here, open or not; the hub holds them all and decides which to show.
    for (int i = 0; i < 2; ++i) {
        const auto kind = static_cast<DifficultyMode>(i);
        const std::string name = roadNames[i];
        auto* lock = scenekit::AddSprite(road, "panel" + name + "Lock", "panel", roadSize,
                                         {-135.0f + 270.0f * i, 0}, kLockCover);
        lock->depth = 6;
        // Without this, presses would pass through to the card below and select a road that is
        // still closed.
        lock->catchesTouches = true;
        auto& l = lock->gameObject();
        scenekit::AddSprite(l, "img" + name + "LockBadge", "lock", {40, 40}, {-90, 24})->depth = 7;
        auto* requirement = AddText(l, "lbl" + name + "LevelRequirement", "", 20, {20, 24});
        requirement->depth = 7;
        requirement->size = {200, 30};
        // The button belongs to the cover, so it disappears together with it once the road is
        // open.
        auto* unlock = AddButton(
            l, "btnUnlock" + name, "button", {170, 48}, {0, -26}, kBlue, Text("Unlock"),
            [kind] { Hub().OnDifficultyModeUnlockClicked(kind); }, 22);
        scenekit::AddSprite(unlock->gameObject(), "imgUnlock" + name + "Key", "KEY", {30, 30}, {-62, 0})
            ->depth = 2;
        // Depths count against the whole panel, so contents left at 0 would lie under the cover at
        // 6. Seven more puts the button's face at 7, its caption at 8 and its key at 9. It comes
        // last because it lifts only what is already there.
        RaiseChildren(l, 7);
        // l is a reference to the scene's object, so its address stays good after this function
        // returns.
        hub.panelDifficultyLock[i] = &l;
        hub.lblDifficultyLevelRequirement[i] = requirement;
    }
    hub.panelDifficultyModeMover = roads;

    auto* best =
        AddMoverPanel(screens, "panelDifficultyModeHighScore", {-150, -220}, ScreenOrientation::Bottom, 400);
    AddText(best->gameObject(), "lblDifficultyModeHighScoreHeader", Text("BestScore"), 22, {-80, 0});
    // Dashes stand in until there is a score to show.
    hub.lblDifficultyModeHighScoreValue =
        AddText(best->gameObject(), "lblDifficultyModeHighScoreValue", "---", 26, {80, 0}, kAccent);
    hub.panelDifficultyModeHighScoreMover = best;
    hub.panelGameModeTweener = screen;
}

// Laid out like the game mode screen in the same place, but coming from the right. The times of
// day are a mover of their own, so they slide separately from the location cards.
void BuildLocationScreen(engine::GameObject& screens, MenuManager& hub) {
    auto* screen = AddTweenerPanel(screens, "panelLocation", {-150, 0}, ScreenOrientation::Right);
    auto& panel = screen->gameObject();
    AddText(panel, "lblSelectLocation", Text("SelectLocation"), 30, {0, 225}, kAccent);
    const Vec2 cardSize{190, 150};
    hub.imgLocationGlowObj = AddMarks(panel, "Location", cardSize).first;
    const char* names[] = {"Highway", "Desert", "City", "Winter"};
    const char* pictures[] = {"highway", "desert", "city", "winter"};
    for (int i = 0; i < 4; ++i) {
        // As with the roads, the index is cast, so names and pictures must follow the enum:
        // Highway, Desert, City, Winter.
        const auto location = static_cast<Location>(i);
        Card card = AddCard(panel, std::string("btn") + names[i], pictures[i],
                            LanguageHelper::GetLocationText(location), cardSize, {-315.0f + 210.0f * i, 110},
                            [location] { Hub().OnLocationClicked(location); });
        hub.locationButtons[i] = card.object;
        hub.locationLabels[i] = card.label;
    }
    hub.imgLocationSelectionObj = AddSelectionFrame(panel, "Location", cardSize);

    auto* times = AddMoverPanel(screens, "panelTimeOfDay", {-150, -130}, ScreenOrientation::Bottom, 500);
    auto& time = times->gameObject();
    const Vec2 timeSize{230, 170};
    hub.imgTimeOfDayGlowObj = AddMarks(time, "TimeOfDay", timeSize).first;
    const char* timeNames[] = {"Noon", "Evening", "Night"};
    const char* timePictures[] = {"noon", "evening", "night"};
    // Three 230-wide cards at -250, 0 and 250, again 20 apart.
    for (int i = 0; i < 3; ++i) {
        const auto t = static_cast<TimeOfDay>(i);
        Card card = AddCard(time, std::string("btn") + timeNames[i], timePictures[i],
                            LanguageHelper::GetTimeOfDayText(t), timeSize, {-250.0f + 250.0f * i, 0},
                            [t] { Hub().OnTimeOfDayClicked(t); });
        hub.timeOfDayButtons[i] = card.object;
        hub.timeOfDayLabels[i] = card.label;
    }
    hub.imgTimeOfDaySelectionObj = AddSelectionFrame(time, "TimeOfDay", timeSize);
    // Stands over the Evening card, at 0, as the next one stands over Night, at 250. The cards end
    // at 85, so a label at 100 sits just above. The hub gets the objects, not the labels, because
    // only their visibility matters to it.
    hub.lblEveningCashBonusObj =
        &AddText(time, "lblEveningCashBonus", Text("EveningCashBonus"), 18, {0, 100}, kAccent)->gameObject();
    hub.lblNightCashBonusObj =
        &AddText(time, "lblNightCashBonus", Text("NightCashBonus"), 18, {250, 100}, kAccent)->gameObject();
    for (int i = 0; i < 3; ++i) {
        const auto t = static_cast<TimeOfDay>(i);
        const std::string name = timeNames[i];
        std::string lower = name;
        // Turns the first letter to lower case, so Noon gives noonBuyGroup. It works by ASCII
        // distance and needs a name that begins with a capital from A to Z.
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        auto* lock = scenekit::AddSprite(time, "panel" + name + "Lock", "panel", timeSize,
                                         {-250.0f + 250.0f * i, 0}, kLockCover);
        lock->depth = 6;
        // Keeps presses off the closed card, so only the cover's own buttons answer.
        lock->catchesTouches = true;
        auto& l = lock->gameObject();
        scenekit::AddSprite(l, "img" + name + "LockBadge", "lock", {44, 44}, {0, 52})->depth = 7;
        // From the level: bought for cash.
        auto* buy = l.AddChild(lower + "BuyGroup");
        // Both groups put their button at the same spot, so only one of them may be on at a time.
        // The hub gets both and picks by the player's level.
        auto* buyButton = AddButton(*buy, "btnBuy" + name, "button", {180, 56}, {0, -40}, kGreen, "",
                                    [t] { Hub().OnTimeOfDayBuyClicked(t); });
        scenekit::AddSprite(buyButton->gameObject(), "imgBuy" + name + "Cash", "cash", {30, 30}, {-60, 0})
            ->depth = 2;
        // Empty here; the hub fills in the price through lblTimeOfDayPrice.
        auto* price = AddText(buyButton->gameObject(), "lbl" + name + "Price", "", 24, {14, 0});
        price->depth = 2;
        price->size = {130, 36};
        AddText(*buy, "lbl" + name + "BuyCaption", Text("Buy"), 22, {0, 4})->depth = 7;
        // Below the level: a key and the cash.
        auto* unlock = l.AddChild(lower + "UnlockGroup");
        // Takes the height where the other group has its Buy caption, and is filled by the hub
        // with the level needed.
        auto* requirement = AddText(*unlock, "lbl" + name + "LevelRequirement", "", 20, {0, 8});
        requirement->depth = 7;
        requirement->size = {220, 30};
        auto* unlockButton = AddButton(*unlock, "btnUnlock" + name, "button", {180, 56}, {0, -40}, kBlue, "",
                                       [t] { Hub().OnTimeOfDayUnlockClicked(t); });
        scenekit::AddSprite(unlockButton->gameObject(), "imgUnlock" + name + "Key", "KEY", {30, 30}, {-50, 0})
            ->depth = 2;
        AddText(unlockButton->gameObject(), "lblUnlock" + name, Text("Unlock"), 22, {14, 0})->depth = 2;
        // Reaches through the two groups to the widgets inside them: the price goes from 2 to 9
        // and the badge from 7 to 14, all above the cover at 6.
        RaiseChildren(l, 7);
        hub.panelTimeOfDayLock[i] = &l;
        hub.timeOfDayBuyGroup[i] = buy;
        hub.timeOfDayUnlockGroup[i] = unlock;
        hub.lblTimeOfDayPrice[i] = price;
        hub.lblTimeOfDayLevelRequirement[i] = requirement;
    }
    hub.panelTimeOfDayMover = times;
    hub.panelLocationTweener = screen;
}

// All five offers stand at the same place on the locks layer, over the screens, and start off; the
// hub turns on the one it needs. They have no tweener, so they appear and vanish without sliding.
void BuildOffers(engine::GameObject& layer, MenuManager& hub) {
    const struct {
        const char* panel;
        const char* tag;
        VideoOffer offer;
    } offers[] = {{"WayClicked", "OneWay", VideoOffer::OneWay},
                  {"Twopanl", "TwoWay", VideoOffer::TwoWay},
                  {"lockNoonClicked", "Noon", VideoOffer::Noon},
                  {"lockEveningClicked", "Evening", VideoOffer::Evening},
                  {"lockNightClicked", "Night", VideoOffer::Night}};
    for (int i = 0; i < 5; ++i) {
        // Both buttons pass this value back, so one pair of handlers serves all the offers. The
        // copy keeps it valid once the table is gone.
        const VideoOffer offer = offers[i].offer;
        auto* card = scenekit::AddSprite(layer, offers[i].panel, "panel", {560, 300}, {-150, 20},
                                         {0.1f, 0.12f, 0.17f, 0.98f});
        // Keeps presses on the card from reaching the choice cards behind it.
        card->catchesTouches = true;
        auto& c = card->gameObject();
        scenekit::AddSprite(c, std::string("imgOffer") + offers[i].tag, "play", {64, 64}, {0, 70}, kAccent)
            ->depth = 1;
        auto* text =
            AddText(c, std::string("lblOffer") + offers[i].tag, Text("MessageWatchVideo"), 22, {0, 10});
        text->maxWidth = 460;
        text->size = {480, 60};
        text->depth = 1;
        AddButton(c, std::string("btnOfferWatch") + offers[i].tag, "button", {190, 60}, {-105, -80}, kGreen,
                  Text("Watch"), [offer] { Hub().OnVideoOfferWatchClicked(offer); });
        AddButton(c, std::string("btnOfferDecline") + offers[i].tag, "button", {190, 60}, {105, -80}, kGrey,
                  Text("No"), [offer] { Hub().OnVideoOfferDeclineClicked(offer); });
        // The card keeps its own depth while its contents rise by 2: icon and text go from 1 to 3,
        // and so do the buttons' captions.
        RaiseChildren(c, 2);
        // Only the card is switched off; its children stay on, so turning the card on shows the
        // complete offer.
        c.SetActive(false);
        hub.offerPanels[i] = &c;
    }
}

// The frame is three tweener panels that go to the hub, while the thumbnail, the bike's name and
// the rows inside go to info. The hub thus moves the area as a whole, and the manager decides what
// it shows.
void BuildRightInfo(engine::GameObject& screens, MenuManager& hub, MenuRightInfoPanelManager& info) {
    auto* top = AddTweenerPanel(screens, "panelRightInfoTop", {440, 170}, ScreenOrientation::Right);
    scenekit::AddSprite(top->gameObject(), "imgRightInfoTopBg", "panel", {240, 150}, {0, 0}, kPanelColor);
    // The play picture only fills the place until the selected bike's thumbnail is set.
    info.imgInfoBikeThumbnail =
        scenekit::AddSprite(top->gameObject(), "imgInfoBikeThumbnail", "play", {150, 90}, {0, 14});
    info.lblInfoBikeName = AddText(top->gameObject(), "lblInfoBikeName", "", 22, {0, -52});
    info.lblInfoBikeName->size = {230, 33};

    auto* right = AddTweenerPanel(screens, "panelRightInfoRight", {440, -40}, ScreenOrientation::Right);
    scenekit::AddSprite(right->gameObject(), "imgRightInfoRightBg", "panel", {240, 250}, {0, 0}, kPanelColor);
    // The auto parameter accepts each group's mover array whatever its length. The list's type is
    // written out because a braced list cannot be deduced for auto.
    auto addGroup = [&](auto& movers, std::initializer_list<std::pair<const char*, std::string>> values,
                        float y) {
        int i = 0;
        for (const auto& [picture, caption] : values) {
            // All rows of a group share one position, so only one should be inside at a time. The
            // others wait 300 to the right, where even the icon's left edge, at 638, is past the
            // design canvas's 576.
            auto* mover = AddMoverPanel(right->gameObject(), std::string("panelRightInfo_") + picture, {0, y},
                                        ScreenOrientation::Right, 300);
            scenekit::AddSprite(mover->gameObject(), std::string("imgRightInfo_") + picture, picture,
                                {44, 44}, {-80, 0});
            auto* label =
                AddText(mover->gameObject(), std::string("lblRightInfo_") + picture, caption, 22, {25, 0});
            label->size = {160, 33};
            // The index is not checked, so a list must not be longer than its array. Its order
            // gives the slot: City, third in its list, lands in locationMovers[2].
            movers[i++] = mover;
        }
    };
    using LH = LanguageHelper;
    // Each list has the same order as the cards on the screens, so one index means the same choice
    // in both. The groups stand 60 apart, from 90 down to -90, inside a background that reaches
    // 125 both ways.
    addGroup(info.gameModeMovers,
             {{"career", LH::GetGameModeText(GameMode::Career)},
              {"endless", LH::GetGameModeText(GameMode::Endless)},
              {"timeTrial", LH::GetGameModeText(GameMode::TimeTrial)},
              {"relax", LH::GetGameModeText(GameMode::Relax)}},
             90);
    addGroup(info.difficultyMovers,
             {{"oneway", LH::GetDifficultyModeText(DifficultyMode::OneWay)},
              {"twoway", LH::GetDifficultyModeText(DifficultyMode::TwoWay)}},
             30);
    addGroup(info.locationMovers,
             {{"highway", LH::GetLocationText(Location::Highway)},
              {"desert", LH::GetLocationText(Location::Desert)},
              {"city", LH::GetLocationText(Location::City)},
              {"winter", LH::GetLocationText(Location::Winter)}},
             -30);
    addGroup(info.timeOfDayMovers,
             {{"noon", LH::GetTimeOfDayText(TimeOfDay::Noon)},
              {"evening", LH::GetTimeOfDayText(TimeOfDay::Evening)},
              {"night", LH::GetTimeOfDayText(TimeOfDay::Night)}},
             -90);

    auto* bottom = AddTweenerPanel(screens, "panelRightInfoBottom", {440, -190}, ScreenOrientation::Right);
    scenekit::AddSprite(bottom->gameObject(), "imgRightInfoBottomLine", "bar_fill", {240, 8}, {0, 0},
                        kAccent);
    // Kept together because the three pieces form one frame and have to come and go as one.
    hub.rightInfoFrame = {top, right, bottom};
}
}  // namespace

// Needs rightInfo as well as the hub and two layers, and checks none of them for null. The offers
// lie over the screens because of their layer's depth, not because they are built last.
void BuildMenuSelection(MenuSceneParts& parts) {
    BuildGameModeScreen(*parts.screens, *parts.hub);
    BuildLocationScreen(*parts.screens, *parts.hub);
    BuildRightInfo(*parts.screens, *parts.hub, *parts.rightInfo);
    BuildOffers(*parts.locks, *parts.hub);
}
