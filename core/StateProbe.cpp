#include "core/StateProbe.h"

#include "core/ControllerStates.h"
#include "core/FieldText.h"
#include "core/GameStateManager.h"
#include "core/LockInfo.h"
#include "core/Globals.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"

namespace {
template <class Holder>
void Add(ProbeLines& out, const char* holderName, const Holder& holder) {
    holder.ForEachField([&](const char* field, const auto& value) {
        out.emplace_back(std::string(holderName) + "." + field, FieldToText(value));
    });
}
}  // namespace

ProbeLines ProbeGameState(const std::string& currentScene) {
    ProbeLines out;
    out.emplace_back("scene", currentScene);
    Add(out, "PlayerStats", PlayerStats);
    Add(out, "Globals", Globals);
    Add(out, "GameStateManager", GameStateManager);
    Add(out, "ControllerStates", ControllerStates);
    Add(out, "MenuGlobals", MenuGlobals);
    Add(out, "LockInfo", LockInfo);
    return out;
}
