// The script verbs that look at and touch widgets by object name, played through a whole game
// session on a small scene: a score label, a disabled button, a hidden pause panel, two pedals
// that remember whether a finger is on them, a pop-up list and a component exposing its fields.
#include <gtest/gtest.h>

#include "core/StateProbeFields.h"
#include "e2e/ScriptFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PopupList.h"
#include "scenes/SceneKit.h"

using testing_support::RunScript;

namespace {

// Keeps the argument of the last OnPress, so a press with no release yet leaves `pressed` true,
// and a probe taken between hold and let can see the finger. Both pedals of the scene report under
// the one name Pedal.pressed, so the tests tell them apart through Dashboard and read that field
// only once both are let go.
class Pedal : public engine::Component, public engine::PointerHandler, public ProbedComponent {
  public:
    bool pressed = false;
    void OnPress(bool down, const engine::PointerEvent&) override { pressed = down; }
    PROBE_FIELDS(pressed)
};

// Turns what the handles point at into plain fields that a script can probe or expect. The fields
// hold the state of the last Update, so a script has to leave time for a frame between touching a
// widget and reading the result here.
class Dashboard : public engine::Component, public ProbedComponent {
  public:
    bool gasPressed = false, brakePressed = false;
    // 123.25 has an exact binary form, which is why the row with a tolerance of 0 can hold and why
    // the messages print it without stray digits.
    float curSpeed = 123.25f;
    std::string language;
    engine::Handle<Pedal> gas, brake;
    engine::Handle<engine::PopupList> languages;
    // Each handle is tested before it is followed: an empty one reads as not pressed, or as an
    // empty language.
    void Update() override {
        gasPressed = gas.Get() && gas.Get()->pressed;
        brakePressed = brake.Get() && brake.Get()->pressed;
        language = languages.Get() ? languages.Get()->value() : "";
    }
    PROBE_FIELDS(gasPressed, brakePressed, curSpeed, language)
};

Pedal* AddPedal(engine::GameObject& ui, const char* name, engine::Vec2 at) {
    auto* sprite = scenekit::AddSprite(ui, name, "", {120, 120}, at);
    sprite->catchesTouches = true;
    return sprite->gameObject().AddComponent<Pedal>();
}

void BuildVerbScene(engine::Scene& scene) {
    engine::GameObject* ui = scenekit::AddUiRoot(scene);
    scenekit::AddLabel(*ui, "LblScore", "1,200", 30, {0, 250});
    auto* play = scenekit::AddSprite(*ui, "BtnPlay", "", {200, 80}, {0, 150});
    play->catchesTouches = true;
    // The sprite itself stays enabled and only the button is switched off, so the rows on BtnPlay
    // prove that the button's flag is the one being read.
    play->gameObject().AddComponent<engine::Button>()->SetIsEnabled(false);
    engine::GameObject* pause = ui->AddChild("PanelPause");
    scenekit::AddLabel(*pause, "LblPaused", "Paused", 30, {0, 0});
    // Only the panel is switched off, never its label, so LblPaused can be inactive through its
    // parent alone.
    pause->SetActive(false);

    auto* dash = scene.CreateObject("Dashboard")->AddComponent<Dashboard>();
    dash->gas = AddPedal(*ui, "BtnGas", {450, -220});
    dash->brake = AddPedal(*ui, "BtnBrake", {-450, -220});
    auto* listSprite = scenekit::AddSprite(*ui, "PopupLanguage", "", {200, 50}, {-300, 200});
    auto* list = listSprite->gameObject().AddComponent<engine::PopupList>();
    list->items = {"English", "Chinese", "German"};
    // The starting choice is what the Dashboard.language rows read, and it differs from both items
    // chosen later, so each choose has to make a real change.
    list->Set("English");
    dash->languages = list;
}

testing_support::ScriptRun RunOnVerbScene(const std::string& script) {
    return RunScript(script, {}, 30, false, BuildVerbScene);
}

}  // namespace

TEST(ScriptVerbs, ExpectationsOnWidgetsPassOrNameWhatDiffered) {
    struct Case {
        const char* line;
        const char* failure;  // "" when the expectation holds
    };
    // Text is compared by character, so 1200 does not match 1,200. A tolerance is compared with
    // the distance: 123.25 is 0.25 from 123, inside 0.5, but 0.75 from 124, outside it. Both
    // spellings of plus-minus are used.
    const Case cases[] = {
        // clang-format off
        {"expect text LblScore = 1,200", ""},
        {"expect text LblScore = 1200", "expected the text of LblScore to be '1200', got '1,200'"},
        {"expect text LblPaused = Paused", ""},  // a hidden label still has its text
        {"expect text BtnPlay = Play", "no label on an object named 'BtnPlay'"},
        {"expect active PanelPause = false", ""},
        {"expect active LblPaused = false", ""},  // inactive through its parent
        {"expect active LblScore = false", "expected LblScore active = false, got true"},
        {"expect active Nothing = true", "no object named 'Nothing'"},
        {"expect enabled BtnPlay = false", ""},
        {"expect enabled BtnPlay = true", "expected BtnPlay enabled = true, got false"},
        {"expect enabled LblScore = true", ""},  // no button: the widget's own flag
        {"expect Dashboard.curSpeed ~ 123 ± 0.5", ""},
        {"expect Dashboard.curSpeed ~ 124 +- 0.5", "expected Dashboard.curSpeed within 0.5 of 124, got 123.25"},
        {"expect Dashboard.curSpeed ~ 123.25 ± 0", ""},
        {"expect Dashboard.language ~ 1 ± 1", "Dashboard.language is not a number: English"},
        {"expect Dashboard.nothing ~ 1 ± 1", "no state field named Dashboard.nothing"},
        {"expect Dashboard.language = English", ""},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto run = RunOnVerbScene(std::string("0.1 ") + c.line + "\n");
        // Checked first because a line that did not parse says nothing about the expectation,
        // least of all in a row where no failure is expected.
        ASSERT_EQ(run.parseError, "");
        // An empty text has its terminator at index 0, so it is compared as it is; other texts get
        // the prefix. Each script is one line long, so the number is 1.
        EXPECT_EQ(run.failure, c.failure[0] ? std::string("script line 1: ") + c.failure : "");
    }
}

TEST(ScriptVerbs, HeldPedalsStayPressedTogetherUntilLet) {
    auto run = RunOnVerbScene(R"(
0.1 hold BtnGas
0.2 hold BtnBrake
0.5 probe
0.6 let BtnGas
0.7 probe
0.8 let BtnBrake
0.9 probe
)");
    ASSERT_EQ(run.failure, "");
    // Stops the test here if a probe is missing, since the indexing below would run past the end.
    ASSERT_EQ(run.probes.size(), 3u);
    EXPECT_EQ(run.probes[0].at("Dashboard.gasPressed"), "true");
    EXPECT_EQ(run.probes[0].at("Dashboard.brakePressed"), "true");
    // Letting the gas go must leave the brake down: the two holds are separate touches, not one
    // shared finger.
    EXPECT_EQ(run.probes[1].at("Dashboard.gasPressed"), "false");
    EXPECT_EQ(run.probes[1].at("Dashboard.brakePressed"), "true");
    EXPECT_EQ(run.probes[2].at("Dashboard.brakePressed"), "false");
    EXPECT_EQ(run.probes[2].at("Pedal.pressed"), "false");
}

TEST(ScriptVerbs, HoldAndLetMistakesFailTheScript) {
    EXPECT_EQ(RunOnVerbScene("0.1 let BtnGas\n").failure, "script line 1: 'BtnGas' is not held");
    EXPECT_EQ(RunOnVerbScene("0.1 hold BtnGas\n0.2 hold BtnGas\n").failure,
              "script line 2: 'BtnGas' is held already");
    // The panel is inactive and was given no widget of its own, only a child label.
    EXPECT_EQ(RunOnVerbScene("0.1 hold PanelPause\n").failure,
              "script line 1: no active widget on an object named 'PanelPause'");
}

TEST(ScriptVerbs, ChooseOpensTheListAndTapsTheItem) {
    // The second choose starts from a list that has been used once, so it also shows that the list
    // can be opened again. The gaps in time let the choice reach the list's value and then
    // Dashboard's Update before it is read.
    auto run = RunOnVerbScene(R"(
0.1 choose PopupLanguage German
0.5 expect Dashboard.language = German
0.6 choose PopupLanguage Chinese
1.0 probe
)");
    ASSERT_EQ(run.failure, "");
    ASSERT_EQ(run.probes.size(), 1u);
    EXPECT_EQ(run.lastProbe().at("Dashboard.language"), "Chinese");

    EXPECT_EQ(RunOnVerbScene("0.1 choose PopupLanguage Klingon\n").failure,
              "script line 1: 'PopupLanguage' has no item Klingon (items: English, Chinese, German)");
    // The label's object exists and is active, so the message is about the missing list and not
    // about a missing object.
    EXPECT_EQ(RunOnVerbScene("0.1 choose LblScore English\n").failure,
              "script line 1: no active pop-up list on an object named 'LblScore'");
}
