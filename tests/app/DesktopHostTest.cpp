/*
 * Drives the desktop host through the calls the game itself makes, such as ADManager::ShowVideo,
 * and checks what comes back: reward messages, opened pages, log lines, sign-in answers and a
 * network state. Most tests hand command-line arguments to Start, which parses them into settings,
 * installs a host built from these and creates the object that hears the rewards. Videos and
 * sign-ins are answered later, so a test asks first, then runs the fixture's frames, then looks.
 * The last test needs no engine and checks the parsing of the host settings alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/CommandLine.h"
#include "app/DesktopHost.h"
#include "core/ADManager.h"
#include "core/EmailManager.h"
#include "core/MoreGameManager.h"
#include "core/PolicyManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"
#include "support/TestHosts.h"

using namespace engine;

namespace {
// Stands in for the menu's hub until the menu exists: records every reward the host calls.
class StubMenuManager : public Component {
  public:
    // One entry for each message in order of arrival, so a reward sent twice shows as two entries.
    std::vector<std::string> rewards;
    // Listens for every reward in the host's own table, so a new row there is heard without a
    // change here. Each handler keeps its own copy of the reward in name, as it runs long after
    // the loop has ended.
    StubMenuManager() {
        for (const auto& [video, reward] : DesktopHost::VideoRewards())
            RegisterMessage(reward, [this, name = reward](const std::string&) { rewards.push_back(name); });
    }
};

// Overrides just OpenChecked, which a refused address never reaches: in the page button test the
// file: address is missing from opened. No browser is started.
class RecordingUrlOpener : public UrlOpener {
  public:
    std::vector<std::string> opened;

  protected:
    bool OpenChecked(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// Uses EXPECT because ASSERT needs a function returning void. A bad argument therefore fails the
// test, but the test still runs on with the settings parsed so far.
DesktopHostSettings SettingsFrom(const std::vector<std::string>& args) {
    const CommandLine cl = CommandLine::Parse(args);
    EXPECT_EQ(cl.error, "");
    return cl.host;
}

// Members are destroyed from the last to the first: installed goes before the host it points to,
// the host before the urls it was given, and the engine last. Keep this order when adding a
// member.
struct DesktopHostTest : ::testing::Test {
    testing_support::EngineFixture fx;
    RecordingUrlOpener urls;
    std::unique_ptr<DesktopHost> host;
    std::unique_ptr<InstalledHost> installed;
    StubMenuManager* menu = nullptr;

    // May be called again within a test. The old InstalledHost is dropped first, since assigning
    // host destroys the host it was made from. The old menu object is not removed here: a test
    // that starts again destroys it, or two objects would be named MenuManager.
    void Start(const std::vector<std::string>& args) {
        installed.reset();
        host = std::make_unique<DesktopHost>(SettingsFrom(args), urls);
        installed = std::make_unique<InstalledHost>(host.get());
        menu = CreateObject("MenuManager")->AddComponent<StubMenuManager>();
    }
    // The flag is static and outlives the fixture, so the exit test would otherwise leave it set
    // for the tests after it.
    void TearDown() override { Application::quitRequested = false; }
};
}  // namespace

// A video lasts three seconds: no reward at 2.9, the reward by 3.1. At a time scale of 1e-7 those
// 3.1 seconds are only 0.00000031 of scaled time, so the second round passes only if the video is
// timed by unscaled time.
TEST_F(DesktopHostTest, ACompletedCashVideoGivesCashOnTheMenuOnceTheAdEndsEvenWhilePaused) {
    for (const float timeScale : {1.0f, 1e-7f}) {
        Start({"--headless", "--host", "videos=complete"});
        Time::timeScale = timeScale;
        ADManager::ShowVideo("CashAD", "MenuManager", "GiftCash");
        ASSERT_TRUE(host->isVideoPlaying());
        fx.RunSeconds(2.9);
        EXPECT_TRUE(menu->rewards.empty()) << "time scale " << timeScale;
        fx.RunSeconds(0.2);
        EXPECT_EQ(menu->rewards, std::vector<std::string>{"GiftCash"}) << "time scale " << timeScale;
        EXPECT_FALSE(host->isVideoPlaying());
        // Runs well past the end to show that the reward comes once and is not repeated.
        fx.RunSeconds(5);
        EXPECT_EQ(menu->rewards.size(), 1u);
        // The finished round's menu has to go before Start creates the next object of the same
        // name.
        Destroy(&menu->gameObject());
        fx.Step();
    }
}

TEST_F(DesktopHostTest, EachVideoEndsWithItsOwnRewardCallback) {
    Start({"--host", "videos=complete"});
    for (const auto& [video, reward] : DesktopHost::VideoRewards()) {
        menu->rewards.clear();
        ADManager::ShowVideo(video, "MenuManager", reward);
        // Longer than one video, because a request made while another still plays would be ignored
        // and the next round would get no reward.
        fx.RunSeconds(3.5);
        EXPECT_EQ(menu->rewards, std::vector<std::string>{reward}) << video;
    }
    // Fixes the size of the table too; with an empty one the loop above would pass without
    // checking anything.
    EXPECT_EQ(DesktopHost::VideoRewards().size(), 7u);
}

// The second request comes at 1 second and the run ends at 7. Had it replaced the first, GiftGold
// would arrive at about 4 seconds; had it waited its turn, at about 6. Either would show in the
// list.
TEST_F(DesktopHostTest, AVideoAskedForDuringAnotherIsIgnored) {
    Start({});
    ADManager::ShowVideo("CashAD", "MenuManager", "GiftCash");
    fx.RunSeconds(1);
    ADManager::ShowVideo("GoldAD", "MenuManager", "GiftGold");
    fx.RunSeconds(6);
    EXPECT_EQ(menu->rewards, std::vector<std::string>{"GiftCash"});
}

TEST_F(DesktopHostTest, WithVideosNeverNoRewardEverArrives) {
    Start({"--host", "videos=never"});
    // Created before the request, so that the line logged during the call is captured.
    LogCapture log;
    ADManager::ShowVideo("GoldAD", "MenuManager", "GiftGold");
    EXPECT_FALSE(host->isVideoPlaying());
    // More than three times the length of a video, so a late reward would be noticed.
    fx.RunSeconds(10);
    EXPECT_TRUE(menu->rewards.empty());
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "host: no video for GoldAD"),
              log.Lines().end());
}

// The email setting holds just the name before the @; the label shows it with a lead text and the
// mail domain added.
TEST_F(DesktopHostTest, TheVisibilityRequestsAreAnsweredFromTheSettings) {
    Start({"--host", "email=kefu", "--host", "moregame=1"});
    GameObject* line = CreateObject("EmailLine");
    Label* address = line->AddChild("Text")->AddComponent<Label>();
    line->AddComponent<EmailManager>()->EmailNum = address;
    GameObject* more = CreateObject("MoreGames");
    more->AddComponent<MoreGameManager>();
    GameObject* policy = CreateObject("Policy");
    policy->AddComponent<PolicyManager>();  // policy left at its default: hidden
    // The components get their answers from the host by the end of this frame, so visibility is
    // checked after it.
    fx.Step();
    EXPECT_EQ(address->text, "客服邮箱：kefu@lanesplit.com");
    EXPECT_TRUE(more->activeSelf());
    EXPECT_FALSE(policy->activeSelf());
}

// EmailNum is left unset here, so hiding the line has to work without a label to write to.
TEST_F(DesktopHostTest, ByDefaultTheMailLineAndBothPageButtonsAreHidden) {
    Start({});
    GameObject* line = CreateObject("EmailLine");
    line->AddComponent<EmailManager>();
    GameObject* more = CreateObject("MoreGames");
    more->AddComponent<MoreGameManager>();
    GameObject* policy = CreateObject("Policy");
    policy->AddComponent<PolicyManager>();
    fx.Step();
    for (GameObject* o : {line, more, policy}) EXPECT_FALSE(o->activeSelf()) << o->name;
}

// Both buttons are switched on, so the two differ only in their address: the https page is opened,
// the file: one is refused and logged.
TEST_F(DesktopHostTest, ThePageButtonsOpenOnlyTheirConfiguredHttpsPages) {
    Start({"--host", "moregame=1", "--host", "moregame-url=https://example.com/games", "--host", "policy=1",
           "--host", "policy-url=file:///etc/passwd"});
    GameObject* more = CreateObject("MoreGames");
    more->AddComponent<MoreGameManager>();
    GameObject* policy = CreateObject("Policy");
    policy->AddComponent<PolicyManager>();
    fx.Step();
    LogCapture log;
    // The test adds no Button itself: MoreGameManager has to have provided one by now, or this
    // call has nothing to click.
    more->GetComponent<Button>()->Click();
    policy->GetComponent<Button>()->Click();
    EXPECT_EQ(urls.opened, std::vector<std::string>{"https://example.com/games"});
    // One line must hold both the address and the word refused; the rest of its wording is free.
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& l) {
        return l.find("file:///etc/passwd") != std::string::npos && l.find("refused") != std::string::npos;
    }));
}

TEST_F(DesktopHostTest, ExitQuitsAndTheNativeAdsShowNothing) {
    Start({});
    LogCapture log;
    ADManager::ShowYS();
    ADManager::ShowNext();
    fx.Step();
    // Checked before ExitGame, so that the quit seen below can come from that call alone.
    EXPECT_FALSE(Application::quitRequested);
    ADManager::ExitGame();
    EXPECT_TRUE(Application::quitRequested);
    for (const char* line : {"host: ShowYS", "host: ShowNext", "host: Exit"})
        EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), line), log.Lines().end()) << line;
}

// Covers an unknown name, a known one with too many arguments and a known one with too few. The
// host throws for each, while the bridge's ShowAD lets nothing out, so game code calling it needs
// no handler.
TEST_F(DesktopHostTest, AnUnknownMethodOrArgumentListFailsLikeAPhonesHostAndTheBridgeSwallowsIt) {
    Start({});
    EXPECT_THROW(host->Call("Vibrate"), std::invalid_argument);
    EXPECT_THROW(host->Call("ShowYS", "a", "b", "c"), std::invalid_argument);
    EXPECT_THROW(host->Call("SetEmail"), std::invalid_argument);
    EXPECT_NO_THROW(ADManager::ShowAD("Vibrate"));
}

namespace {
// Records the sign-in answers that arrive on its object.
class SignInListener : public Component {
  public:
    std::vector<std::string> answers;
    // Writes name and value as one text, so a single comparison covers both; an empty value reads
    // OnGPGSAuthSuccess(). The captured pointer stays valid because it points to a string literal.
    SignInListener() {
        for (const char* method : {"OnGPGSAuthSuccess", "OnGPGSAuthFail"})
            RegisterMessage(method, [this, method](const std::string& value) {
                answers.push_back(std::string(method) + "(" + value + ")");
            });
    }
};
}  // namespace

TEST_F(DesktopHostTest, ASignInIsAnsweredOnTheNextFrameAndFailsUnlessServicesAreOk) {
    struct Case {
        std::vector<std::string> args;
        std::string answer;
    };
    const Case cases[] = {
        {{}, "OnGPGSAuthFail(not available on this desktop)"},
        {{"--host", "services=unavailable"}, "OnGPGSAuthFail(not available on this desktop)"},
        {{"--host", "services=ok"}, "OnGPGSAuthSuccess()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Start(c.args);
        auto* listener = CreateObject("SignInListener")->AddComponent<SignInListener>();
        host->SignIn("SignInListener");
        // The answer must not arrive inside SignIn itself: a caller can finish its own work first.
        EXPECT_TRUE(listener->answers.empty());
        fx.Step();
        EXPECT_EQ(listener->answers, std::vector<std::string>{c.answer});
        host->SignOut();
        fx.Step();
        // Still one answer: signing out sends none.
        EXPECT_EQ(listener->answers.size(), 1u);
        Destroy(&listener->gameObject());
        Destroy(&menu->gameObject());
        fx.Step();
    }
}

TEST_F(DesktopHostTest, TheNetworkIsReachableUnlessSetOff) {
    for (const auto& [args, reachable] : std::vector<std::pair<std::vector<std::string>, bool>>{
             {{}, true}, {{"--host", "network=on"}, true}, {{"--host", "network=off"}, false}}) {
        Start(args);
        NetworkReachability::SetCurrent(host.get());
        EXPECT_EQ(NetworkReachability::IsInternetReachable(), reachable);
        // Withdrawn before the next Start destroys this host, or the static pointer would be left
        // pointing to a dead object.
        NetworkReachability::SetCurrent(nullptr);
        EXPECT_FALSE(NetworkReachability::IsInternetReachable()) << "nothing installed";
        Destroy(&menu->gameObject());
        fx.Step();
    }
}

// Each key has its own list of values: on is accepted for network but not for cloud. A missing
// value, an unknown key and a bare --host are errors as well.
TEST(DesktopHostCommandLine, HostSettingsAreCheckedWhenRead) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    const Case cases[] = {
        {{"--host", "videos=never"}, true},
        {{"--host", "videos=sometimes"}, false},
        {{"--host", "videos"}, false},
        {{"--host", "colour=red"}, false},
        {{"--host"}, false},
        {{"--host", "cloud=local"}, true},
        {{"--host", "cloud=on"}, false},
        {{"--host", "network=off"}, true},
        {{"--host", "network=0"}, false},
        {{"--host", "services=ok"}, true},
        {{"--host", "services=unavailable"}, true},
        {{"--host", "services=yes"}, false},
    };
    for (const auto& c : cases) {
        const CommandLine cl = CommandLine::Parse(c.args);
        EXPECT_EQ(cl.error.empty(), c.ok) << c.args.back() << ": " << cl.error;
    }
    EXPECT_EQ(CommandLine::Parse({"--host", "videos=never"}).host.videos, DesktopHostSettings::Videos::Never);
    EXPECT_EQ(CommandLine::Parse({}).host.videos, DesktopHostSettings::Videos::Complete);
    // No saved-games service unless asked for: the edition's panel never opens.
    EXPECT_EQ(CommandLine::Parse({}).host.cloud, DesktopHostSettings::Cloud::Off);
    EXPECT_EQ(CommandLine::Parse({"--host", "cloud=local"}).host.cloud, DesktopHostSettings::Cloud::Local);
}
