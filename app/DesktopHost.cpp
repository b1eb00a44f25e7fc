/*
 * Answers the game's calls to its host by method name and argument count, logging each call before
 * acting on it. Three arguments mean a question, answered at once through a callback from the
 * settings; none mean an action such as quitting, opening a page or playing a video. A video's
 * reward travels as a callback handed to the simulated ad, and the handle to that ad is what keeps
 * a second one from starting meanwhile.
 */
#include "app/DesktopHost.h"

#include <stdexcept>

#include "app/SimulatedVideoAd.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
// Gives "host: Exit" for a call with no arguments and "host: SetEmail(A, B, 1)" for one with
// three. The log and the exception text share it.
std::string Describe(const std::string& method, const std::vector<std::string>& arguments) {
    std::string text = "host: " + method;
    if (arguments.empty()) return text;
    text += "(";
    for (size_t i = 0; i < arguments.size(); ++i) text += (i ? ", " : "") + arguments[i];
    return text + ")";
}
}  // namespace

DesktopHost::DesktopHost(DesktopHostSettings settings, engine::UrlOpener& urls)
    : settings_(std::move(settings)), urls_(urls) {}

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its keys double as the method names Invoke accepts for videos.
const std::map<std::string, std::string>& DesktopHost::VideoRewards() {
    static const std::map<std::string, std::string> rewards = {
        {"TwoWay", "YesADTwoWayClicked"},
        {"OneWay", "YesADOneWayClicked"},
        {"lockNoon", "YesADlockNoonClicked"},
        {"Evening", "YesADlockEveningClicked"},
        {"lockNight", "YeslockNightClicked"},
        {"CashAD", "GiftCash"},
        {"GoldAD", "GiftGold"},
    };
    return rewards;
}

// Points into settings_, so the result is good as long as the host is. Null means the request is
// not one of the three, which keeps it apart from an answer that is an empty text.
const std::string* DesktopHost::AnswerFor(const std::string& request) const {
    if (request == "SetEmail") return &settings_.email;
    if (request == "SetMoreGame") return &settings_.moreGame;
    if (request == "SetPolicy") return &settings_.policy;
    return nullptr;
}

// A known name with the wrong number of arguments falls through to the throw as well: "Exit" with
// one argument is refused just like an unknown method.
void DesktopHost::Invoke(const std::string& method, const std::vector<std::string>& arguments) {
    engine::Log::Write(Describe(method, arguments));
    if (arguments.size() == 3) {
        // A visibility request: the asking object's name, its callback and a test value.
        if (const std::string* answer = AnswerFor(method)) {
            CallBack(arguments[0], arguments[1], *answer);
            return;
        }
    } else if (arguments.empty()) {
        if (method == "ShowYS" || method == "ShowNext") return;  // no native ads on the desktop
        if (method == "Exit") {
            engine::Application::Quit();
            return;
        }
        if (method == "MoreGame") return OpenPage("more games", settings_.moreGameUrl);
        if (method == "Policy") return OpenPage("privacy policy", settings_.policyUrl);
        if (auto it = VideoRewards().find(method); it != VideoRewards().end())
            return PlayVideo(method, it->second);
    }
    throw std::invalid_argument(Describe(method, arguments) + ": no such method");
}

void DesktopHost::PlayVideo(const std::string& name, const std::string& reward) {
    if (settings_.videos == DesktopHostSettings::Videos::Never) {
        engine::Log::Write("host: no video for " + name);
        return;
    }
    if (isVideoPlaying()) {
        engine::Log::Write("host: a video is already playing; " + name + " ignored");
        return;
    }
    // With no engine running there is nothing to create the ad's object in, so the request ends
    // here without a reward.
    if (!engine::Engine::HasCurrent()) return;
    auto* object = engine::CreateObject("DesktopHostVideo");
    // The reward name is captured by value because the ad outlives this call, and with it the
    // reference parameter.
    video_ = object->AddComponent<SimulatedVideoAd>(settings_.videoSeconds,
                                                    [reward] { CallBack(kRewardObject, reward, {}); });
}

// An empty url is a normal setting, not an error: policyUrl starts empty, so "Policy" only logs a
// line until --host policy-url gives it a page.
void DesktopHost::OpenPage(const char* what, const std::string& url) {
    if (url.empty()) {
        engine::Log::Write(std::string("host: no ") + what + " page set");
        return;
    }
    urls_.Open(url);
}

void DesktopHost::SignIn(const std::string& objectName) {
    engine::Log::Write("host: game services sign-in");
    if (settings_.services == DesktopHostSettings::Services::Ok)
        CallBack(objectName, "OnGPGSAuthSuccess", {});
    else
        CallBack(objectName, "OnGPGSAuthFail", DesktopHostSettings::kServicesUnavailableReason);
}

void DesktopHost::SignOut() { engine::Log::Write("host: game services sign-out"); }
