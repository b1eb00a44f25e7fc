#include "menu/MenuHooks.h"

void MenuHooks::ClearFlagOf(BackKeyTarget target) {
    using T = BackKeyTarget;
    auto& m = MenuGlobals;
    switch (target) {
        case T::TutorialPowerUpgradeOnMission: m.isTutorialPowerUpgradeOnMissionActive = false; break;
        case T::TutorialImpossibleMission: m.isTutorialImpossibleMissionActive = false; break;
        case T::TutorialCareer: m.isTutorialCareerActive = false; break;
        case T::TutorialStarterKit: m.isTutorialStarterKitActive = false; break;
        case T::TutorialCashProm: m.isTutorialCashPromActive = false; break;
        case T::TutorialGoldProm: m.isTutorialGoldPromActive = false; break;
        case T::TutorialBikeProm: m.isTutorialBikePromActive = false; break;
        case T::TutorialProfile: m.isTutorialProfileActive = false; break;
        case T::TutorialCloud: m.isTutorialCloudActive = false; break;
        case T::CloudInfo: m.isCloudInfoActive = false; break;
        case T::Cloud: m.isCloudActive = false; break;
        case T::Calibration: m.isCalibrationActive = false; break;
        case T::Controls: m.isControlsActive = false; break;
        case T::Advanced: m.isAdvancedActive = false; break;
        case T::Profile: m.isProfileActive = false; break;
        case T::PaintPreview: m.isPaintPreviewActive = false; break;
        default: break;
    }
}
