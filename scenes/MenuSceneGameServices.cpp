// The game-services panel: one place for sign-in and sign-out (only one of the two shows, the
// sign-in until a sign-in succeeds), leaderboards and achievements.
#include "menu/MenuManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"

using namespace menukit;

namespace {
// Rounded ends that keep their shape however wide the button is.
engine::Button* Sliced(engine::Button* button) {
    if (auto* face = button->gameObject().GetComponent<engine::Sprite>())
        face->type = engine::SpriteType::Sliced;
    return button;
}
}  // namespace

void BuildGameServicesPanel(engine::GameObject& modal, MenuManager& hub) {
    auto* panel = AddTweenerPanel(modal, "panelGooglePlay", {0, 0}, ScreenOrientation::Top);
    auto& card = AddCardPanel(*panel, "panelGooglePlay", {560, 360}, "GooglePlay");
    card.GetComponent<engine::Sprite>()->type = engine::SpriteType::Sliced;
    AddCloseButton(card, "btnGooglePlayClose", {260, 160}, [] { Hub().OnSocialCloseButtonClicked(); });
    hub.btnGooglePlaySignIn =
        &Sliced(AddButton(card, "btnGooglePlaySignIn", "button", {300, 72}, {0, 40}, kGreen, Text("SignIn"),
                          [] { Hub().OnGooglePlaySignInClicked(); }))
             ->gameObject();
    auto* signOut = Sliced(AddButton(card, "btnGooglePlaySignOut", "button", {300, 72}, {0, 40}, kGrey,
                                     Text("SignOut"), [] { Hub().OnGooglePlaySignOutClicked(); }));
    signOut->gameObject().SetActive(false);
    hub.btnGooglePlaySignOut = &signOut->gameObject();
    Sliced(AddButton(card, "btnGooglePlayLeaderboards", "button", {240, 64}, {-130, -80}, kBlue,
                     Text("Leaderboard"), [] { Hub().OnGooglePlayLeaderboardsClicked(); }));
    Sliced(AddButton(card, "btnGooglePlayAchievements", "button", {240, 64}, {130, -80}, kBlue,
                     Text("Achievements"), [] { Hub().OnGooglePlayAchievementsClicked(); }));
    hub.panelGooglePlayTweener = panel;
}
