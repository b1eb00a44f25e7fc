/*
 * Answers questions about the garage roster by position or by id. The lookups all go through
 * LoadedRoster, so with no manager loaded they see an empty list and give 0 or nullptr. Start
 * loads the saved stats first because the owning flags are computed from isOwned, and it finds the
 * landmark indexes before UpdateMotorOwningStates scans from them.
 */
#include "core/MotorManager.h"

#include <algorithm>

#include "core/GameStateManager.h"
#include "core/SaveManager.h"

namespace {

bool AnyOwnedFrom(const std::vector<engine::Handle<MotorProperties>>& roster, int index) {
    for (size_t i = static_cast<size_t>(std::max(index, 0)); i < roster.size(); ++i) {
        if (const MotorProperties* bike = roster[i].Get(); bike && bike->isOwned) return true;
    }
    return false;
}

}  // namespace

const std::vector<engine::Handle<MotorProperties>>& MotorManager::LoadedRoster() {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<engine::Handle<MotorProperties>> kNone;
    const MotorManager* manager = Find();
    return manager ? manager->motorProperties : kNone;
}

int MotorManager::GetMotorCount() { return static_cast<int>(LoadedRoster().size()); }

int MotorManager::GetSelectionIndexByMotorId(int motorId) {
    const auto& roster = LoadedRoster();
    for (size_t i = 0; i < roster.size(); ++i) {
        if (const MotorProperties* bike = roster[i].Get(); bike && bike->uniqueId == motorId) {
            return static_cast<int>(i);
        }
    }
    // 0 is also the first bike's index, so callers can't tell an unknown id from that bike.
    return 0;
}

int MotorManager::GetMotorIdBySelectionIndex(int index) {
    const MotorProperties* bike = GetMotorBySelectionIndex(index);
    return bike ? bike->uniqueId : 0;
}

MotorProperties* MotorManager::GetMotorBySelectionIndex(int index) {
    const auto& roster = LoadedRoster();
    if (roster.empty()) return nullptr;
    // With five bikes, index 9 gives the fifth and -1 the first. The empty check must come before,
    // as clamp needs an upper bound not below 0.
    return roster[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(roster.size()) - 1))].Get();
}

MotorProperties* MotorManager::GetSelectedMotor() {
    return GetMotorBySelectionIndex(GameStateManager.selectedMotorIndex);
}

// The flags are a snapshot: a later change to isOwned shows only after another call.
void MotorManager::UpdateMotorOwningStates() {
    const auto& roster = LoadedRoster();
    hasAnyBikeBetterThanNinja300 = AnyOwnedFrom(roster, indexNinja300);
    hasAnyBikeBetterThanMultistrada = AnyOwnedFrom(roster, indexMultistrada);
    hasAnyBikeBetterThanYamahaR1 = AnyOwnedFrom(roster, indexYamahaR1);
}

void MotorManager::Start() {
    SaveManager::LoadMotorStats();
    indexNinja300 = GetSelectionIndexByMotorId(kNinja300Id);
    indexYamahaR1 = GetSelectionIndexByMotorId(kYamahaR1Id);
    indexMultistrada = GetSelectionIndexByMotorId(kMultistradaId);
    UpdateMotorOwningStates();
}
