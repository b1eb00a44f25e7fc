// A garage on its own: fresh holders, a headless engine, a small roster, a MenuGarageManager with
// every widget the scene gives it (named after its field), and a preferences store that records
// which save groups each action writes and whether it flushes.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "EngineFixture.h"
#include "core/FreshHolders.h"
#include "core/Globals.h"
#include "core/MotorManager.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "garage/MenuGarageManager.h"

namespace garage_test {

// Keeps every value and remembers the names written and the flushes since the last Clear.
class RecordingPrefs final : public engine::PrefsStore {
  public:
    // The fallback answers for a missing name alone; a name stored with an empty value returns
    // that empty value.
    std::string GetString(std::string_view name, std::string_view fallback) const override {
        auto it = values.find(name);
        return it == values.end() ? std::string(fallback) : it->second;
    }
    // The name is recorded even when the value equals the stored one, so rewriting unchanged data
    // still counts as a write.
    void SetString(std::string_view name, std::string_view value) override {
        values[std::string(name)] = std::string(value);
        written.insert(std::string(name));
    }
    bool HasKey(std::string_view name) const override { return values.find(name) != values.end(); }
    // Removing a name leaves written alone: a deletion does not show up as a save.
    void DeleteKey(std::string_view name) override { values.erase(std::string(name)); }
    void DeleteAll() override { values.clear(); }
    bool Flush() override {
        ++flushes;
        return true;
    }
    // Drops the record but keeps values, so whatever was saved earlier can still be read.
    void Clear() {
        written.clear();
        flushes = 0;
    }
    engine::PrefsEntries values;
    std::set<std::string> written;
    int flushes = 0;
};

// The defaults describe a locked cash bike at level 1 with no power steps bought, so a test names
// just the fields that matter to it. Designated initializers must follow the declaration order
// here, so moving a field can break the callers.
struct Bike {
    int id = 1;
    bool owned = false;
    int price = 1000;
    bool gold = false;
    bool iap = false;
    int level = 1;
    int upgradePrice = 500;
    float power = 50;
    int powerSteps = 0;
    int powerMax = 3;
    int lives = 1;
};

// A test calls Build once after SetUp, sets cash and bike state, acts on garage_, then reads
// prefs_. Table tests may call TearDown and SetUp themselves between cases, so both must leave the
// fixture fit for another Build.
class GarageTest : public FreshHolders {
  protected:
    void SetUp() override {
        FreshHolders::SetUp();
        fx_ = std::make_unique<testing_support::EngineFixture>();
        // The member outlives a repeated SetUp, so it is emptied here; otherwise one case's saved
        // values would be read by the next.
        prefs_ = {};
        engine::SetPrefs(&prefs_);
        // Ten gloves with the first one owned; assign also wipes ownership left by an earlier
        // case.
        Globals.gloveOwningList.assign(10, false);
        Globals.gloveOwningList[0] = true;
        MenuGlobals.isGarageActive = true;
        MenuGlobals.menuMode = MenuMode::Garage;
    }
    void TearDown() override {
        engine::SetPrefs(nullptr);
        // A plain pointer into the scene, cleared before fx_ goes so that it is not left dangling.
        garage_ = nullptr;
        fx_.reset();
        FreshHolders::TearDown();
    }

    // The roster, then the garage with all its widgets and one stand per bike (or `stands`).
    void Build(std::initializer_list<Bike> bikes, int stands = -1, int gloves = 10) {
        auto* roster = engine::CreateObject("MotorManager")->AddComponent<MotorManager>();
        for (const Bike& b : bikes) {
            auto* bike =
                roster->gameObject().AddChild("bike" + std::to_string(b.id))->AddComponent<MotorProperties>();
            bike->uniqueId = b.id;
            bike->isOwned = b.owned;
            bike->price = b.price;
            bike->isGold = b.gold;
            bike->isIAP = b.iap;
            bike->requiredLevel = b.level;
            bike->baseUpgradePrice = b.upgradePrice;
            bike->powerBase = b.power;
            bike->powerUpgradeCur = b.powerSteps;
            bike->powerUpgradeMax = b.powerMax;
            bike->lifeCount = b.lives;
            bike->iconName = "icon" + std::to_string(b.id);
            roster->motorProperties.emplace_back(bike);
        }
        garage_ = engine::CreateObject("MenuGarageManager")->AddComponent<MenuGarageManager>();
        // A negative count means one stand per bike; an explicit one lets a test build, say, three
        // bikes with a single stand. Wiring comes before the step below because Start must find
        // the widget fields filled.
        Wire(*garage_, stands < 0 ? static_cast<int>(bikes.size()) : stands, gloves);
        fx_->Step();  // Start
        // Forgets whatever start-up wrote, so the record holds the test's own actions.
        prefs_.Clear();
    }

    // Takes a selection index counted from 0, not a uniqueId: the bike built with id 1 is read as
    // BikeAt(0). The result is dereferenced unchecked, so the index must exist.
    MotorProperties& BikeAt(int index) { return *MotorManager::GetMotorBySelectionIndex(index); }
    // An empty handle counts as inactive, so false can also mean that the widget was never wired.
    bool Active(const engine::Handle<engine::GameObject>& o) const { return o && o->activeSelf(); }
    template <class W>
    bool Active(const engine::Handle<W>& w) const {
        return w && w->gameObject().activeSelf();
    }

    // The names each group writes, from a scratch store (the bike stats of every bike).
    std::map<std::string, std::set<std::string>> GroupKeys() {
        // The savers run against a scratch store to learn their names, which spares the tests from
        // spelling keys and leaves the record in prefs_ untouched.
        RecordingPrefs scratch;
        engine::SetPrefs(&scratch);
        std::map<std::string, std::set<std::string>> keys;
        // Clearing before each saver keeps one group's names out of the next group's set.
        const auto take = [&](const char* group, void (*save)()) {
            scratch.Clear();
            save();
            keys[group] = scratch.written;
        };
        MotorProperties* bike = MotorManager::GetSelectedMotor();
        const bool owned = bike->isOwned;
        bike->isOwned = true;  // the selected bike is written only while owned
        take("bike stats", SaveManager::SaveAllMotorStats);
        take("player stats", SaveManager::SavePlayerStats);
        take("selected bike", SaveManager::SaveSelectedMotorIndex);
        take("gloves", SaveManager::SaveGloves);
        bike->isOwned = owned;
        // scratch dies on return, so the engine must be pointed back at prefs_ first.
        engine::SetPrefs(&prefs_);
        return keys;
    }
    // The groups whose names were written since the last Clear, given their keys.
    std::set<std::string> GroupsWritten(const std::map<std::string, std::set<std::string>>& groups) const {
        // One written name is enough to report its group, so a partial save counts too. An empty
        // map gives an empty result whatever was written, so fill it from GroupKeys first.
        std::set<std::string> out;
        for (const auto& [group, names] : groups)
            for (const std::string& name : names)
                if (prefs_.written.count(name)) out.insert(group);
        return out;
    }

    // Made again by each SetUp, so a table of cases starts each case on an empty scene.
    std::unique_ptr<testing_support::EngineFixture> fx_;
    RecordingPrefs prefs_;
    // Not owned, and null until Build runs.
    MenuGarageManager* garage_ = nullptr;

  private:
    static engine::GameObject* Object(engine::GameObject& parent, const std::string& name) {
        return parent.AddChild(name);
    }
    template <class T>
    static T* Widget(engine::GameObject& parent, const std::string& name) {
        return parent.AddChild(name)->AddComponent<T>();
    }
    static void Wire(MenuGarageManager& g, int stands, int gloves) {
        engine::GameObject& ui = g.gameObject();
        using engine::Button, engine::Label, engine::Sprite;
        g.panelGarageLock = Object(ui, "panelGarageLock");
        // The parts of the lock panel hang under it, while the other widgets sit directly under
        // the manager's object.
        engine::GameObject& lock = *g.panelGarageLock;
        g.btnBuyBike = Object(lock, "btnBuyBike");
        g.buyBikeButton = g.btnBuyBike->AddComponent<Button>();
        g.btnUnlockBike = Object(lock, "btnUnlockBike");
        g.lblBikePrice = Widget<Label>(lock, "lblBikePriceObj");
        // The label and its object are two fields for one widget, so switching the object also
        // shows in a check made through the label.
        g.lblBikePriceObj = &g.lblBikePrice->gameObject();
        g.lblBikePriceIAP = Widget<Label>(lock, "lblBikePriceIAPObj");
        g.lblBikePriceIAPObj = &g.lblBikePriceIAP->gameObject();
        g.imgMoneyObj = Object(lock, "imgMoneyObj");
        g.imgGoldObj = Object(lock, "imgGoldObj");
        g.lblBikeLevelRequirement = Widget<Label>(lock, "lblBikeLevelRequirement");
        g.btnLeftArrow = Widget<Button>(ui, "btnLeftArrow");
        g.btnRightArrow = Widget<Button>(ui, "btnRightArrow");
        g.btnGarageSprite = Widget<Sprite>(ui, "btnGarageSprite");
        g.panelGarageMotorPropertiesTrans = Object(ui, "panelGarageMotorProperties");
        g.btnUpgradePower = Widget<Button>(ui, "btnUpgradePower");
        g.panelUpgradePowerBuy = Object(ui, "panelUpgradePowerBuy");
        g.imgUpgradePowerThick = Object(ui, "imgUpgradePowerThick");
        g.lblUpgradePowerPrice = Widget<Label>(ui, "lblUpgradePowerPrice");
        g.lblPowerValue = Widget<Label>(ui, "lblPowerValue");
        g.lblPowerMax = Widget<Label>(ui, "lblPowerMax");
        g.barPowerCur = Widget<Sprite>(ui, "barPowerCur");
        g.barPowerNext = Widget<Sprite>(ui, "barPowerNext");
        g.barPowerMax = Widget<Sprite>(ui, "barPowerMax");
        g.lblContinueCount = Widget<Label>(ui, "lblContinueCount");
        g.imgGarageUpgradeGlow = Object(ui, "imgGarageUpgradeGlow");
        g.imgGloveSelectionTrans = Object(ui, "imgGloveSelection");
        // Names count from 1 and list positions from 0, so btnGlove1 is entry 0. Button and buy
        // panel are added in the same pass, which keeps the two lists aligned by index.
        for (int i = 0; i < gloves; ++i) {
            auto* button = Object(ui, "btnGlove" + std::to_string(i + 1));
            // Spaced 70 apart, so entry 3 stands at x = 210 and no two buttons share a position.
            button->transform().localPosition = {70.0f * static_cast<float>(i), 0, 0};
            g.gloveButtons.emplace_back(button);
            g.gloveBuyPanels.emplace_back(Object(ui, "panelGloveBuy" + std::to_string(i + 1)));
        }
        auto* holder = engine::CreateObject("GarageStands");
        for (int i = 0; i < stands; ++i)
            g.motorStands.emplace_back(holder->AddChild("motorStand" + std::to_string(i + 1)));
    }
};

}  // namespace garage_test
