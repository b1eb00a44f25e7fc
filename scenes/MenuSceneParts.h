// The menu scene's builders by part; MenuScene.cpp calls them in drawing order.
#pragma once
#include "engine/core/GameObject.h"

class MenuManager;
class MenuCareerManager;
class MenuRightInfoPanelManager;

struct MenuSceneParts {
    engine::GameObject* screens;  // the layer of the four screens
    engine::GameObject* locks;    // offers over the screens
    engine::GameObject* modal;    // modal panels over dimmer 1
    MenuManager* hub;
    MenuCareerManager* career;
    MenuRightInfoPanelManager* rightInfo;
};

void BuildMenuHome(MenuSceneParts& parts);       // start screen, top bars, home and garage views, Play, back
void BuildMenuSelection(MenuSceneParts& parts);  // game mode and location screens, locks, offers, right info
void BuildMenuCareer(MenuSceneParts& parts);     // the career map
void BuildMenuPanels(MenuSceneParts& parts);     // settings, store, game services, exit, density, help
void BuildGameServicesPanel(engine::GameObject& modal, MenuManager& hub);  // sign in and out, leaderboards
