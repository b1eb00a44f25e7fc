/*
 * Maps a back-key target to its MenuGlobals flag and clears it, which is what the default
 * closeLaterPanel hook does.
 */
#include "menu/MenuHooks.h"

void MenuHooks::ClearFlagOf(BackKeyTarget target) {
    using T = BackKeyTarget;
    auto& m = MenuGlobals;
    switch (target) {
        case T::CloudInfo:
            m.isCloudInfoActive = false;
            break;
        case T::Cloud:
            m.isCloudActive = false;
            break;
        case T::SavedGamesList:
            m.isSavedGamesListActive = false;
            break;
        case T::PaintPreview:
            m.isPaintPreviewActive = false;
            break;
        // Other targets leave all flags unchanged.
        default:
            break;
    }
}
