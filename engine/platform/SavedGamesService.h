// The saved-games service: named snapshots (bytes, a description and the time saved) kept for
// the player, with a list screen of its own from which the player picks a snapshot, asks for a
// new one or cancels. Every answer comes back as an event, and always on a frame after the call
// that asked, never inside it, so a caller can show that it is waiting before any answer comes.
//
// The service that never connects (a device with no account) does nothing at all: no list
// screen, no events. The desktop's stand-in keeps snapshots in a folder (LocalSavedGamesService).
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct SavedGameEvent {
    enum class Kind {
        SnapshotChosen,        // a row of the list screen; name
        NewSnapshotRequested,  // the list screen's New
        ListCanceled,          // the list screen's Cancel
        SaveSucceeded,         // name
        SaveFailed,            // name, error
        LoadSucceeded,         // name, data
        LoadFailed,            // name, error
        DeleteSucceeded,       // name
        DeleteFailed,          // name, error
    };
    Kind kind = Kind::ListCanceled;
    std::string name;
    std::string data;
    std::string error;
    long postedInFrame = 0;
};

struct SavedGameEntry {
    std::string name;
    std::string description;
    int64_t savedAtMicros = 0;  // UTC
};

class SavedGamesService {
  public:
    virtual ~SavedGamesService() = default;

    // Opens the list screen (through the presenter below); the player's choice comes back as
    // SnapshotChosen, NewSnapshotRequested or ListCanceled.
    virtual void ShowSavedGamesUI() = 0;
    virtual void SaveSnapshot(const std::string& name, const std::string& data,
                              const std::string& description) = 0;
    virtual void LoadSnapshot(const std::string& name) = 0;
    virtual void DeleteSnapshot(const std::string& name) = 0;
    // Whether a snapshot of that name is kept now (a new name must not take an old one's place).
    virtual bool HasSnapshot(const std::string& name) const = 0;

    // The list screen's own answers, from the widgets that show it.
    void ChooseFromList(const std::string& name) { Post(SavedGameEvent::Kind::SnapshotChosen, name); }
    void RequestNewFromList() { Post(SavedGameEvent::Kind::NewSnapshotRequested); }
    void CancelList() { Post(SavedGameEvent::Kind::ListCanceled); }

    // Shows the list screen with these entries, newest first; set by the scene that draws it.
    std::function<void(const std::vector<SavedGameEntry>&)> presentList;

    // Hands over, in order, the events posted before the current frame; later ones wait.
    void DeliverEvents(const std::function<void(const SavedGameEvent&)>& handle);
    bool HasPendingEvents() const { return !events_.empty(); }

  protected:
    void Post(SavedGameEvent::Kind kind, std::string name = {}, std::string data = {},
              std::string error = {});

  private:
    std::deque<SavedGameEvent> events_;
};

// No account: nothing happens and nothing ever answers.
class DisconnectedSavedGamesService final : public SavedGamesService {
  public:
    void ShowSavedGamesUI() override {}
    void SaveSnapshot(const std::string&, const std::string&, const std::string&) override {}
    void LoadSnapshot(const std::string&) override {}
    void DeleteSnapshot(const std::string&) override {}
    bool HasSnapshot(const std::string&) const override { return false; }
};

// The service the game talks to; the disconnected one until the app installs another.
SavedGamesService& SavedGames();
// Installs a service (nullptr restores the disconnected one); the caller keeps it alive.
void SetSavedGames(SavedGamesService* service);

}  // namespace engine
