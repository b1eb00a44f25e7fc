/*
 * Supplies the shared host-link base with this button's strings, the fourth left null.
 */
#include "core/PolicyManager.h"

PolicyManager::PolicyManager()
    : HostLinkButton({"SetPolicy", "setPolicy", "Policy", nullptr, "隐私政策检测器已就绪"}) {}
