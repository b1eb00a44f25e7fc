// The home screen's free rewards, on the menu scene (a scene singleton): the free-cash panel
// with its three one-time follow rewards (2 gold each, paid and saved before the link opens) and
// the video offer that stays disabled on this edition; the five-day daily bonus with its
// countdowns, streak break and automatic opening on a run's first menu visit; the rate-me offer
// once world 0's 13th mission is cleared; and the bookkeeping of three reminders, which a desktop
// never schedules. "Now" is the game's clock that setting the machine's clock back cannot move.
//
// The menu hub reaches it through its hooks (the internet check, the back key's three closes);
// the career map through the hub's rate-me hook. Daily bonus: MenuFreeCashDailyBonus.cpp; rate-me
// and reminders: MenuFreeCashRateMe.cpp.
#pragma once
#include <array>

#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class GameObject;
class Label;
class Button;
}  // namespace engine
class MenuItemMover;
class MenuItemTweener;
class PanelRotator;

class MenuFreeCashManager : public SceneSingleton<MenuFreeCashManager>, public ProbedComponent {
  public:
    template <class T>
    using H = engine::Handle<T>;

    // Gold paid for each follow reward.
    static constexpr int kFollowRewardGold = 2;

    // --- free-cash button and panel
    H<MenuItemMover> panelFreeCashButtonMover;
    H<PanelRotator> panelFreeCashButtonShaker;
    H<engine::Label> lblFreeCashRedPoint;
    H<MenuItemTweener> panelFreeCashTweener;
    // --- follow offers
    H<engine::Button> btnFacebook, btnInstagram, btnYoutube;
    H<engine::Label> lblFacebookDescription, lblInstagramDescription, lblYoutubeDescription;
    H<engine::GameObject> imgFacebookThick, imgInstagramThick, imgYoutubeThick;
    // --- video offer
    H<engine::Button> btnVideo;
    H<engine::Label> lblVideoDescription;
    H<engine::GameObject> panelDailyReward, panelDailyRewardInner;
    // --- daily bonus
    H<MenuItemTweener> panelDailyBonusTweener;
    std::array<H<engine::GameObject>, 5> btnDayTake;   // btnDay1Take ... btnDay5Take
    std::array<H<engine::Label>, 5> lblDayCountDown;   // lblDay1CountDown ...
    std::array<H<engine::GameObject>, 4> imgDayThick;  // imgDay1Thick ... imgDay4Thick
    H<MenuItemMover> btnDailyBonusMover;
    H<engine::GameObject> imgDailyBonusRedPoint;
    // --- rate-me
    H<MenuItemTweener> panelRateMeTweener;
    H<MenuItemMover> btnRateMeMover;
    H<engine::GameObject> imgRateMeRedPoint;

    // --- run-time state
    float videoCheckTimer = 0;
    float buttonRotateTimer = 0;
    float elapsedDailyBonusUpdateTimer = 0;
    float elapsedRateMeButtonTimer = 0;
    int availableItemCount = 0;
    bool oldShowDailyVideoReward = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // The follow offers as the network allows (the hub calls it when the menu starts).
    void CheckForInternet();
    // --- free-cash panel and follow offers
    void OnFreeCashButtonClicked();
    void OnFreeCashPanelCloseClicked();
    void OnFacebookClicked();
    void OnInstagramClicked();
    void OnYoutubeClicked();
    void OnVideoClicked();
    void OnVideoCompleted();
    // --- daily bonus (MenuFreeCashDailyBonus.cpp)
    void UpdateDailyBonusGUI();
    void OnDailyBonusButtonClicked();
    void OnDailyBonusCloseClicked();
    void OnDailyBonusTakeClicked();
    // --- rate-me (MenuFreeCashRateMe.cpp)
    void UpdateRateMeButton();
    void OnRateMeButtonClicked();
    void OnRateMeRateNowClicked();
    void OnRateMeCloseClicked();

    void ProbeFields(ProbeFieldSink& sink) const override;

  private:
    // One follow offer's widgets, flag and link.
    struct FollowOffer {
        H<engine::Button> button;
        H<engine::Label> description;
        H<engine::GameObject> tick;
        bool* flag;
        const char* openText;  // the label's key while the offer is open
        const std::string* link;
    };
    std::array<FollowOffer, 3> FollowOffers();
    void ShowFollowOffer(const FollowOffer& offer, bool networkReachable);
    void OnFollowClicked(const FollowOffer& offer);
    engine::Sequence HandleFollow(FollowOffer offer);
    void OpenPanel(const H<MenuItemTweener>& panel, bool& flag);
    void ClosePanel(const H<MenuItemTweener>& panel, bool& flag);
    void CheckDailyVideo();
    bool IsFreeCashButtonWanted() const;
    bool IsHomeScreen() const;
    // The streak break: true when it broke (and was saved).
    bool BreakStreakIfMissed(const engine::DateTime& now);
    engine::Sequence FirstVisitDailyBonusCheck();
    engine::Sequence ReminderBookkeeping();
    engine::Sequence RateNow();
};
