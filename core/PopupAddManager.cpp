#include "core/PopupAddManager.h"

#include "core/Globals.h"
#include "core/PlayerStats.h"

bool PopupAddManager::AdsAllowed() {
    return !Globals.isCriticallyLowDevice && !PlayerStats.hasPermanentRemoveAds;
}

// Nothing to pre-load, allowed or not: this edition has no pop-up ads.
void PopupAddManager::Init() {}
void PopupAddManager::CacheAdmobInterstitial() {}

void PopupAddManager::ShowPopupAd(PopupAddType type) {
    if (!AdsAllowed()) return;
    if (Globals.gamesPlayed == 0) return;  // no ride started in this run
    bool due = false;
    switch (type) {
        case PopupAddType::InGameAd:
            due = PlayerStats.gamesPlayedAfterLastAd > numGamesToBePlayedToShowAd;
            break;
        case PopupAddType::MenuAd:
            due = PlayerStats.gamesPlayedAfterLastAd >= 1 &&
                  Globals.timeElapsedSinceLastMenuAd > kMenuAdIntervalSeconds;
            break;
    }
    // The ride start counts gamesPlayedAfterLastAd; it is not reset here.
    if (due) Globals.timeElapsedSinceLastMenuAd = 0;
}
