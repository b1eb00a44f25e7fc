/*
 * Builds the menu scene by passing one MenuSceneParts through the builders of its screens and
 * panels. The managers, the garage room and the three shared layers go into it first, because the
 * builders attach their widgets to those layers and fill in the managers' fields. The dimmers are
 * added between the groups of panels, each in a layer with its own depth. Making the menu music is
 * started first and its result handed over last, around the building work.
 */
#include "assets/ui/GaragePictures.h"
#include "assets/ui/UiSkin.h"
#include "core/MotorManager.h"
#include "core/TakeScreenshot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiAtlas.h"
#include "menu/MenuCareerManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuRightInfoPanelManager.h"
#include "scenes/MenuSceneGarageRoom.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundSources.h"
#include "widgets/MenuItemAlpha.h"
#include "widgets/MenuMessageManager.h"
#include "widgets/MessageBoxLayout.h"

using namespace menukit;

namespace {
// A full-screen cover that blocks presses beneath it; its manager fades it by its flag.
void AddDimmer(engine::GameObject& ui, MenuManager& hub, int level, int depth) {
    // Levels count from 0 in the hub's arrays but from 1 in the object names: level 0 is
    // "modalBackgroundLevel1".
    auto* layer = AddLayer(ui, "modalBackgroundLevel" + std::to_string(level + 1) + "Layer", depth);
    auto* cover = scenekit::AddSprite(*layer, "modalBackgroundLevel" + std::to_string(level + 1), "dimmer",
                                      {2400, 1400}, {0, 0}, {0, 0, 0, 0});
    cover->catchesTouches = true;
    cover->StretchTo(kCoverReach);
    // Starts hidden as well as transparent: an active cover would block presses even at alpha 0.
    cover->gameObject().SetActive(false);
    hub.modalBackground[level] = &cover->gameObject();
    hub.modalBackgroundScript[level] = cover;
}

}  // namespace

void BuildMenuScene(engine::Scene& scene) {
    auto music = StartMakingMenuMusic();
    // Without a roster the pictures are skipped and the menu is still built.
    if (const MotorManager* roster = MotorManager::Find()) GaragePictures::AddForRoster(*roster);
    auto* ui = scenekit::AddUiRoot(scene);
    auto* hubObject = scene.CreateObject("MenuManager");
    MenuSceneParts parts{};
    parts.hub = hubObject->AddComponent<MenuManager>();
    parts.career = scene.CreateObject("MenuCareerManager")->AddComponent<MenuCareerManager>();
    parts.rightInfo =
        scene.CreateObject("MenuRightInfoPanelManager")->AddComponent<MenuRightInfoPanelManager>();
    parts.room = BuildMenuGarageRoom(scene, *parts.hub);

    parts.screens = AddLayer(*ui, "Screens", kScreens);
    parts.locks = AddLayer(*ui, "Offers", kLocks);
    parts.modal = AddLayer(*ui, "ModalPanels", kModal);
    // The backdrop of the three selection screens.
    auto* dashed = scenekit::AddSprite(*parts.screens, "panelDashedBackground", "white", {1152, 520},
                                       {0, -10}, {0.04f, 0.05f, 0.08f, 0.55f});
    auto* dashedAlpha = dashed->gameObject().AddComponent<MenuItemAlpha>();
    // Set here, before the hub gets the backdrop, so that it does not show behind the home screen
    // at the start.
    dashedAlpha->startInvisible = true;
    parts.hub->panelDashedBackgroundAlpha = dashedAlpha;
    BuildMenuCareer(parts);
    BuildMenuSelection(parts);
    BuildMenuHome(parts);
    BuildMenuGarage(scene, parts);
    // Copied only after the screen builders above have run, so that the career manager gets the
    // Play button the hub holds by then.
    parts.career->btnPlay = parts.hub->btnPlayObj;
    AddDimmer(*ui, *parts.hub, 0, kDimmer1);
    BuildMenuPanels(parts);
    BuildMenuSettings(parts);
    BuildMenuProfile(parts);
    BuildMenuTutorials(parts);
    BuildMenuFreeCash(scene, parts);
    AddDimmer(*ui, *parts.hub, 1, kDimmer2);
    BuildMenuCloud(*ui, parts);
    AddDimmer(*ui, *parts.hub, 2, kDimmer3);
    auto* wait = AddLayer(*ui, "PleaseWaitLayer", kPleaseWait);
    auto* pleaseWait = AddText(*wait, "lblPleaseWait", Text("MessagePleaseWait"), 36, {0, 0});
    parts.hub->lblPleaseWaitObj = &pleaseWait->gameObject();
    MenuMessageManager* box = BuildMessageBox(*ui, true);
    // The hub is looked up when the action runs, so the lambda holds no pointer into this scene.
    box->actions.gameServicesPage = [] { Hub().OnGooglePlayGameServicesInspectClicked(); };
    // Comes after the message box because it needs the finished box as an argument.
    BuildMenuGaragePaint(scene, parts, *box);
    scene.CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
    HoldMenuMusic(std::move(music));
}
