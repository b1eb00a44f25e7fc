// The menu's settings panels in a running menu: the controls that lock each other, the weather
// under the graphics quality, the calibration, the reset, the load of saved settings that break
// a rule, the pop-up captions and what each close saves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/AudioManager.h"
#include "core/ControllerStates.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/SaveManager.h"
#include "core/UtilityScenes.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "hud/ControllerGUIManager.h"
#include "menu/MenuSceneFixture.h"
#include "menu/MenuSettingsManager.h"

namespace {
// The tests drive the settings panels through their own widgets in a game stepped frame by frame.
// A case sets a popup, checkbox or slider, then reads ControllerStates or Globals together with
// the widgets, so that a stored setting and the control showing it are seen to agree. Start brings
// the menu up and can first alter the stored values through a hook. Handlers called directly come
// after UnblockButtons or Ready, because the input gate may still be closed from an earlier step.
class MenuSettings : public MenuSceneFixture {
  protected:
    // The hook runs at most once, on the first pass that finds loadingScene current, so its values
    // are in place before the menu scene starts.
    void Start(std::function<void()> beforeMenu = {}) {
        StartGame(std::move(beforeMenu));
        settings_ = MenuSettingsManager::Instance();
        // A fatal check in a helper leaves the helper only; the calling test carries on.
        ASSERT_TRUE(settings_->settingsInitialized);
    }
    // A handle with no button behind it counts as disabled and is not dereferenced.
    bool Enabled(const engine::Handle<engine::Button>& button) const { return button && button->isEnabled(); }
    MenuSettingsManager* settings_ = nullptr;
};
}  // namespace

TEST_F(MenuSettings, TheSteeringSchemeAndThrottleLockTheControlsTheyCannotUse) {
    struct Case {
        const char *steering, *throttle;
        bool detach, invert;  // the settings after the choice
        // Whether each button takes presses after the choice; a locked control can still hold a
        // value, so these stand apart from the two above.
        bool detachOpen, calibrateOpen, sensitivityOpen, invertOpen;
    };
    // Tilt keeps both flags. Buttons with Auto clears and locks everything, while Buttons with
    // Manual gives the inverted controls back but not the detached brakes. Gamepad leaves the
    // sensitivity alone open.
    const Case cases[] = {
        {"Tilt", "Manual", true, true, true, true, true, true},
        {"Buttons", "Auto", false, false, false, false, false, false},
        {"Buttons", "Manual", false, true, false, false, false, true},
        {"Handlebar", "Manual", false, true, false, false, false, true},
        {"Gamepad", "Manual", false, false, false, false, true, false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steering << " + " << c.throttle);
        // From Tilt with everything switched on.
        settings_->comboSteering->Set("Tilt");
        // The throttle of the case before is still in force here. For Buttons + Manual both boxes
        // are ticked under Tilt + Auto, and the inverted controls must then last through the
        // changes to Manual and Buttons.
        settings_->cbDetachBrakes->Set(true);
        settings_->cbInvertControls->Set(true);
        settings_->comboThrottle->Set(c.throttle);
        // Steering comes last, so its handler has to judge the new scheme against a throttle
        // already chosen: Auto is picked under Tilt and takes its full effect once Buttons
        // follows.
        settings_->comboSteering->Set(c.steering);
        EXPECT_EQ(ControllerStates.detachBrakes, c.detach);
        EXPECT_EQ(ControllerStates.invertControls, c.invert);
        EXPECT_EQ(settings_->cbDetachBrakes->value(), c.detach);
        EXPECT_EQ(settings_->cbInvertControls->value(), c.invert);
        EXPECT_EQ(Enabled(settings_->cbDetachBrakesBtn), c.detachOpen);
        EXPECT_EQ(Enabled(settings_->btnCalibrateBtn), c.calibrateOpen);
        EXPECT_EQ(Enabled(settings_->sldSensitivityBtn), c.sensitivityOpen);
        EXPECT_EQ(Enabled(settings_->cbInvertControlsBtn), c.invertOpen);
        // The preview shows what the ride would.
        const ControllerLayout layout = CurrentControllerLayout();
        // The layout is worked out from the settings just made, and each object must be active
        // exactly when its group is; a group without objects adds no check.
        for (int g = 0; g < kControllerGroupCount; ++g)
            for (auto& object : settings_->controllerGUIManager->List(static_cast<ControllerGroup>(g)))
                EXPECT_EQ(object->activeSelf(), layout[g]) << "group " << g;
    }
}

TEST_F(MenuSettings, BelowHighQualityTheWeatherIsOffAndLocked) {
    Start();
    settings_->comboGraphics->Set("High");
    EXPECT_TRUE(Globals.showWeatherEffects);
    EXPECT_TRUE(Enabled(settings_->cbWeatherEffectsBtn));
    // With the weather off going into Medium, the first return to High must switch it on, not
    // merely keep it. Low and Ultra then start with it on and must switch it off.
    settings_->cbWeatherEffects->Set(false);
    EXPECT_FALSE(Globals.showWeatherEffects);
    for (const char* lower : {"Medium", "Low", "Ultra"}) {
        SCOPED_TRACE(lower);
        settings_->comboGraphics->Set(lower);
        EXPECT_FALSE(Globals.showWeatherEffects);
        EXPECT_FALSE(settings_->cbWeatherEffects->value());
        EXPECT_FALSE(Enabled(settings_->cbWeatherEffectsBtn));
        settings_->comboGraphics->Set("High");
        EXPECT_TRUE(Globals.showWeatherEffects);  // High brings the weather back
        EXPECT_TRUE(settings_->cbWeatherEffects->value());
    }
    // Ultra ends up stored as Low, which is why it stands among the lower names in the loop above.
    settings_->comboGraphics->Set("Ultra");
    EXPECT_EQ(Globals.graphicsQuality, GraphicsQuality::Low);
}

TEST_F(MenuSettings, CalibrationTakesAtMostHalfAGAndShowsItsResultForAboutASecondAndAHalf) {
    Start();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.8 and -2 are cut to the nearest limit, and 0.2 passes unchanged. NaN fails every ordered
    // comparison, so bounds alone would not catch it; it must give 0, and coming after 0.2 it
    // shows that a new value was stored.
    const std::pair<float, float> readings[] = {{0.8f, 0.5f}, {-2.0f, -0.5f}, {0.2f, 0.2f}, {nan, 0.0f}};
    for (auto [reading, stored] : readings) {
        SCOPED_TRACE(reading);
        engine::Input::FeedAcceleration({reading, 0, -1});
        MenuGlobals.UnblockButtons();
        settings_->OnCalibrationCalibrateClicked();
        EXPECT_FLOAT_EQ(ControllerStates.calibrationOffset, stored);
        EXPECT_TRUE(settings_->lblCalibrationSuccess->activeSelf());
        EXPECT_FALSE(settings_->lblCalibrationDescription->activeSelf());
        // 1.3 s is 78 frames and the 0.2 s below adds 12, so the success text must go between
        // frame 78 and frame 90, with the description back in its place.
        StepSeconds(1.3f);
        EXPECT_TRUE(settings_->lblCalibrationSuccess->activeSelf());
        StepSeconds(0.2f);
        EXPECT_FALSE(settings_->lblCalibrationSuccess->activeSelf());
        EXPECT_TRUE(settings_->lblCalibrationDescription->activeSelf());
    }
    // A finite reading replaces the NaN fed last before the reset is pressed.
    engine::Input::FeedAcceleration({0, 0, -1});
    MenuGlobals.UnblockButtons();
    settings_->OnCalibrationResetClicked();
    EXPECT_EQ(ControllerStates.calibrationOffset, 0);
    EXPECT_TRUE(settings_->lblCalibrationReset->activeSelf());
}

TEST_F(MenuSettings, ResetRestoresTheControlDefaultsAndKeepsTheCalibration) {
    Start();
    // By the table in the first test, Handlebar switches the detached brakes off and locks them,
    // so the checks for true below need the reset to turn them on and open the button again.
    settings_->comboSteering->Set("Handlebar");
    settings_->comboThrottle->Set("Auto");
    settings_->comboGear->Set("Manual");
    settings_->sldSensitivity->SetValue(0.9f);
    // Written straight to the holder, as a value inside the half-g limit that differs from 0; a
    // reset that cleared the calibration would show.
    ControllerStates.calibrationOffset = 0.3f;
    MenuGlobals.UnblockButtons();
    settings_->OnResetToDefaultsButtonClicked();
    EXPECT_EQ(ControllerStates.steeringType, SteeringType::Tilt);
    EXPECT_EQ(ControllerStates.throttleType, ThrottleType::Manual);
    EXPECT_EQ(ControllerStates.gearType, GearType::Auto);
    EXPECT_TRUE(ControllerStates.detachBrakes);
    EXPECT_FALSE(ControllerStates.invertControls);
    EXPECT_FLOAT_EQ(ControllerStates.sensitivity, 0.5f);
    EXPECT_FLOAT_EQ(ControllerStates.calibrationOffset, 0.3f);
    // The popup and the checkbox are read as well, since the reset has to move the widgets along
    // with the stored values.
    EXPECT_EQ(settings_->comboSteering->value(), "Tilt");
    EXPECT_TRUE(settings_->cbDetachBrakes->value());
    EXPECT_TRUE(Enabled(settings_->cbDetachBrakesBtn));
}

TEST_F(MenuSettings, SavedSettingsThatBreakARuleAreMendedAsTheMenuLoads) {
    // Detached brakes and inverted controls beside Buttons with the automatic throttle, and the
    // weather on at Medium, as a damaged or older profile may hold them.
    Start([] {
        // These go straight into the holders, past the widgets whose handlers keep the rules.
        // Buttons with Auto allows neither flag, so one pair tests both.
        ControllerStates.steeringType = SteeringType::Buttons;
        ControllerStates.throttleType = ThrottleType::Auto;
        ControllerStates.detachBrakes = true;
        ControllerStates.invertControls = true;
        Globals.graphicsQuality = GraphicsQuality::Medium;
        Globals.showWeatherEffects = true;
    });
    // No control has been touched since the start, so the mending has to come from the load
    // itself.
    EXPECT_FALSE(ControllerStates.detachBrakes);
    EXPECT_FALSE(ControllerStates.invertControls);
    EXPECT_FALSE(Globals.showWeatherEffects);
    EXPECT_FALSE(settings_->cbDetachBrakes->value());
    EXPECT_FALSE(settings_->cbInvertControls->value());
    EXPECT_FALSE(Enabled(settings_->cbDetachBrakesBtn));
}

TEST_F(MenuSettings, ThePopupCaptionsFollowEveryChange) {
    Start();
    // Expected captions go through the same language lookup as the menu's texts, so the check
    // doesn't depend on the language in use.
    const struct {
        engine::Handle<engine::PopupList> list;
        engine::Handle<engine::Label> caption;
        const char* item;
    } cases[] = {
        {settings_->comboSteering, settings_->lblComboSteering, "Gamepad"},
        {settings_->comboThrottle, settings_->lblComboThrottle, "Auto"},
        {settings_->comboGear, settings_->lblComboGear, "Manual"},
        {settings_->comboGraphics, settings_->lblComboGraphics, "Low"},
        {settings_->comboSpeedUnit, settings_->lblComboSpeedUnit, "Mph"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        c.list->Set(c.item);
        EXPECT_EQ(c.caption->text, LanguageHelper::GetTextFromKey(c.item));
    }
    // Reset moves the controls' captions back too.
    MenuGlobals.UnblockButtons();
    settings_->OnResetToDefaultsButtonClicked();
    // The loop left Gamepad and Auto chosen, so these captions can appear only if the reset
    // refreshed them.
    EXPECT_EQ(settings_->lblComboSteering->text, LanguageHelper::GetTextFromKey("Tilt"));
    EXPECT_EQ(settings_->lblComboThrottle->text, LanguageHelper::GetTextFromKey("Manual"));
}

TEST_F(MenuSettings, EachCloseSavesItsGroup) {
    Start();
    struct Case {
        const char* panel;
        // The steps run in this order. Scramble overwrites the value in memory after the close, so
        // only what was saved can satisfy the check after the load.
        std::function<void()> open, change, close, scramble, load, check;
    };
    // A local copy, so that the lambdas can capture the pointer by value; those that need the hub
    // capture this instead.
    MenuSettingsManager* m = settings_;
    // The hub opens and closes the main panel, the settings manager the other three. Controls and
    // calibration share one load function, so their cases differ in the field they scramble.
    const Case cases[] = {
        {"advanced", [m] { m->OnSettingsAdvancedButtonClicked(); }, [m] { m->comboSpeedUnit->Set("Mph"); },
         [m] { m->OnAdvancedPanelCloseButtonClicked(); }, [] { Globals.speedUnit = SpeedUnit::Kmh; },
         [] { SaveManager::LoadSettings(); }, [] { EXPECT_EQ(Globals.speedUnit, SpeedUnit::Mph); }},
        {"controls", [m] { m->OnSettingsControlsButtonClicked(); }, [m] { m->comboGear->Set("Manual"); },
         [m] { m->OnControlsPanelCloseButtonClicked(); }, [] { ControllerStates.gearType = GearType::Auto; },
         [] { SaveManager::LoadControllerStates(); },
         [] { EXPECT_EQ(ControllerStates.gearType, GearType::Manual); }},
        {"calibration", [m] { m->OnCalibrateButtonClicked(); },
         [m] {
             // 0.25 lies within the half-g limit and is therefore stored uncut.
             engine::Input::FeedAcceleration({0.25f, 0, -1});
             m->OnCalibrationCalibrateClicked();
         },
         [m] { m->OnCalibrationPanelCloseButtonClicked(); }, [] { ControllerStates.calibrationOffset = 0; },
         [] { SaveManager::LoadControllerStates(); },
         [] { EXPECT_FLOAT_EQ(ControllerStates.calibrationOffset, 0.25f); }},
        {"main", [this] { hub_->OnMainSettingsButtonClicked(); }, [m] { m->sldMusic->SetValue(0.25f); },
         [this] { hub_->OnSettingsCloseButtonClicked(); },
         [] { AudioManager::Instance()->SetMusicVolume(1); }, [] { SaveManager::LoadSettings(); },
         [] { EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), 0.25f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Ready();
        c.open();
        Ready();
        c.change();
        Ready();
        // No frame is stepped between the close and the load, so the save must be finished when
        // the close handler returns.
        c.close();
        c.scramble();
        c.load();
        c.check();
    }
    // Input is fed through a static call and not through the fixture, so the 0.25 of the
    // calibration case is replaced before the test ends.
    engine::Input::FeedAcceleration({0, 0, -1});
}
