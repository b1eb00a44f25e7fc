/*
 * Checks that SendMessage only queues: delivery by object and message name happens on the next
 * frame, and a message to nobody leaves one log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
class Receiver : public Component {
  public:
    std::vector<std::string> got;
    void Awake() override {
        // Registered in Awake, so the component can receive as soon as it has woken.
        RegisterMessage("GiftCash", [this](const std::string& arg) { got.push_back(arg); });
    }
};
}  // namespace

TEST(Messages, QueuedThenDeliveredByNameOnTheNextFrame) {
    testing_support::EngineFixture fx;
    auto* r = CreateObject("MenuManager")->AddComponent<Receiver>();
    SendMessage("MenuManager", "GiftCash", "500");
    EXPECT_TRUE(r->got.empty());
    fx.Step();
    EXPECT_EQ(r->got, std::vector<std::string>{"500"});
}

TEST(Messages, MissingReceiverIsLoggedNotFatal) {
    testing_support::EngineFixture fx;
    std::vector<std::string> lines;
    auto old = Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    SendMessage("Nobody", "GiftGold", "");
    fx.Step();
    // The sink writes to the local lines, so the old one goes back before they go.
    Log::SetSink(std::move(old));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Nobody"), std::string::npos);
}
