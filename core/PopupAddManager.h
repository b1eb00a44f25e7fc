// Pacing of pop-up ads: decides when a menu or in-ride pop-up ad is due. This edition shows no
// pop-up ads, so a due ad only restarts the menu-ad timer; the pre-load hooks do nothing.
#pragma once
#include "core/Enums.h"

class PopupAddManager {
  public:
    // The in-ride ad is due after more rides than this since the last ad.
    static inline int numGamesToBePlayedToShowAd = 2;
    // Seconds of menu-ad timer after which the menu ad is due.
    static constexpr float kMenuAdIntervalSeconds = 240;

    // Pre-load hooks of pop-up ads.
    static void Init();
    static void CacheAdmobInterstitial();
    static void ShowPopupAd(PopupAddType type);

  private:
    // Low-end devices and players who bought the ad removal never see pop-up ads.
    static bool AdsAllowed();
};
