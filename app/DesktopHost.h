// The host activity of the desktop game. It logs every call and answers as a phone's host would:
// the native ads show nothing, "Exit" quits, a rewarded video plays a short simulated ad and then
// calls the matching reward on "MenuManager", the three visibility requests are answered from the
// settings, and the two page buttons open their configured https pages. It also answers what a
// phone's platform would: whether the network is reachable (a setting), and a game-services
// sign-in, which fails on the next frame because no service runs on a desktop (a setting makes it
// succeed, so both paths can be played).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/DesktopHostSettings.h"
#include "engine/core/Handle.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/UrlOpener.h"

class SimulatedVideoAd;

class DesktopHost : public engine::HostActivity,
                    public engine::NetworkReachability,
                    public engine::GameServices {
  public:
    // The object the video rewards arrive on.
    static constexpr const char* kRewardObject = "MenuManager";

    // urls is not owned and must outlive the host.
    DesktopHost(DesktopHostSettings settings, engine::UrlOpener& urls);

    // Throws std::invalid_argument for a method it does not have, as a phone's host would.
    void Invoke(const std::string& method, const std::vector<std::string>& arguments) override;

    // The reward callback that follows each rewarded video, by video name.
    static const std::map<std::string, std::string>& VideoRewards();
    bool isVideoPlaying() const { return video_.Get() != nullptr; }

    bool IsReachable() const override { return settings_.network; }
    void SignIn(const std::string& objectName) override;
    void SignOut() override;

  private:
    void PlayVideo(const std::string& name, const std::string& reward);
    void OpenPage(const char* what, const std::string& url);
    const std::string* AnswerFor(const std::string& request) const;

    DesktopHostSettings settings_;
    engine::UrlOpener& urls_;
    engine::Handle<SimulatedVideoAd> video_;
};
