// The modal message box of a scene, one in the menu and one in the ride (isMenu tells them
// apart): Show fills it with a kind, a message, an OK caption, the buttons, a reward picture and
// a small passive line, raises the scene's modal cover and slides it in; OK and close run the
// kind's action (MessageBoxActions) and slide it out. In the ride it pauses the game while it is
// up and resumes it afterwards unless the game was already paused. The buttons ignore the input
// gate; they ignore a press only while the box is sliding. The back-key handlers of both scenes
// ask HandleBackKey first.
#pragma once
#include <functional>
#include <string>

#include "core/SceneSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "widgets/MessageBoxActions.h"
#include "widgets/MessageBoxImage.h"
#include "widgets/MessageBoxType.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class MenuItemMoverOptimized;

class MenuMessageManager : public SceneSingleton<MenuMessageManager> {
  public:
    // --- scene data
    bool isMenu = false;
    engine::Handle<MenuItemMoverOptimized> panelMessageBoxMover;
    engine::Handle<engine::Label> lblMessage;
    engine::Handle<engine::Label> lblMessageOK;       // the OK button's caption
    engine::Handle<engine::Label> lblPassiveMessage;  // the small line under the message
    engine::Handle<engine::GameObject> btnMessageOK;
    engine::Handle<engine::GameObject> btnMessageClose;
    engine::Handle<engine::Sprite> imgPromotionBg;  // the picture's round background
    engine::Handle<engine::Sprite> imgPromotion;
    engine::Color greenColor{0.318f, 0.514f, 0.055f, 1};
    engine::Color orangeColor{1, 0.53f, 0.125f, 1};
    // The owners' actions for each kind.
    MessageBoxActions actions;
    // In the ride: raises and lowers the HUD's cover under the box (its
    // isModalBackgroundLevel2Active); the ride scene wires it.
    std::function<void(bool active)> setRideModalCover;

    // --- state, kept from one Show to the next
    MessageBoxType messageBoxType = MessageBoxType::Info;
    bool canBeClosed = true;
    // Whether the ride was already paused when the box came up.
    bool oldIsGamePaused = false;

    // Commands the box out, clears the passive line and hooks up the two buttons.
    void Awake() override;

    void Show(MessageBoxType mbType, const std::string& message, const std::string& lblButton,
              bool hasOkButton, bool hasCloseButton, MessageBoxImage mbi, const std::string& passiveMsg);
    // Commanded in: true from Show until a button closes it, also while it is still sliding in.
    bool IsActive() const;
    // Whether the back key may close it.
    bool CanBeClosed() const { return canBeClosed; }

    // Replaces the message and clears the passive line.
    void SetMessage(const std::string& message);
    void ResetPassiveMessage();
    void SetOKButtonActive(bool active);
    void SetCloseButtonActive(bool active);
    void SetOKButtonText(const std::string& text);
    void SetCanBeClosed(bool value) { canBeClosed = value; }
    void SetMessageBoxType(MessageBoxType type) { messageBoxType = type; }

    void OnOKButtonClicked();
    // The close button's handler; the back key uses it too.
    void OnCloseButtonClicked();
    // The back key, before anything else of a scene's handler: while the box is up it closes it
    // when it can be closed and takes the key either way. True when the box took the key.
    bool HandleBackKey();

  private:
    // While sliding, and once a press has commanded it out, presses are dropped.
    bool IgnoresPresses() const;
    // The first steps of both handlers; false when the press is dropped.
    bool BeginButtonPress();
    void SetPicture(MessageBoxImage image);
    void SetCover(bool active);
    void Hide();
};
