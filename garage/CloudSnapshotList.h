// The saved-games service's list screen as the desktop draws it (a phone's service has its own):
// one row per kept snapshot, newest first, named after it, with its description and time; New
// and Cancel. A choice closes the screen and goes back to the service, which answers the game
// on a later frame. Escape cancels. Only the newest kRows snapshots are listed.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Label;
struct SavedGameEntry;
}  // namespace engine

class CloudSnapshotList : public engine::Component {
  public:
    static constexpr int kRows = 6;

    // --- scene data
    engine::Handle<engine::GameObject> panel;  // the whole screen, with its cover
    std::array<engine::Handle<engine::GameObject>, kRows> rows;
    std::array<engine::Handle<engine::Label>, kRows> rowNames;
    std::array<engine::Handle<engine::Label>, kRows> rowDetails;

    // Becomes the service's list screen.
    void Awake() override;

    void Show(const std::vector<engine::SavedGameEntry>& entries);
    void OnRowClicked(int row);
    void OnNewClicked();
    void OnCancelClicked();
    bool IsShown() const;
    // A row's object name: "rowCloud" and the snapshot's name.
    static std::string RowObjectName(const std::string& snapshotName) { return "rowCloud" + snapshotName; }

  private:
    void Hide();
    std::vector<std::string> shown_;
};
