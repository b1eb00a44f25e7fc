// Builds a scene's message box under a UI object: the box's manager and its slider on an object
// that stays active, and the dialog panel they slide in from above the screen: a light card with
// the reward picture on a round badge over its top edge, the message, the passive line, the OK
// button and a round close button on the top-right corner. The panel draws above the scene's
// other panels (kMessageBoxDepth), so the scene's modal cover belongs below that depth.
#pragma once

namespace engine {
class GameObject;
}
class MenuMessageManager;

inline constexpr int kMessageBoxDepth = 300;

// isMenu: true in the menu scene (the box raises the menu's level-3 cover), false in the ride.
MenuMessageManager* BuildMessageBox(engine::GameObject& uiParent, bool isMenu);
