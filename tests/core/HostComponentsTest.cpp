/*
 * Checks the scene objects that ask the host a question when shown and change when its answer
 * arrives: the mail line and the two link buttons. A request carries the object's name and a
 * callback name, and the tests play the host's answer by sending a message to that name. A
 * recording host notes what was asked, while one test swaps in no host and a throwing one to show
 * that the scene then stays unchanged. Rounds that reuse an object name destroy the old object and
 * step the engine first, since messages find their target by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/EmailManager.h"
#include "core/MoreGameManager.h"
#include "core/PolicyManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"
#include "support/TestHosts.h"

using namespace engine;

namespace {
bool Logged(const LogCapture& log, const std::string& line) {
    // Both iterators must belong to one vector, so this relies on Lines() returning a reference.
    return std::find(log.Lines().begin(), log.Lines().end(), line) != log.Lines().end();
}

struct HostComponentsTest : ::testing::Test {
    testing_support::EngineFixture fx;
    // Members are built in this order and destroyed in reverse, so the host exists before it is
    // installed and is still there when the installation ends.
    RecordingHost host;
    InstalledHost installed{&host};

    // The mail line as a scene lays it out: a switched-on button with the address label inside.
    EmailManager* MakeMailLine() {
        GameObject* line = CreateObject("EmailLine");
        line->AddComponent<Button>();
        Label* label = line->AddChild("Text")->AddComponent<Label>();
        label->text = "scene text";
        auto* manager = line->AddComponent<EmailManager>();
        // The label is set after the component is added, and so after the request has gone out; it
        // must be in place before an answer is delivered.
        manager->EmailNum = label;
        return manager;
    }
};
}  // namespace

TEST_F(HostComponentsTest, TheMailLineAsksTheHostWhenShownAndIsNotClickable) {
    EmailManager* mail = MakeMailLine();
    // No engine step has run, so the request must go out while the component is being added.
    EXPECT_EQ(host.calls, (std::vector<HostCall>{{"SetEmail", {"EmailLine", "setEmail", "-1"}}}));
    // Only the button component is switched off; the object itself stays active and visible.
    EXPECT_FALSE(mail->gameObject().GetComponent<Button>()->enabled());
}

TEST_F(HostComponentsTest, TheHostsAnswerHidesTheMailLineOrShowsTheAddress) {
    struct Case {
        std::string answer;
        bool visible;
        std::string text;
    };
    // Only "-1" hides the line, and it leaves the label text alone. An empty answer is not a
    // refusal: it is joined to the fixed ending like any other name.
    const Case cases[] = {
        {"-1", false, "scene text"},
        {"kefu", true, "客服邮箱：kefu@lanesplit.com"},
        {"", true, "客服邮箱：@lanesplit.com"},
    };
    for (const auto& c : cases) {
        EmailManager* mail = MakeMailLine();
        // Opened after the line is built, so only output caused by the answer is captured.
        LogCapture log;
        SendMessage("EmailLine", "setEmail", c.answer);
        fx.Step();
        EXPECT_EQ(mail->gameObject().activeSelf(), c.visible) << c.answer;
        EXPECT_EQ(mail->EmailNum->text, c.text) << c.answer;
        EXPECT_EQ(Logged(log, "EmailLine隐藏"), !c.visible) << c.answer;
        Destroy(&mail->gameObject());
        fx.Step();
    }
}

TEST_F(HostComponentsTest, TheEditorSetupTakesTheFirstLabelAmongTheChildren) {
    GameObject* line = CreateObject("EmailLine");
    // This child has no label and comes first, so the search has to pass over it and not just take
    // child number one.
    line->AddChild("Icon");
    Label* first = line->AddChild("Address")->AddComponent<Label>();
    line->AddChild("Other")->AddComponent<Label>();
    LogCapture log;
    auto* mail = line->AddComponent<EmailManager>();
    mail->Reset();
    EXPECT_EQ(mail->EmailNum.Get(), first);
    EXPECT_TRUE(Logged(log, "邮箱检测器已就绪"));
}

namespace {
// One kind of link button with its request, callback, page and log texts. The maker returns the
// common base type, so one loop can test both kinds; its lambdas spell out that return type
// because they would otherwise return the derived pointer and not convert.
struct LinkButtonCase {
    const char* request;
    const char* callback;
    const char* page;
    bool logsClick;  // the more-games click writes "m"
    const char* editorLog;
    HostLinkButton* (*make)(GameObject*);
};

const LinkButtonCase kLinkButtons[] = {
    {"SetMoreGame", "setMoreGame", "MoreGame", true, "更多精彩检测器已就绪",
     [](GameObject* o) -> HostLinkButton* { return o->AddComponent<MoreGameManager>(); }},
    {"SetPolicy", "setPolicy", "Policy", false, "隐私政策检测器已就绪",
     [](GameObject* o) -> HostLinkButton* { return o->AddComponent<PolicyManager>(); }},
};
}  // namespace

TEST_F(HostComponentsTest, EveryShowAsksTheHostButTheClickIsWiredOnce) {
    for (const auto& c : kLinkButtons) {
        // The recording host lives as long as the fixture, so the first row's calls would
        // otherwise be counted in the second.
        host.calls.clear();
        GameObject* object = CreateObject("LinkButton");
        HostLinkButton* link = c.make(object);
        // Creation was the first show and switching off and on is the second, hence two equal
        // requests below.
        object->SetActive(false);
        object->SetActive(true);
        const HostCall request{c.request, {"LinkButton", c.callback, "-1"}};
        EXPECT_EQ(host.calls, (std::vector<HostCall>{request, request})) << c.request;
        EXPECT_TRUE(link->FirstEnable);
        Button* button = object->GetComponent<Button>();
        // The test added no button itself, so the link component must have supplied one. A null
        // pointer would be dereferenced next, so the test stops here instead.
        ASSERT_NE(button, nullptr);
        // Wiring on every show would leave two listeners here, and a single click would then open
        // the page twice.
        EXPECT_EQ(button->onClick.size(), 1u) << c.request;

        LogCapture log;
        button->Click();
        EXPECT_EQ(host.CountOf(c.page), 1) << c.request;
        EXPECT_EQ(log.Lines(), c.logsClick ? std::vector<std::string>{"m"} : std::vector<std::string>{})
            << c.request;
        Destroy(object);
        fx.Step();
    }
}

TEST_F(HostComponentsTest, TheHostsAnswerHidesALinkButtonOnlyForMinusOne) {
    for (const auto& c : kLinkButtons) {
        // An answer with any other text, whether a number or a link, leaves the button visible.
        for (const std::string answer : {"-1", "1", "https://example.com"}) {
            GameObject* object = CreateObject("LinkButton");
            c.make(object);
            LogCapture log;
            SendMessage("LinkButton", c.callback, answer);
            fx.Step();
            EXPECT_EQ(object->activeSelf(), answer != "-1") << c.callback << " " << answer;
            EXPECT_EQ(Logged(log, "LinkButton隐藏"), answer == "-1") << c.callback << " " << answer;
            Destroy(object);
            fx.Step();
        }
    }
}

TEST_F(HostComponentsTest, TheEditorSetupOfTheLinkButtonsLogsReady) {
    for (const auto& c : kLinkButtons) {
        GameObject* object = CreateObject("LinkButton");
        HostLinkButton* link = c.make(object);
        // Opened after the component is added, so the list holds only what Reset writes.
        LogCapture log;
        link->Reset();
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.editorLog});
        Destroy(object);
        fx.Step();
    }
}

TEST_F(HostComponentsTest, WithoutAnAnsweringHostTheSceneStaysAsItWasBuilt) {
    ThrowingHost throwing;
    for (HostActivity* failing :
         {static_cast<HostActivity*>(nullptr), static_cast<HostActivity*>(&throwing)}) {
        // Takes the place of the recording host that the fixture installed.
        HostActivity::SetCurrent(failing);
        EmailManager* mail = MakeMailLine();
        GameObject* more = CreateObject("MoreGames");
        more->AddComponent<MoreGameManager>();
        GameObject* policy = CreateObject("Policy");
        policy->AddComponent<PolicyManager>();
        more->GetComponent<Button>()->Click();
        policy->GetComponent<Button>()->Click();
        // Several frames pass, so a change that came late would also be seen.
        fx.Step(3);
        EXPECT_TRUE(mail->gameObject().activeSelf());
        EXPECT_EQ(mail->EmailNum->text, "scene text");
        EXPECT_TRUE(more->activeSelf());
        EXPECT_TRUE(policy->activeSelf());
        for (GameObject* o : {&mail->gameObject(), more, policy}) Destroy(o);
        fx.Step();
    }
    // The round with no host adds nothing to this counter, so the whole count comes from the
    // throwing round.
    EXPECT_EQ(throwing.attempts, 5);  // three requests and two clicks
}
