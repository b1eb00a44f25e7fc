/*
 * Builds a list of NAME=VALUE edits and writes them through the same planning step and save helper
 * that other profile edits use. The prefs store is installed only for the length of the write.
 */
#include "app/SoakProfile.h"

#include <string_view>

#include "app/ProfileEdit.h"
#include "core/LockInfo.h"
#include "core/ProfileDump.h"
#include "core/SaveHelper.h"
#include "engine/platform/FilePrefsStore.h"

std::vector<std::string> SoakProfileValues() {
    std::vector<std::string> values = {
        "hasAgreedTerms=true",
        "level=40",
        "totalGold=1000000",
        "totalCash=100000000",  // an upgrade step and a paint at every menu visit
        "extraLifeCount=3",
        "everShownTutorialThrottle=true",
        "everShownTutorialBrake=true",
        "everShownTutorialTimeLeft=true",
        "everShownTutorialHighSpeed=true",
        "everShownTutorialWheelie=true",
        "everShownTutorialOvertake=true",
    };
    LockInfoHolder{}.ForEachField([&](const char* field, const auto&) {
        const std::string_view name(field);
        // Takes the ownership flags by their ending, so a lock field added later is owned too. The
        // length check comes first because substr needs a start inside the name.
        if (name.size() > 5 && name.substr(name.size() - 5) == "Owned")
            values.push_back(std::string(name) + "=true");
    });
    return values;
}

bool PrepareSoakProfile(const std::string& dataDir, std::string& error) {
    engine::FilePrefsStore store(dataDir);
    engine::SetPrefs(&store);
    // The values' kinds come from the holders' fields, as for a folder with no profile yet.
    auto writes = PlanProfileEdit(DumpProfile({}), SoakProfileValues(), error);
    if (writes)
        for (const ProfileWrite& w : *writes) SaveHelper::SaveString(w.logicalKey, w.value);
    const bool flushed = writes && store.Flush();
    // The store is local to this function, so the global pointer is cleared before it goes out of
    // scope.
    engine::SetPrefs(nullptr);
    if (writes && !flushed) error = "cannot write the profile in " + dataDir;
    return flushed;
}
