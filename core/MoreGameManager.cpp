/*
 * Supplies the shared host-link base with this button's own set of strings.
 */
#include "core/MoreGameManager.h"

MoreGameManager::MoreGameManager()
    : HostLinkButton({"SetMoreGame", "setMoreGame", "MoreGame", "m", "更多精彩检测器已就绪"}) {}
