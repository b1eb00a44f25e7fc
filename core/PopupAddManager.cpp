#include "core/PopupAddManager.h"

void PopupAddManager::Init() {}
void PopupAddManager::CacheAdmobInterstitial() {}
