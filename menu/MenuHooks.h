// The menu hub's calls into the screens that come later (garage, thumbnail strip, menu cameras,
// free rewards, cloud). Each is a slot the later screen fills when its scene
// part is built; until then the defaults below stand in: they change nothing on screen, except
// that a camera move asked to close the input gate still closes it (the gate's timing is the
// hub's), and a later panel's close clears the flag that the back key reads, so the key never
// sticks on a panel nobody can close.
#pragma once
#include <functional>

#include "core/GameStateManager.h"
#include "core/MenuGlobals.h"
#include "menu/RideSetupRules.h"

struct MenuHooks {
    // --- garage
    std::function<void()> adjustGarageLock = [] {};
    std::function<void()> exitPaintPreview = [] {};
    std::function<void(int index)> checkAndLoadMotor = [](int) {};
    // The last owned bike the garage would put back on the stand.
    std::function<int()> lastSelectableMotorIndex = [] { return GameStateManager.selectedMotorIndex; };
    std::function<void()> initializeThumbnailScrollView = [] {};
    // The garage's power upgrade button: whether it would take a press now (an owned bike below
    // full power, and whatever else enables the button), and one press of it (buys one step when
    // the cash allows). The power tutorial's apply asks the first before it calls the second.
    std::function<bool()> canBuyPowerStep = [] { return false; };
    std::function<void()> buyOnePowerStep = [] {};
    // The shown stand's paint follows a graphics-quality change.
    std::function<void()> adjustPainterGraphics = [] {};

    // --- menu cameras (delay, close the input gate)
    std::function<void(float, bool)> moveCameraToClose = [](float, bool block) { BlockIf(block); };
    std::function<void(float, bool)> moveCameraToNormal = [](float, bool block) { BlockIf(block); };
    std::function<void(float, bool)> moveCameraToFar = [](float, bool block) { BlockIf(block); };
    std::function<void(bool)> setOrbitCameraEnabled = [](bool) {};

    // --- free rewards
    std::function<void()> checkForInternet = [] {};
    std::function<void()> updateRateMeButton = [] {};
    // The back key's closes of the free-rewards panels.
    std::function<void()> closeRateMe = [] { MenuGlobals.isRateMeActive = false; };
    std::function<void()> closeDailyBonus = [] { MenuGlobals.isDailyBonusActive = false; };
    std::function<void()> closeFreeCashPanel = [] { MenuGlobals.isFreeCashPanelActive = false; };
    // --- cloud: the settings panel's cloud button opens the saved-games panel
    std::function<void()> openCloud = [] {};

    // A back-key row owned by a later panel: its close operation.
    std::function<void(BackKeyTarget)> closeLaterPanel = [](BackKeyTarget target) { ClearFlagOf(target); };

    static void BlockIf(bool block) {
        if (block) MenuGlobals.BlockButtons();
    }
    // The flag a later panel's close clears.
    static void ClearFlagOf(BackKeyTarget target);
};
