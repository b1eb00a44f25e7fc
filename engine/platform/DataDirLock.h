// The lock that lets only one running game write a data folder: two games saving one profile
// would each overwrite the other's progress, and the start-up clean-up of an interrupted save's
// temporary files would delete a file the other game is still writing. The lock is the system's
// advisory lock on the folder itself, so a game that dies, however it dies, leaves it free.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class DataDirLock {
  public:
    enum class State {
        Held,         // this object holds the folder
        InUse,        // another running game holds it
        Unavailable,  // no lock could be taken (no such folder, no permission): error says why
    };

    // Tries once and never waits.
    explicit DataDirLock(const std::filesystem::path& folder);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State state() const { return state_; }
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

// Thrown when a game is started on a data folder that another running game holds.
class DataDirInUse : public std::runtime_error {
  public:
    explicit DataDirInUse(const std::filesystem::path& folder);
};

}  // namespace engine
