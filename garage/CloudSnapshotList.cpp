/*
 * Fills a fixed set of rows with snapshot names and details and passes the player's choice back to
 * the saved-games service. Awake installs the callback through which the service opens the list.
 * Each of the three answers closes the screen before calling the service, and the menu's global
 * flag is kept in step with showing and hiding.
 */
#include "garage/CloudSnapshotList.h"

#include "core/AudioManager.h"
#include "core/MenuGlobals.h"
#include "engine/core/CalendarTime.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SavedGamesService.h"
#include "engine/ui/Label.h"

namespace {

std::string LocalTimeText(int64_t utcMicros) {
    // The time arrives in microseconds since the Unix epoch, and a microsecond is ten ticks.
    const engine::DateTime utc(engine::DateTime::kUnixEpochTicks + utcMicros * 10, engine::DateTimeKind::Utc);
    const engine::CalendarTime t = engine::ToCalendarTime(utc.ToLocalTime());
    return std::to_string(t.year) + "-" + engine::TwoDigits(t.month) + "-" + engine::TwoDigits(t.day) + " " +
           engine::TwoDigits(t.hour) + ":" + engine::TwoDigits(t.minute);
}

void Click() {
    if (AudioManager* audio = AudioManager::Find()) audio->PlayButtonClick();
}

}  // namespace

void CloudSnapshotList::Awake() {
    // The list of the menu scene now loaded; one of a scene that has ended only cancels.
    const engine::Handle<CloudSnapshotList> self(this);
    engine::SavedGames().presentList = [self](const std::vector<engine::SavedGameEntry>& entries) {
        if (CloudSnapshotList* list = self.Get())
            list->Show(entries);
        else
            engine::SavedGames().CancelList();
    };
    Hide();
}

// A missing panel counts as not shown, which makes all three click handlers do nothing.
bool CloudSnapshotList::IsShown() const {
    const engine::GameObject* screen = panel.Get();
    return screen && screen->activeSelf();
}

void CloudSnapshotList::Show(const std::vector<engine::SavedGameEntry>& entries) {
    shown_.clear();
    for (int i = 0; i < kRows; ++i) {
        engine::GameObject* row = rows[i].Get();
        if (!row) continue;
        const bool used = i < static_cast<int>(entries.size());
        row->SetActive(used);
        // Unused rows are renamed too, so none keeps the name of a snapshot from an earlier list.
        row->name = used ? RowObjectName(entries[i].name) : "rowCloudUnused" + std::to_string(i);
        if (!used) continue;
        shown_.push_back(entries[i].name);
        if (engine::Label* name = rowNames[i].Get()) name->text = entries[i].name;
        // A savedAtMicros of 0 means no known time: the description then stands alone instead of
        // following a 1970 date.
        if (engine::Label* details = rowDetails[i].Get())
            details->text = (entries[i].savedAtMicros ? LocalTimeText(entries[i].savedAtMicros) + "  " : "") +
                            entries[i].description;
    }
    if (engine::GameObject* screen = panel.Get()) screen->SetActive(true);
    MenuGlobals.isSavedGamesListActive = true;
}

void CloudSnapshotList::Hide() {
    if (engine::GameObject* screen = panel.Get()) screen->SetActive(false);
    MenuGlobals.isSavedGamesListActive = false;
}

void CloudSnapshotList::OnRowClicked(int row) {
    // Hide leaves shown_ filled, so the IsShown test is what stops a second click from answering
    // twice.
    if (!IsShown() || row < 0 || row >= static_cast<int>(shown_.size())) return;
    Click();
    // Closed before the service is told, so a list presented from within that call would not be
    // hidden again.
    Hide();
    engine::SavedGames().ChooseFromList(shown_[row]);
}

void CloudSnapshotList::OnNewClicked() {
    if (!IsShown()) return;
    Click();
    Hide();
    engine::SavedGames().RequestNewFromList();
}

void CloudSnapshotList::OnCancelClicked() {
    if (!IsShown()) return;
    Click();
    Hide();
    engine::SavedGames().CancelList();
}
