// The cloud panel (Save, Load, Delete or the waiting line), its confirmation panel with the two
// summary columns, and the saved-games service's list screen; and the menu hub's cloud hooks.
#include "core/LanguageHelper.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "garage/CloudSnapshotList.h"
#include "garage/MenuCloudManager.h"
#include "garage/MenuGarageManager.h"
#include "menu/MenuManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"

using namespace menukit;
using engine::Vec2;

namespace {

// Builds the cloud-save part of the menu and hands its widgets to the two components that drive
// it, MenuCloudManager and CloudSnapshotList. BuildMenuCloud creates each component before its
// panels, because the builders write labels, buttons and tweeners straight into its fields. Clicks
// run the other way: a handler looks up its receiver when it fires, through Cloud() or
// FindObjectOfType, and captures no pointer to it. The last step links the feature to the hub, so
// that the settings button, the back key and a completed restore reach it. Cloud() dereferences
// Instance() unchecked, so a manager must exist whenever one of its handlers runs.
MenuCloudManager& Cloud() { return *MenuCloudManager::Instance(); }

// The backdrop sprite is itself the card: callers add widgets as its children, at positions
// relative to it. Depth -1 keeps it under them, and catching touches makes a tap between the
// buttons stop at the card.
engine::GameObject& AddCard(engine::GameObject& parent, const std::string& name, Vec2 size) {
    auto* card = scenekit::AddSprite(parent, name + "Bg", "panel", size, {0, 0}, {0.1f, 0.12f, 0.17f, 0.98f});
    card->catchesTouches = true;
    card->depth = -1;
    return card->gameObject();
}

void AddClose(engine::GameObject& card, const std::string& name, Vec2 at, std::function<void()> onClick) {
    auto* close =
        AddButton(card, name, "button_round", {64, 64}, at, {0.86f, 0.24f, 0.2f, 1}, "", std::move(onClick));
    // The button has an empty caption, so this child sprite is its only mark; depth 2 lifts it
    // over the round face.
    scenekit::AddSprite(close->gameObject(), name + "Icon", "close", {34, 34}, {0, 0})->depth = 2;
}

// Builds five empty lines under one holder and returns the handles by value. Only the holder
// carries x, so a whole column moves or hides as one; side goes into each object name to keep the
// three columns apart.
MenuCloudManager::SummaryColumn AddColumn(engine::GameObject& card, const std::string& side, float x) {
    MenuCloudManager::SummaryColumn column;
    auto* panel = card.AddChild("panel" + side + "Info");
    panel->transform().localPosition = {x, 10, 0};
    column.panel = panel;
    const auto line = [&](const std::string& what, float y, int size, engine::Color color) {
        engine::Label* label = AddText(*panel, "lblCloudInfo" + what + side, "", size, {0, y}, color);
        // The box is one and a half times the font size high, so size 22 gives 33. At 300 wide,
        // columns at -220 and 220 cover -370 to -70 and 70 to 370, which leaves 140 between them
        // for the 72-wide arrow.
        label->size = {300, static_cast<float>(size) * 1.5f};
        label->depth = 1;
        return label;
    };
    column.title = line("Cloud", 70, 30, kAccent);
    column.date = line("Date", 25, 22, engine::Color::White());
    column.cash = line("TotalCash", -10, 22, engine::Color::White());
    column.gold = line("TotalGold", -45, 22, engine::Color::White());
    column.bikes = line("UnlockedBikes", -80, 22, engine::Color::White());
    return column;
}

void BuildCloudPanel(engine::GameObject& layer, MenuCloudManager& cloud) {
    auto* panel = AddTweenerPanel(layer, "panelCloud", {0, 0}, ScreenOrientation::Top);
    auto& card = AddCard(panel->gameObject(), "panelCloud", {620, 360});
    AddText(card, "lblCloudTitle", Text("CloudSave"), 32, {0, 140}, kAccent)->depth = 1;
    AddClose(card, "btnCloudClose", {280, 150}, [] { Cloud().OnCloudCloseClicked(); });
    auto* wait = AddText(card, "lblCouldPleaseWait", Text("MessagePleaseWait"), 30, {0, 0});
    wait->depth = 1;
    // The waiting line and the button group overlap in the middle of the card. The manager gets a
    // separate handle to each so that it can show one without the other.
    cloud.lblCouldPleaseWaitObj = &wait->gameObject();
    auto* group = card.AddChild("panelCloudButtonGroup");
    cloud.panelCloudButtonGroup = group;
    AddButton(*group, "btnCloudSave", "button", {170, 72}, {-190, -20}, kGreen, Text("Save"),
              [] { Cloud().OnCloudSaveClicked(); });
    AddButton(*group, "btnCloudLoad", "button", {170, 72}, {0, -20}, kBlue, Text("Load"),
              [] { Cloud().OnCloudLoadClicked(); });
    AddButton(*group, "btnCloudDelete", "button", {170, 72}, {190, -20}, {0.86f, 0.24f, 0.2f, 1},
              Text("Delete"), [] { Cloud().OnCloudDeleteClicked(); });
    cloud.panelCloudTweener = panel;
}

void BuildConfirmationPanel(engine::GameObject& layer, MenuCloudManager& cloud) {
    auto* panel = AddTweenerPanel(layer, "panelCloudInfo", {0, 0}, ScreenOrientation::Top);
    auto& card = AddCard(panel->gameObject(), "panelCloudInfo", {820, 520});
    cloud.lblCloudInfoHeader = AddText(card, "lblCloudInfoHeader", "", 34, {0, 220}, kAccent);
    cloud.lblCloudInfoHeader.Get()->depth = 1;
    engine::Label* warning = AddText(card, "lblCloudInfoWarning", "", 22, {0, 170});
    warning->size = {740, 33};
    warning->depth = 1;
    cloud.lblCloudInfoWarning = warning;
    AddClose(card, "btnCloudInfoClose", {380, 230}, [] { Cloud().OnCloudInfoCloseClicked(); });
    cloud.leftColumn = AddColumn(card, "Left", -220);
    cloud.rightColumn = AddColumn(card, "Right", 220);
    // Centred at 0, this column covers -150 to 150 and overlaps both side columns and the arrow,
    // so it suits a summary shown alone.
    cloud.middleColumn = AddColumn(card, "Middle", 0);
    auto* arrow = scenekit::AddSprite(card, "imgArrow", "arrow_right", {72, 72}, {0, 10}, kAccent);
    arrow->depth = 1;
    cloud.imgArrow = &arrow->gameObject();
    // Save, Load and Delete share the spot {0, -190}. Each is stored as an object so the manager
    // can leave active just the one that fits the question being asked.
    cloud.btnCloudInfoSave =
        &AddButton(card, "btnCloudInfoSave", "button", {220, 72}, {0, -190}, kGreen, Text("Save"), [] {
             Cloud().OnCloudInfoSaveClicked();
         })->gameObject();
    cloud.btnCloudInfoLoad =
        &AddButton(card, "btnCloudInfoLoad", "button", {220, 72}, {0, -190}, kBlue, Text("Load"), [] {
             Cloud().OnCloudInfoLoadClicked();
         })->gameObject();
    cloud.btnCloudInfoDelete =
        &AddButton(card, "btnCloudInfoDelete", "button", {220, 72}, {0, -190}, {0.86f, 0.24f, 0.2f, 1},
                   Text("Delete"), [] { Cloud().OnCloudInfoDeleteClicked(); })
             ->gameObject();
    cloud.panelCloudInfoTweener = panel;
}

void BuildSnapshotList(engine::GameObject& layer, CloudSnapshotList& list) {
    auto* screen = layer.AddChild("panelSavedGames");
    auto* cover =
        scenekit::AddSprite(*screen, "panelSavedGamesCover", "dimmer", {2400, 1400}, {0, 0}, {0, 0, 0, 0.7f});
    cover->catchesTouches = true;
    cover->StretchTo(kCoverReach);
    // One below the card's -1, so the dimming cover stays behind the card while still catching
    // touches beside it.
    cover->depth = -2;
    auto& card = AddCard(*screen, "panelSavedGames", {700, 580});
    AddText(card, "lblSavedGamesTitle", Text("CloudSave"), 32, {0, 250}, kAccent)->depth = 1;
    for (int i = 0; i < CloudSnapshotList::kRows; ++i) {
        // Rows are 62 high and 66 apart: row 0 sits at 185, row 1 at 119, with a gap of 4. The
        // handler captures i by value, since the loop variable is gone by the time of a click.
        auto* row = AddButton(card, "rowCloudUnused" + std::to_string(i), "button", {620, 62},
                              {0, 185 - 66 * static_cast<float>(i)}, kGrey, "", [i] {
                                  if (auto* l = engine::FindObjectOfType<CloudSnapshotList>())
                                      l->OnRowClicked(i);
                              });
        engine::Label* name =
            AddText(row->gameObject(), "lblSavedGameName" + std::to_string(i), "", 24, {0, 12});
        name->size = {600, 30};
        name->depth = 2;
        engine::Label* details = AddText(row->gameObject(), "lblSavedGameDetails" + std::to_string(i), "", 16,
                                         {0, -14}, {0.8f, 0.82f, 0.86f, 1});
        details->size = {600, 22};
        details->depth = 2;
        // The three arrays share one index, the same one the row passes to OnRowClicked, so entry
        // i must describe the same saved game in all of them.
        list.rows[i] = &row->gameObject();
        list.rowNames[i] = name;
        list.rowDetails[i] = details;
    }
    AddButton(card, "btnCloudNew", "button", {220, 68}, {-130, -240}, kGreen, Text("CloudNew"), [] {
        if (auto* l = engine::FindObjectOfType<CloudSnapshotList>()) l->OnNewClicked();
    });
    AddButton(card, "btnCloudCancel", "button", {220, 68}, {130, -240}, kGrey, Text("Cancel"), [] {
        if (auto* l = engine::FindObjectOfType<CloudSnapshotList>()) l->OnCancelClicked();
    });
    // The list component sits on the layer and this panel is a child of it, so hiding the panel
    // leaves the component's own object active.
    list.panel = screen;
}

}  // namespace

void BuildMenuCloud(engine::GameObject& ui, MenuSceneParts& parts) {
    auto* cloudObject = ui.AddChild("MenuCloudManager");
    auto* cloud = cloudObject->AddComponent<MenuCloudManager>();
    auto* layer = AddLayer(ui, "CloudPanels", kCloud);
    BuildCloudPanel(*layer, *cloud);
    BuildConfirmationPanel(*layer, *cloud);

    auto* listLayer = AddLayer(ui, "SavedGamesList", kSavedGamesList);
    auto* list = listLayer->AddComponent<CloudSnapshotList>();
    BuildSnapshotList(*listLayer, *list);

    MenuHooks& hooks = parts.hub->hooks;
    hooks.openCloud = [] { Cloud().OnSettingsCloudButtonClicked(); };
    // Wraps the hook as it stood at this moment: three targets are handled here and the others go
    // on to the captured copy. Code that sets this hook afterwards must wrap it in the same way,
    // or these cloud targets are lost.
    hooks.closeLaterPanel = [previous = hooks.closeLaterPanel](BackKeyTarget target) {
        switch (target) {
            case BackKeyTarget::CloudInfo:
                Cloud().OnCloudInfoCloseClicked();
                break;
            case BackKeyTarget::Cloud:
                Cloud().OnCloudCloseClicked();
                break;
            case BackKeyTarget::SavedGamesList:
                if (auto* l = engine::FindObjectOfType<CloudSnapshotList>()) l->OnCancelClicked();
                break;
            default:
                previous(target);
                break;
        }
    };
    // A restored profile may own other bikes and gloves and sit on another bike.
    cloud->refreshAfterRestore = [] {
        MenuManager& hub = Hub();
        hub.UpdateLevelUI();
        hub.UpdateBalances();
        // Looked up on each call, so the level and balances are refreshed even when no garage is
        // found.
        if (auto* garage = engine::FindObjectOfType<MenuGarageManager>()) {
            garage->RefreshAfterRestore();  // gloves, strip, stand and the bike to come back to
            garage->AdjustGarageLock();
        }
    };
}
