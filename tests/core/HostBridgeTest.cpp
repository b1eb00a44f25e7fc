/*
 * Checks the calls that leave the game for the host activity: what ADManager logs, what it sends
 * and what happens when the host is absent or throws. One table of calls serves both a recording
 * host and the failing setups, so the expected log lines are the same in each. A last test loads
 * two scenes to show that an ADManager object outlives the scene that created it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/ADManager.h"
#include "core/CallHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/LogCapture.h"
#include "support/TestHosts.h"

using namespace engine;

namespace {
// One bridge call with its expected effects. The call is stored as a function so that it runs
// inside the test, once the host and the log capture are in place.
struct BridgeCase {
    const char* what;
    std::function<void()> call;
    std::vector<std::string> logLines;
    HostCall sent;
};

const std::vector<BridgeCase>& BridgeCases() {
    // Static, so the table is built on first use and the returned reference stays valid for later
    // callers.
    static const std::vector<BridgeCase> cases = {
        {"ShowYS", [] { ADManager::ShowYS(); }, {"ShowYS", "原生调用成功"}, {"ShowYS", {}}},
        {"ShowNext", [] { ADManager::ShowNext(); }, {"ShowNext", "原生调用成功"}, {"ShowNext", {}}},
        {"ShowVideo",
         [] { ADManager::ShowVideo("CashAD", "MenuManager", "GiftCash"); },
         {"CashAD", "CashAD激励调用成功"},
         {"CashAD", {}}},  // only the video's name reaches the host
        {"ExitGame", [] { ADManager::ExitGame(); }, {"Exit", "退出游戏调用成功"}, {"Exit", {}}},
    };
    return cases;
}
}  // namespace

TEST(HostBridge, EachCallLogsItsLinesAndSendsOnlyTheMethodName) {
    for (const auto& c : BridgeCases()) {
        RecordingHost host;
        // Declared after the host it points to, so it is destroyed first and does not outlive it.
        InstalledHost installed(&host);
        LogCapture log;
        c.call();
        EXPECT_EQ(log.Lines(), c.logLines) << c.what;
        EXPECT_EQ(host.calls, std::vector<HostCall>{c.sent}) << c.what;
    }
}

TEST(HostBridge, WithoutAHostOrWithAFailingOneEveryCallStillLogsAndReturns) {
    ThrowingHost throwing;
    // The casts give both entries the same pointer type; without them the list's element type
    // could not be deduced.
    for (HostActivity* host : {static_cast<HostActivity*>(nullptr), static_cast<HostActivity*>(&throwing)}) {
        InstalledHost installed(host);
        for (const auto& c : BridgeCases()) {
            LogCapture log;
            // The throwing host is shared by all rows and its counter keeps growing, so each call
            // is measured against the count just before it.
            const int attemptsBefore = throwing.attempts;
            EXPECT_NO_THROW(c.call()) << c.what;
            EXPECT_EQ(log.Lines(), c.logLines)
                << c.what << (host ? " with a failing host" : " without a host");
            if (host) {
                EXPECT_EQ(throwing.attempts, attemptsBefore + 1) << c.what;
            }
        }
    }
}

TEST(HostBridge, FailuresOfAnyKindAreSwallowed) {
    struct OddThrowingHost : HostActivity {
        // An int is not a std::exception, so only a catch-all handler can stop it.
        void Invoke(const std::string&, const std::vector<std::string>&) override { throw 42; }
    } odd;
    InstalledHost installed(&odd);
    EXPECT_NO_THROW(CallHost("ShowYS"));
    EXPECT_NO_THROW(CallHost("SetEmail", "EmailLine", "setEmail", "-1"));
}

TEST(HostBridge, AnAdManagerPlacedInASceneSurvivesSceneLoads) {
    testing_support::EngineFixture fx;
    fx.engine().RegisterScene("first",
                              [](Scene& s) { s.CreateObject("ADManager")->AddComponent<ADManager>(); });
    fx.engine().RegisterScene("second", [](Scene&) {});
    // Capturing starts before the scene loads, so that the message written while the object is set
    // up is included.
    LogCapture log;
    fx.engine().LoadScene("first");
    fx.Step(2);
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "不可删除单例广告类生成完毕"), 1);
    // The second scene creates nothing, so an ADManager found after this load must be the one from
    // the first scene.
    fx.engine().LoadScene("second");
    fx.Step(2);
    EXPECT_NE(GameObject::Find("ADManager"), nullptr);
}
