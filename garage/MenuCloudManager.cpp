/*
 * Turns service events and button clicks into one tracked request at a time and a message about
 * its outcome. Update hands each event to HandleServiceEvent: a chosen snapshot opens the panel
 * and is loaded at once, while a request for a new one picks a name and saves straight away.
 * Expect notes in waitingFor which answer is due, and that answer's handler or the timeout clears
 * it. Save and Delete address the snapshot named in activeSaveGameName, while Load restores the
 * text already held in activeLoadedData. Panel moves and the MenuGlobals flags have to change
 * together.
 */
#include "garage/MenuCloudManager.h"

#include "core/AudioManager.h"
#include "core/LanguageHelper.h"
#include "core/MainManager.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/core/CalendarTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/SavedGamesService.h"
#include "engine/ui/Label.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/MenuMessageManager.h"

namespace {

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->text = text;
}
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
void MoveIn(const engine::Handle<MenuItemTweener>& panel) {
    if (MenuItemTweener* p = panel.Get()) p->MoveIn(0, true, true);
}
void MoveOut(const engine::Handle<MenuItemTweener>& panel) {
    if (MenuItemTweener* p = panel.Get()) p->MoveOut(0, false);
}
// The handlers' first steps: nothing while the input gate is closed, else the click.
bool ButtonPressed() {
    if (!MenuGlobals.IsButtonsReady()) return false;
    if (AudioManager* audio = AudioManager::Find()) audio->PlayButtonClick();
    return true;
}

// The values waitingFor takes while a request is out. HandleServiceEvent and OnAnswerMissing both
// compare against them, so a new kind of request needs a branch in each.
constexpr const char* kAnswerSave = "save";
constexpr const char* kAnswerLoad = "load";
constexpr const char* kAnswerDelete = "delete";

}  // namespace

void MenuCloudManager::Start() { StartWaiting(); }

void MenuCloudManager::Update() {
    // Events go first, so an answer delivered in the very frame in which the time would run out
    // still counts: its handler clears waitingFor and the timeout below is not reached.
    engine::SavedGames().DeliverEvents(
        [this](const engine::SavedGameEvent& event) { HandleServiceEvent(event); });
    if (waitingFor.empty()) return;
    waitedSeconds += MainManager::SmartRealTime();
    if (waitedSeconds >= kAnswerSeconds) OnAnswerMissing();
}

// The parts are joined without separators. For 5 March 2024, 15:07:09 and number 42 the name is
// 20240305030709 followed by 42, that is 2024030503070942. The number helps to tell apart names
// made in the same second, or at the same clock reading before and after noon, which the 12-hour
// clock writes alike.
std::string MenuCloudManager::MakeSnapshotName(const engine::DateTime& localNow, int number) {
    const engine::CalendarTime t = engine::ToCalendarTime(localNow);
    // Hours 0 and 12 both leave a remainder of 0 and become 12; 15 becomes 3 and 23 becomes 11.
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return std::to_string(t.year) + engine::TwoDigits(t.month) + engine::TwoDigits(t.day) +
           engine::TwoDigits(hour12) + engine::TwoDigits(t.minute) + engine::TwoDigits(t.second) +
           std::to_string(number);
}

void MenuCloudManager::OnSettingsCloudButtonClicked() {
    if (!ButtonPressed()) return;
    GenerateLocalSummary();
    engine::SavedGames().ShowSavedGamesUI();
}

void MenuCloudManager::GenerateLocalSummary() { localSummary = CloudSnapshot::MakeLocalSummary(); }

void MenuCloudManager::GenerateCloudSummary() {
    loadedSummary = CloudSnapshot::MakeLoadedSummary(activeLoadedData);
}

// The caller must have set activeSaveGameName. A localSummary that is already filled is reused for
// the description, while the snapshot text is built at the moment of the call. Expect comes before
// the request, so the answer finds waitingFor set.
void MenuCloudManager::SaveToCloud() {
    if (localSummary.IsEmpty()) GenerateLocalSummary();
    Expect(kAnswerSave);
    engine::SavedGames().SaveSnapshot(activeSaveGameName, CloudSnapshot::MakeSnapshotText(),
                                      CloudSnapshot::Description(localSummary));
}

CloudRestoreResult MenuCloudManager::LoadFromCloud() {
    const CloudRestoreResult result = CloudSnapshot::Restore(activeLoadedData);
    if (result.applied()) refreshAfterRestore();
    return result;
}

void MenuCloudManager::StartWaiting() {
    SetActive(panelCloudButtonGroup, false);
    SetActive(lblCouldPleaseWaitObj, true);
}

void MenuCloudManager::EndWaiting() {
    SetActive(panelCloudButtonGroup, true);
    SetActive(lblCouldPleaseWaitObj, false);
}

void MenuCloudManager::DeactivateCloudPanel() {
    MenuGlobals.isModalBackgroundLevel2Active = false;
    MoveOut(panelCloudTweener);
    MenuGlobals.isCloudActive = false;
    MenuGlobals.isCloudInfoActive = false;
}

// A new call replaces the earlier wait and starts the ten seconds afresh; an answer of another
// kind that comes after it is dropped.
void MenuCloudManager::Expect(const char* answer) {
    waitingFor = answer;
    waitedSeconds = 0;
}

void MenuCloudManager::HandleServiceEvent(const engine::SavedGameEvent& event) {
    using K = engine::SavedGameEvent::Kind;
    // An answer nobody waits for any more (it came after the time ran out) changes nothing.
    const auto expected = [this](const char* answer) { return waitingFor == answer; };
    switch (event.kind) {
        case K::SnapshotChosen:
            ActivateCloudPanel(event.name);
            break;
        case K::NewSnapshotRequested:
            SnapshotListUserRequestedNewSnapshotEvent();
            break;
        case K::ListCanceled:
            SnapshotListCanceledEvent();
            break;
        case K::SaveSucceeded:
            if (expected(kAnswerSave)) SaveSnapshotSucceededEvent();
            break;
        case K::SaveFailed:
            if (expected(kAnswerSave)) SaveSnapshotFailedEvent(event.error);
            break;
        case K::LoadSucceeded:
            if (expected(kAnswerLoad)) SnapshotLoadedEvent(event.data);
            break;
        case K::LoadFailed:
            if (expected(kAnswerLoad)) LoadSnapshotFailedEvent(event.error);
            break;
        case K::DeleteSucceeded:
            if (!expected(kAnswerDelete)) break;
            waitingFor.clear();
            ShowResultBox(LanguageHelper::GetCloudDeleteSuccessText());
            break;
        case K::DeleteFailed:
            if (!expected(kAnswerDelete)) break;
            waitingFor.clear();
            engine::Log::Write("............DeleteSnapshotFailedEvent: " + event.error);
            ShowResultBox(LanguageHelper::GetCloudDeleteFailText());
            break;
    }
}

// Opens the panel and starts the load in one go. The button group stays hidden until the text has
// arrived and the cloud summary is made from it.
void MenuCloudManager::ActivateCloudPanel(const std::string& saveName) {
    StartWaiting();
    GenerateLocalSummary();
    MenuGlobals.isModalBackgroundLevel2Active = true;
    MoveIn(panelCloudTweener);
    MenuGlobals.isCloudActive = true;
    MenuGlobals.isCloudInfoActive = false;
    // The chosen snapshot is the one Save writes and Load and Delete read.
    activeSaveGameName = saveName;
    // What the previous snapshot left behind is dropped before the new request; otherwise a failed
    // load would leave the old text and summary paired with the new name.
    activeLoadedData.clear();
    hasLoadedData = false;
    loadedSummary = CloudSummary::None();
    Expect(kAnswerLoad);
    engine::SavedGames().LoadSnapshot(saveName);
}

void MenuCloudManager::SnapshotListUserRequestedNewSnapshotEvent() {
    // A new name never takes the place of a snapshot that exists.
    engine::SavedGamesService& service = engine::SavedGames();
    std::string name;
    // The empty name forces the first pass. Each further pass reads the clock and draws a number
    // again, and the cap of 100 keeps the loop from running without end.
    for (int attempt = 0; attempt < 100 && (name.empty() || service.HasSnapshot(name)); ++attempt)
        name = MakeSnapshotName(engine::DateTime::Now(), engine::Random::Range(1, 10000));
    // SaveToCloud takes the name from this field and not as an argument, so it has to be set
    // first.
    activeSaveGameName = name;
    ShowPleaseWaitBox();
    SaveToCloud();
    engine::Log::Write("............SnapshotListUserRequestedNewSnapshotEvent");
}

void MenuCloudManager::SnapshotListCanceledEvent() {
    engine::Log::Write("............SnapshotListCanceledEvent");
}

void MenuCloudManager::SaveSnapshotSucceededEvent() {
    waitingFor.clear();
    ShowResultBox(LanguageHelper::GetCloudSaveSuccessText());
    engine::Log::Write("............SaveSnapshotSucceededEvent");
    PlayerStats.everSavedToCloud = true;
    SaveManager::SavePlayerActions();
}

void MenuCloudManager::SaveSnapshotFailedEvent(const std::string& error) {
    waitingFor.clear();
    ShowResultBox(LanguageHelper::GetCloudSaveFailText());
    engine::Log::Write("............SaveSnapshotFailedEvent: " + error);
}

// GenerateCloudSummary reads activeLoadedData, so the text is stored before it runs, and
// EndWaiting comes last so that the buttons return only when the summary is ready. Empty data also
// ends the wait, with hasLoadedData false.
void MenuCloudManager::SnapshotLoadedEvent(const std::string& data) {
    waitingFor.clear();
    activeLoadedData = data;
    hasLoadedData = !data.empty();
    GenerateCloudSummary();
    EndWaiting();
}

// A load waits with the line on the panel and not with a box, so this opens a fresh box instead of
// going through ShowResultBox.
void MenuCloudManager::LoadSnapshotFailedEvent(const std::string& error) {
    waitingFor.clear();
    DeactivateCloudPanel();
    if (MenuMessageManager* box = MenuMessageManager::Find())
        box->Show(MessageBoxType::Info, LanguageHelper::GetCloudLoadFailText(), LanguageHelper::GetOkText(),
                  true, false, MessageBoxImage::None, "");
    engine::Log::Write("............LoadSnapshotFailedEvent: " + error);
}

// Takes the same failure path as an error reported by the service. Update calls this only while
// waitingFor is set, and Expect is given just three values, so the last branch is a delete.
void MenuCloudManager::OnAnswerMissing() {
    const std::string answer = waitingFor;
    const std::string why =
        "no answer from the saved-games service in " + std::to_string(int(kAnswerSeconds)) + " s";
    if (answer == kAnswerSave) {
        SaveSnapshotFailedEvent(why);
    } else if (answer == kAnswerLoad) {
        LoadSnapshotFailedEvent(why);
    } else {
        waitingFor.clear();
        engine::Log::Write("............DeleteSnapshotFailedEvent: " + why);
        ShowResultBox(LanguageHelper::GetCloudDeleteFailText());
    }
}

void MenuCloudManager::ShowPleaseWaitBox() {
    if (MenuMessageManager* box = MenuMessageManager::Find()) {
        box->Show(MessageBoxType::Info, LanguageHelper::GetMessagePleaseWaitText(),
                  LanguageHelper::GetOkText(), false, false, MessageBoxImage::None, "");
        // ShowResultBox lifts this lock. Whoever shows this box must therefore also call Expect,
        // so that an answer or the timeout leads there.
        box->SetCanBeClosed(false);
    }
}

// Changes the waiting box in place if it is still up and opens a new one otherwise. The setters
// run in both cases, since the lock and the missing button of the waiting box must be undone.
void MenuCloudManager::ShowResultBox(const std::string& message) {
    MenuMessageManager* box = MenuMessageManager::Find();
    if (!box) return;
    if (!box->IsActive())
        box->Show(MessageBoxType::Info, message, LanguageHelper::GetOkText(), true, false,
                  MessageBoxImage::None, "");
    box->SetCanBeClosed(true);
    box->SetMessage(message);
    box->SetOKButtonActive(true);
    box->SetOKButtonText(LanguageHelper::GetOkText());
}

void MenuCloudManager::FillColumn(const SummaryColumn& column, const std::string& title,
                                  const CloudSummary& summary) {
    SetActive(column.panel, true);
    SetText(column.title, title);
    SetText(column.date, LanguageHelper::GetCloudDateText(summary.date));
    SetText(column.cash, LanguageHelper::GetCloudTotalCashText(summary.totalCash));
    SetText(column.gold, LanguageHelper::GetCloudTotalGoldText(summary.totalGold));
    SetText(column.bikes, LanguageHelper::GetCloudUnlockedBikesText(summary.unlockedBikes));
}

// The left column is what will be written and the right one what it replaces: device to cloud for
// Save, cloud to device for Load. Delete has no target, so it fills the middle column and hides
// the arrow. Nothing is sent from here; that is left to the confirmation's own buttons.
void MenuCloudManager::ShowConfirmation(Confirm what) {
    const std::string local = LanguageHelper::GetLocalText(), cloud = LanguageHelper::GetCloudText();
    SetActive(btnCloudInfoSave, what == Confirm::Save);
    SetActive(btnCloudInfoLoad, what == Confirm::Load);
    SetActive(btnCloudInfoDelete, what == Confirm::Delete);
    SetActive(imgArrow, what != Confirm::Delete);
    SetActive(middleColumn.panel, false);
    SetActive(leftColumn.panel, false);
    SetActive(rightColumn.panel, false);
    switch (what) {
        case Confirm::Save:
            SetText(lblCloudInfoHeader, LanguageHelper::GetSaveText());
            SetText(lblCloudInfoWarning, LanguageHelper::GetCloudSaveWarningText());
            FillColumn(leftColumn, local, localSummary);
            FillColumn(rightColumn, cloud, loadedSummary);
            break;
        case Confirm::Load:
            SetText(lblCloudInfoHeader, LanguageHelper::GetLoadText());
            SetText(lblCloudInfoWarning, LanguageHelper::GetCloudLoadWarningText());
            FillColumn(leftColumn, cloud, loadedSummary);
            FillColumn(rightColumn, local, localSummary);
            break;
        case Confirm::Delete:
            SetText(lblCloudInfoHeader, LanguageHelper::GetDeleteText());
            SetText(lblCloudInfoWarning, LanguageHelper::GetCloudDeleteWarningText());
            FillColumn(middleColumn, cloud, loadedSummary);
            break;
    }
    // The level 2 background stays on through this swap: ActivateCloudPanel turned it on, and
    // LeaveConfirmation turns it off.
    MoveOut(panelCloudTweener);
    MoveIn(panelCloudInfoTweener);
    MenuGlobals.isCloudActive = false;
    MenuGlobals.isCloudInfoActive = true;
}

void MenuCloudManager::LeaveConfirmation() {
    MoveOut(panelCloudInfoTweener);
    MenuGlobals.isModalBackgroundLevel2Active = false;
    MenuGlobals.isCloudActive = false;
    MenuGlobals.isCloudInfoActive = false;
}

void MenuCloudManager::OnCloudCloseClicked() {
    if (ButtonPressed()) DeactivateCloudPanel();
}
void MenuCloudManager::OnCloudSaveClicked() {
    if (ButtonPressed()) ShowConfirmation(Confirm::Save);
}
void MenuCloudManager::OnCloudLoadClicked() {
    if (ButtonPressed()) ShowConfirmation(Confirm::Load);
}
void MenuCloudManager::OnCloudDeleteClicked() {
    if (ButtonPressed()) ShowConfirmation(Confirm::Delete);
}

void MenuCloudManager::OnCloudInfoSaveClicked() {
    if (!ButtonPressed()) return;
    LeaveConfirmation();
    // The box is up before the service can answer; its answer turns it into a result box.
    ShowPleaseWaitBox();
    SaveToCloud();
}

void MenuCloudManager::OnCloudInfoLoadClicked() {
    if (!ButtonPressed()) return;
    // No wait is needed, because the text has been in memory since the load that followed the
    // panel's opening.
    const CloudRestoreResult result = LoadFromCloud();
    LeaveConfirmation();
    using O = CloudRestoreResult::Outcome;
    const std::string message = result.outcome == O::Applied ? LanguageHelper::GetCloudLoadSuccessText()
                                : result.outcome == O::NothingLoaded ? LanguageHelper::GetCloudNoDataText()
                                                                     : LanguageHelper::GetCloudLoadFailText();
    if (MenuMessageManager* box = MenuMessageManager::Find())
        box->Show(MessageBoxType::Info, message, LanguageHelper::GetOkText(), true, false,
                  MessageBoxImage::None, "");
}

void MenuCloudManager::OnCloudInfoDeleteClicked() {
    if (!ButtonPressed()) return;
    LeaveConfirmation();
    ShowPleaseWaitBox();
    // The text and summary are forgotten before the delete is requested, and stay empty even if it
    // fails, until a snapshot is chosen again. activeSaveGameName is kept, as DeleteSnapshot needs
    // it.
    activeLoadedData.clear();
    hasLoadedData = false;
    loadedSummary = CloudSummary::None();
    Expect(kAnswerDelete);
    engine::SavedGames().DeleteSnapshot(activeSaveGameName);
}

// Steps back to the cloud panel without a new load: nothing was sent, so the loaded text and both
// summaries still hold. The background stays on, which is why LeaveConfirmation is not used.
void MenuCloudManager::OnCloudInfoCloseClicked() {
    if (!ButtonPressed()) return;
    MoveOut(panelCloudInfoTweener);
    MoveIn(panelCloudTweener);
    MenuGlobals.isCloudActive = true;
    MenuGlobals.isCloudInfoActive = false;
}
