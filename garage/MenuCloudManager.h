// The cloud panel of the menu: it compares the profile on this device with a snapshot kept by the
// saved-games service (engine/platform/SavedGamesService.h) and offers Save, Load and Delete, each
// through a confirmation panel with a warning and the two summaries side by side; it turns the
// service's events into panel moves and message boxes. The snapshot itself (what it holds, its
// text, the restore) is core/cloud/CloudSnapshot.
//
// Whatever is asked of the service, the "please wait" box or line is up before any answer can
// come (answers arrive on a later frame), and an answer that does not come within kAnswerSeconds
// counts as a failure, so no box is left without a button.
#pragma once
#include <functional>
#include <string>

#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "core/cloud/CloudSnapshot.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Label;
struct SavedGameEvent;
}  // namespace engine
class MenuItemTweener;

class MenuCloudManager : public SceneSingleton<MenuCloudManager>, public ProbedComponent {
  public:
    static constexpr float kAnswerSeconds = 10;

    // One summary column: title, date, cash, gold, unlocked bikes.
    struct SummaryColumn {
        engine::Handle<engine::GameObject> panel;
        engine::Handle<engine::Label> title, date, cash, gold, bikes;
    };

    // --- scene data
    engine::Handle<MenuItemTweener> panelCloudTweener;
    engine::Handle<MenuItemTweener> panelCloudInfoTweener;
    engine::Handle<engine::GameObject> lblCouldPleaseWaitObj;
    engine::Handle<engine::GameObject> panelCloudButtonGroup;
    engine::Handle<engine::Label> lblCloudInfoHeader;
    engine::Handle<engine::Label> lblCloudInfoWarning;
    engine::Handle<engine::GameObject> btnCloudInfoDelete, btnCloudInfoSave, btnCloudInfoLoad;
    engine::Handle<engine::GameObject> imgArrow;
    SummaryColumn middleColumn, leftColumn, rightColumn;
    // After a snapshot is applied: the menu, the garage and the strip show the restored profile.
    std::function<void()> refreshAfterRestore = [] {};

    // --- state
    std::string activeSaveGameName;
    std::string activeLoadedData;  // the loaded snapshot's text; empty when none
    CloudSummary localSummary;
    CloudSummary loadedSummary = CloudSummary::None();

    void Start() override;
    void Update() override;

    // The local summary; the settings' cloud button then opens the service's list screen.
    void OnSettingsCloudButtonClicked();
    void GenerateLocalSummary();
    void GenerateCloudSummary();
    // Sends the profile's snapshot under activeSaveGameName.
    void SaveToCloud();
    // Applies activeLoadedData; the outcome says what the player is told.
    CloudRestoreResult LoadFromCloud();

    void StartWaiting();
    void EndWaiting();
    void DeactivateCloudPanel();

    // --- the service's events
    void HandleServiceEvent(const engine::SavedGameEvent& event);
    void ActivateCloudPanel(const std::string& saveName);
    void SnapshotListUserRequestedNewSnapshotEvent();
    void SnapshotListCanceledEvent();
    void SaveSnapshotSucceededEvent();
    void SaveSnapshotFailedEvent(const std::string& error);
    void SnapshotLoadedEvent(const std::string& data);
    void LoadSnapshotFailedEvent(const std::string& error);

    // --- buttons (each checks the input gate first)
    void OnCloudCloseClicked();
    void OnCloudSaveClicked();
    void OnCloudLoadClicked();
    void OnCloudDeleteClicked();
    void OnCloudInfoSaveClicked();
    void OnCloudInfoLoadClicked();
    void OnCloudInfoDeleteClicked();
    void OnCloudInfoCloseClicked();

    // "yyyyMMddhhmmss" of the local time (hour on the 12-hour clock, 01 to 12) and the number.
    static std::string MakeSnapshotName(const engine::DateTime& localNow, int number);

    PROBE_FIELDS(activeSaveGameName, waitingFor, hasLoadedData)

  private:
    enum class Confirm { Save, Load, Delete };
    // The service answer the panel waits for; "" when none.
    std::string waitingFor;
    bool hasLoadedData = false;
    float waitedSeconds = 0;

    void Expect(const char* answer);
    void ShowConfirmation(Confirm what);
    void FillColumn(const SummaryColumn& column, const std::string& title, const CloudSummary& summary);
    void LeaveConfirmation();
    // A box with no buttons, up until an answer turns it into a result box.
    void ShowPleaseWaitBox();
    void ShowResultBox(const std::string& message);
    void OnAnswerMissing();
};
