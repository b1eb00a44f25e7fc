// Pacing of pop-up ads.
#pragma once

class PopupAddManager {
public:
    static void Init();
    static void CacheAdmobInterstitial();
};
