/*
 * Fills the box's widgets and drives its slide through the mover's isInside, which doubles as the
 * record of whether the box is up. Show stores the kind, and the button handlers read it later to
 * choose an action. Both handlers go through BeginButtonPress, then the action, then Hide. Widgets
 * and mover are reached through handles that are tested first, so an unset one is skipped.
 */
#include "widgets/MenuMessageManager.h"

#include "core/AudioManager.h"
#include "core/MenuGlobals.h"
#include "core/UtilityScenes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "widgets/MenuItemMoverOptimized.h"

namespace {
void SetObjectActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class W>
void SetWidgetActive(const engine::Handle<W>& widget, bool active) {
    if (widget) widget->gameObject().SetActive(active);
}
}  // namespace

void MenuMessageManager::Awake() {
    // isInside defaults to true in the slider, so without this the box would count as active from
    // the start of the scene.
    if (auto* mover = panelMessageBoxMover.Get()) mover->isInside = false;
    ResetPassiveMessage();
    // The button callbacks hold a handle instead of a bare this, so a click after the manager is
    // gone does nothing.
    const engine::Handle<MenuMessageManager> self(this);
    if (auto* button = btnMessageOK ? btnMessageOK->GetComponent<engine::Button>() : nullptr)
        button->onClick.Add([self](engine::GameObject&) {
            if (self) self->OnOKButtonClicked();
        });
    if (auto* button = btnMessageClose ? btnMessageClose->GetComponent<engine::Button>() : nullptr)
        button->onClick.Add([self](engine::GameObject&) {
            if (self) self->OnCloseButtonClicked();
        });
}

void MenuMessageManager::Show(MessageBoxType mbType, const std::string& message, const std::string& lblButton,
                              bool hasOkButton, bool hasCloseButton, MessageBoxImage mbi,
                              const std::string& passiveMsg) {
    if (!isMenu) {
        // A box shown over an open one keeps what the first found: it paused the ride itself,
        // so asking now would always answer "paused" and the ride would never resume.
        if (!IsActive()) oldIsGamePaused = Utility::IsGamePaused();
        Utility::PauseGame(true);
    }
    SetPicture(mbi);
    // One button is enough. A box with only OK can still be closed by the back key, which takes
    // the close path: for ApplyPaint that runs paintCancel, not paintConfirm.
    canBeClosed = hasOkButton || hasCloseButton;
    messageBoxType = mbType;
    if (lblMessage) lblMessage->text = message;
    SetOKButtonText(lblButton);
    if (lblPassiveMessage) lblPassiveMessage->text = passiveMsg;
    SetOKButtonActive(hasOkButton);
    SetCloseButtonActive(hasCloseButton);
    SetCover(true);
    // From here IsActive answers true. Set before the pause test above, it would make a new box
    // look like one already open, and oldIsGamePaused would keep a stale value.
    if (auto* mover = panelMessageBoxMover.Get()) mover->isInside = true;
}

bool MenuMessageManager::IsActive() const {
    const auto* mover = panelMessageBoxMover.Get();
    return mover && mover->isInside;
}

void MenuMessageManager::SetMessage(const std::string& message) {
    if (lblMessage) lblMessage->text = message;
    ResetPassiveMessage();
}

void MenuMessageManager::ResetPassiveMessage() {
    if (lblPassiveMessage) lblPassiveMessage->text.clear();
}

void MenuMessageManager::SetOKButtonActive(bool active) { SetObjectActive(btnMessageOK, active); }

void MenuMessageManager::SetCloseButtonActive(bool active) { SetObjectActive(btnMessageClose, active); }

void MenuMessageManager::SetOKButtonText(const std::string& text) {
    if (lblMessageOK) lblMessageOK->text = text;
}

// Without a mover all presses are dropped, since nothing could tell whether the box is up.
bool MenuMessageManager::IgnoresPresses() const {
    const auto* mover = panelMessageBoxMover.Get();
    // Not commanded in: a second press in the frame of the first (a tap and the back key), before
    // the slide out has begun, would run the kind's action twice.
    return !mover || mover->state == MenuItemMoveState::Moving || !mover->isInside;
}

// The click sounds only for an accepted press. The ride resumes here, before the kind's action
// runs and before the box has slid out.
bool MenuMessageManager::BeginButtonPress() {
    if (IgnoresPresses()) return false;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    if (!isMenu && !oldIsGamePaused) Utility::ResumeGame();
    return true;
}

void MenuMessageManager::OnOKButtonClicked() {
    if (!BeginButtonPress()) return;
    const std::function<void()>* action = nullptr;
    if (messageBoxType == MessageBoxType::ApplyPaint) action = &actions.paintConfirm;
    if (messageBoxType == MessageBoxType::GPGS) action = &actions.gameServicesPage;
    // Info leaves the pointer null and just closes. The second test matters because calling an
    // empty std::function throws.
    if (action && *action) (*action)();
    Hide();
}

// Only ApplyPaint has something to undo; closing a GPGS or Info box runs no action.
void MenuMessageManager::OnCloseButtonClicked() {
    if (!BeginButtonPress()) return;
    if (messageBoxType == MessageBoxType::ApplyPaint && actions.paintCancel) actions.paintCancel();
    Hide();
}

// The key is taken even when nothing closes: for a box that can't be closed, and during the slide
// in, when the press itself is dropped.
bool MenuMessageManager::HandleBackKey() {
    if (!IsActive()) return false;
    if (CanBeClosed()) OnCloseButtonClicked();
    return true;
}

// None hides both widgets and returns early, leaving their old colour and sprite in place unseen.
// Cash3x gets the green background, Key the orange one.
void MenuMessageManager::SetPicture(MessageBoxImage image) {
    const std::string_view sprite = MessageBoxImageSprite(image);
    SetWidgetActive(imgPromotionBg, !sprite.empty());
    SetWidgetActive(imgPromotion, !sprite.empty());
    if (sprite.empty()) return;
    if (imgPromotionBg) imgPromotionBg->color = IsCashImage(image) ? greenColor : orangeColor;
    if (imgPromotion) imgPromotion->spriteName = std::string(sprite);
}

void MenuMessageManager::SetCover(bool active) {
    if (isMenu)
        MenuGlobals.isModalBackgroundLevel3Active = active;
    else if (setRideModalCover)
        setRideModalCover(active);
}

// Only gives the command: the panel leaves over the next frames, but IsActive is false at once and
// further presses are dropped. Kind and texts stay until replaced.
void MenuMessageManager::Hide() {
    SetCover(false);
    if (auto* mover = panelMessageBoxMover.Get()) mover->isInside = false;
}
