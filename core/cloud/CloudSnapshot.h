// The cloud snapshot of the player's progress: a table of texts under the keys of
// CloudSnapshotKeys, turned into the binary object stream of a hash table and then Base64 text
// (its UTF-8 bytes are what the saved-games service keeps). Builds the snapshot of the profile in
// memory, the two short summaries the cloud panel compares, and the restore of a loaded snapshot.
//
// Pure game code: it calls no service and no screen. The restore checks the whole snapshot before
// it changes anything, then applies all of it and saves, or changes nothing and says why.
#pragma once
#include <string>
#include <string_view>

#include "core/cloud/HashtableStream.h"
#include "engine/core/DateTime.h"

// The four lines of a summary column, as shown.
struct CloudSummary {
    std::string date;
    std::string totalCash;
    std::string totalGold;
    std::string unlockedBikes;

    // The column of no snapshot: "-" in every line.
    static CloudSummary None() { return {"-", "-", "-", "-"}; }
    // Never made yet.
    bool IsEmpty() const {
        return date.empty() && totalCash.empty() && totalGold.empty() && unlockedBikes.empty();
    }
    friend bool operator==(const CloudSummary&, const CloudSummary&) = default;
};

struct CloudRestoreResult {
    enum class Outcome {
        NothingLoaded,  // no snapshot text: nothing changed
        Applied,        // every value applied and the profile saved
        Refused,        // nothing changed; error says why
    };
    Outcome outcome = Outcome::NothingLoaded;
    std::string error;
    bool applied() const { return outcome == Outcome::Applied; }
};

class CloudSnapshot {
  public:
    // Longest snapshot text read (a real one is a few tens of kilobytes).
    static constexpr size_t kMaxTextBytes = 1 << 20;
    // The paint picker's thumb never sits further than this from the picker's centre (the
    // design canvas is 1152 wide), so a restored position is kept inside it.
    static constexpr float kPaintThumbLimit = 1152;

    // The table as Base64 text of its stream.
    static std::string ConvertToString(const cloud::StringPairs& table);
    // The table of a snapshot text; false with a message for anything that is not one.
    static bool ConvertToObject(std::string_view text, cloud::StringPairs& table, std::string& error);

    // The snapshot of the profile in memory, saved at `now`, keys in their fixed order.
    static cloud::StringPairs Build(const engine::DateTime& now);
    // The text SaveToCloud hands to the service: Build at now on the game's clock, converted.
    static std::string MakeSnapshotText();
    // The service's description of a snapshot, from the local summary.
    static std::string Description(const CloudSummary& local);

    // The profile on this device: now, cash, gold and owned bikes, as shown.
    static CloudSummary MakeLocalSummary();
    // A loaded snapshot's date, cash, gold and owned bikes; all "-" for empty text. A snapshot that
    // cannot be read logs "Error in json: " and the reason, and shows what was read before it
    // ("0" for cash and gold not reached, "-" for the date).
    static CloudSummary MakeLoadedSummary(std::string_view text);

    // Applies a loaded snapshot to the profile: every value checked first, then all applied and
    // every group saved and flushed, or nothing changed and "Error in json: " with the reason
    // logged. The roster's owning flags are worked out again either way.
    static CloudRestoreResult Restore(std::string_view text);

    // A date written as the summaries show it: "yyyy/M/d H:mm:ss".
    static std::string FormatDate(const engine::DateTime& date);
    // A float kept as hundredths, truncated in single precision ("29" for 0.29); out-of-range
    // products stop at the int's ends, NaN gives 0.
    static std::string FormatHundredths(float value);
    static float ParseHundredths(int hundredths) { return static_cast<float>(hundredths) * 0.01f; }
};
