/*
 * Loads the profile in the current preferences store into the game's global holders, on a
 * temporary engine, then makes a snapshot from them or restores one into them. Both functions open
 * a LoadedProfile first and keep it until they return, because CloudSnapshot is handed no profile
 * and works on that shared state. Opening resets the process state, so neither belongs inside a
 * running game.
 */
#include "app/ProfileSnapshot.h"

#include <memory>

#include "core/BikeTable.h"
#include "core/Globals.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/ProcessState.h"
#include "core/SaveManager.h"
#include "core/cloud/CloudSnapshot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// A headless engine with the roster and the mission table, and the snapshot's groups loaded from
// the current store in the start-up's order.
class LoadedProfile {
  public:
    // The roster is read before anything is reset, so a bad one leaves the holders as they were.
    bool Open(std::string& error) {
        const BikeTable table = ReadBikeTable(BikeTablePath());
        if (!table.ok()) {
            error = "bad bike roster: " + table.error;
            return false;
        }
        ResetProcessState();
        engine_ = std::make_unique<engine::Engine>(&clock_);
        engine::GameObject* rosterObject = engine::CreateObject("MotorManager");
        auto* roster = rosterObject->AddComponent<MotorManager>();
        for (const BikeTableRow& row : table.rows) {
            auto* bike = rosterObject->AddChild(row.nickName)->AddComponent<MotorProperties>();
            ApplyBikeTableRow(row, *bike);
            roster->motorProperties.emplace_back(bike);
        }
        // At least one slot, so index 0 exists even when gloveCount is 0; a count of 3 gives true,
        // false, false before the stored gloves are loaded.
        Globals.gloveOwningList.assign(static_cast<size_t>(std::max(Globals.gloveCount, 1)), false);
        Globals.gloveOwningList[0] = true;
        SaveManager::LoadPlayerStats();
        SaveManager::LoadPlayerActions();
        SaveManager::LoadLockInfo();
        SaveManager::LoadGloves();
        SaveManager::LoadMotorStats();
        SaveManager::LoadSelectedMotorIndex();
        engine::CreateObject("MissionManager")->AddComponent<MissionManager>();  // loads the missions
        return true;
    }

  private:
    // Declared before the engine, which is given its address, so it is destroyed after it.
    engine::SteppedFrameClock clock_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace

bool MakeProfileSnapshot(std::string& text, std::string& error) {
    LoadedProfile profile;
    if (!profile.Open(error)) return false;
    text = CloudSnapshot::MakeSnapshotText();
    return true;
}

bool RestoreProfileSnapshot(const std::string& text, std::string& error) {
    LoadedProfile profile;
    if (!profile.Open(error)) return false;
    const CloudRestoreResult result = CloudSnapshot::Restore(text);
    if (result.applied()) return true;
    // An empty snapshot gets its own wording here; other refusals pass on the restore's error.
    error = result.outcome == CloudRestoreResult::Outcome::NothingLoaded ? "the snapshot file is empty"
                                                                         : result.error;
    return false;
}
