// The menu scene's builders by part; MenuScene.cpp calls them in drawing order.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/MenuSceneGarageRoom.h"

class MenuManager;
class MenuCareerManager;
class MenuRightInfoPanelManager;
class MenuMessageManager;

struct MenuSceneParts {
    engine::GameObject* screens;  // the layer of the four screens
    engine::GameObject* locks;    // offers over the screens
    engine::GameObject* modal;    // modal panels over dimmer 1
    MenuManager* hub;
    MenuCareerManager* career;
    MenuRightInfoPanelManager* rightInfo;
    GarageRoomParts room;  // the 3D garage: stands, clock hands, camera rig
};

void BuildMenuHome(MenuSceneParts& parts);       // start screen, top bars, home view, Play, back
void BuildMenuSelection(MenuSceneParts& parts);  // game mode and location screens, locks, offers, right info
void BuildMenuCareer(MenuSceneParts& parts);     // the career map
void BuildMenuPanels(MenuSceneParts& parts);     // store, game services, exit, density, help
void BuildMenuFreeCash(engine::Scene& scene, MenuSceneParts& parts);       // free cash, daily bonus, rate-me
void BuildGameServicesPanel(engine::GameObject& modal, MenuManager& hub);  // sign in and out, leaderboards
// The garage view, its managers on the room's stands and clock, and the hub's garage hooks;
// after the room and BuildMenuHome.
void BuildMenuGarage(engine::Scene& scene, MenuSceneParts& parts);
// The paint picker and decal slots in the garage's panels, and the ApplyPaint box's actions;
// after BuildMenuGarage and the message box.
void BuildMenuGaragePaint(engine::Scene& scene, MenuSceneParts& parts, MenuMessageManager& box);
void BuildMenuSettings(MenuSceneParts& parts);   // the settings manager and its four panels
void BuildMenuProfile(MenuSceneParts& parts);    // the profile panel and the home view's profile button
void BuildMenuTutorials(MenuSceneParts& parts);  // the tutorials' spotlight, bubbles and targets
// The cloud panel, its confirmation panel and the saved-games list screen, as layers of the UI root.
void BuildMenuCloud(engine::GameObject& ui, MenuSceneParts& parts);
