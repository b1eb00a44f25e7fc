/*
 * Stores each saved game as a file of its own: a magic line, the time, the description and the
 * data with their lengths, and a checksum over all of that. Save, load and delete do their work at
 * once and report the outcome through Post instead of returning it. Listing and loading both go
 * through Read, which checks the name, the size, the checksum and then the layout, so a damaged
 * file never yields data. FormatFile and ParseFile describe the same layout and must change
 * together.
 */
#include "engine/platform/LocalSavedGamesService.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Crc32.h"
#include "engine/platform/PrefsFileReader.h"

namespace engine {
namespace {

// The line break is part of the match, so a version such as 10 is not taken for 1.
constexpr std::string_view kMagic = "lanesplit snapshot 1\n";

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Always eight lower-case digits with leading zeros; hex has a ninth place for the terminating
// null. ParseFile compares this line as text, so any change to its form makes existing files fail
// their check.
std::string ChecksumLine(std::string_view covered) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(Crc32(covered)));
    return std::string("crc32 ") + hex + "\n";
}

// Reads "WORD <number>\n" at the front of text.
bool TakeNumberLine(std::string_view& text, std::string_view word, int64_t& value) {
    if (text.substr(0, word.size() + 1) != std::string(word) + " ") return false;
    // From here on a failure leaves text partly consumed; ParseFile gives up at the first false,
    // so nothing reads on from there.
    text.remove_prefix(word.size() + 1);
    const size_t end = text.find('\n');
    if (end == std::string_view::npos || end == 0) return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + end, value);
    // The digits must reach exactly to the line break. A minus sign is accepted here, which is why
    // TakeBlock checks for negative lengths itself.
    if (ec != std::errc() || ptr != text.data() + end) return false;
    text.remove_prefix(end + 1);
    return true;
}

// Reads "WORD <length>\n<bytes>\n" at the front of text.
bool TakeBlock(std::string_view& text, std::string_view word, size_t maxBytes, std::string& out) {
    int64_t length = 0;
    if (!TakeNumberLine(text, word, length)) return false;
    // The sign is tested before the casts, since a negative length would turn into a huge one.
    // Length must be less than text.size() to leave room for the closing line break: for "abc\n" 3
    // passes and 4 does not.
    if (length < 0 || static_cast<uint64_t>(length) > maxBytes ||
        static_cast<uint64_t>(length) >= text.size())
        return false;
    const auto n = static_cast<size_t>(length);
    if (text[n] != '\n') return false;
    // The bytes are taken by count, so they may hold line breaks or any other value.
    out.assign(text.substr(0, n));
    text.remove_prefix(n + 1);
    return true;
}

}  // namespace

// A missing folder is fine: the clean-up then finds nothing, and the first save creates the
// folder.
LocalSavedGamesService::LocalSavedGamesService(std::filesystem::path folder) : folder_(std::move(folder)) {
    RemoveLeftoverTempFiles();
}

// Names become file names, so separators and dots are kept out, along with the empty name. The
// ranges are spelled out because isalnum depends on the locale.
bool LocalSavedGamesService::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// A description "Level 3" is written as "description 7", a line break, the seven bytes and another
// line break. The checksum line is added last and covers everything before it, the magic line
// included.
std::string LocalSavedGamesService::FormatFile(const Snapshot& snapshot) {
    std::string text(kMagic);
    text += "saved " + std::to_string(snapshot.savedAtMicros) + "\n";
    text += "description " + std::to_string(snapshot.description.size()) + "\n" + snapshot.description + "\n";
    text += "data " + std::to_string(snapshot.data.size()) + "\n" + snapshot.data + "\n";
    return text + ChecksumLine(text);
}

std::optional<LocalSavedGamesService::Snapshot> LocalSavedGamesService::ParseFile(std::string_view text,
                                                                                  std::string& error) {
    // Searches from the end because the description or the data may contain the same word; the
    // real checksum line is the last one.
    const size_t checksumAt = text.rfind("crc32 ");
    if (text.substr(0, kMagic.size()) != kMagic || checksumAt == std::string_view::npos) {
        error = "not a snapshot file";
        return std::nullopt;
    }
    // Compares everything up to the end of the file, so bytes added after the checksum, or a
    // missing final line break, fail too.
    if (text.substr(checksumAt) != ChecksumLine(text.substr(0, checksumAt))) {
        error = "its checksum does not match";
        return std::nullopt;
    }
    // The subtraction cannot go below zero: the text starts with the magic line, which does not
    // contain "crc32 ", so the checksum is found after it.
    std::string_view body = text.substr(kMagic.size(), checksumAt - kMagic.size());
    Snapshot snapshot;
    // Each call takes its part off the front of body, so the order must be the one FormatFile
    // writes. Anything left over at the end is refused.
    if (!TakeNumberLine(body, "saved", snapshot.savedAtMicros) ||
        !TakeBlock(body, "description", kMaxDescriptionBytes, snapshot.description) ||
        !TakeBlock(body, "data", kMaxDataBytes, snapshot.data) || !body.empty()) {
        error = "its contents are not laid out as a snapshot's";
        return std::nullopt;
    }
    return snapshot;
}

std::optional<LocalSavedGamesService::Snapshot> LocalSavedGamesService::Read(const std::string& name,
                                                                             std::string& error) const {
    // Comes first so that no path is built from an unchecked name.
    if (!IsValidName(name)) {
        error = "\"" + name + "\" is not a snapshot name";
        return std::nullopt;
    }
    const PrefsFileRead file = ReadPrefsFile(PathOf(name), kMaxFileBytes);
    switch (file.outcome) {
        case PrefsFileRead::Outcome::Read:
            break;
        case PrefsFileRead::Outcome::Missing:
            error = "there is no snapshot named " + name;
            return std::nullopt;
        case PrefsFileRead::Outcome::TooLarge:
            error = "snapshot " + name + " is larger than a snapshot can be";
            return std::nullopt;
        default:
            error = "cannot read snapshot " + name + ": " + file.error;
            return std::nullopt;
    }
    std::string fault;
    auto snapshot = ParseFile(file.text, fault);
    // ParseFile's reason goes into fault first so that the message can name the snapshot as well.
    if (!snapshot) error = "snapshot " + name + " is damaged: " + fault;
    return snapshot;
}

void LocalSavedGamesService::ShowSavedGamesUI() {
    std::vector<SavedGameEntry> entries;
    std::error_code ec;
    // A folder that does not exist yet gives an empty list, which is still presented.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        const std::string name = path.stem().string();
        // stem and extension split at the last dot, so a file with something added after
        // kExtension is passed over.
        if (path.extension() != kExtension || !IsValidName(name)) continue;
        std::string error;
        const auto snapshot = Read(name, error);
        // A snapshot that cannot be read is still listed, with no description and time 0, which
        // sorts it behind those with a real time.
        entries.push_back(
            {name, snapshot ? snapshot->description : "", snapshot ? snapshot->savedAtMicros : 0});
    }
    // Newest first; equal times are ordered by name, so the list does not depend on the order in
    // which the system returns the files.
    std::sort(entries.begin(), entries.end(), [](const SavedGameEntry& a, const SavedGameEntry& b) {
        return a.savedAtMicros != b.savedAtMicros ? a.savedAtMicros > b.savedAtMicros : a.name < b.name;
    });
    if (presentList) {
        presentList(entries);
    } else {
        Log::Write("saved games: no list screen to show; cancelled");
        CancelList();
    }
}

void LocalSavedGamesService::SaveSnapshot(const std::string& name, const std::string& data,
                                          const std::string& description) {
    // Each failure leaves through this, and the return at each use makes sure that a request posts
    // one result and no more.
    const auto fail = [&](const std::string& error) {
        Post(SavedGameEvent::Kind::SaveFailed, name, {}, error);
    };
    if (!IsValidName(name)) return fail("\"" + name + "\" is not a snapshot name");
    // Too much data is refused, not cut, because part of a saved game is of no use. The limit is
    // the one ParseFile applies, so what is saved can be loaded again.
    if (data.size() > kMaxDataBytes) return fail("the snapshot is larger than a snapshot can be");
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return fail("cannot create " + folder_.string() + ": " + ec.message());
    // An overlong description is only cut, to the length ParseFile accepts, since the data does
    // not depend on it.
    const Snapshot snapshot{CurrentWallClock().UtcNowMicros(), description.substr(0, kMaxDescriptionBytes),
                            data};
    // Saving under an existing name replaces that snapshot as a whole; an interrupted save does
    // not leave a mix of the two.
    const AtomicWriteResult written = WriteFileAtomically(PathOf(name), FormatFile(snapshot));
    if (!written.ok)
        return fail("cannot save " + PathOf(name).string() + ": " + written.failedStep + ": " +
                    ErrnoText(written.error));
    Post(SavedGameEvent::Kind::SaveSucceeded, name);
}

void LocalSavedGamesService::LoadSnapshot(const std::string& name) {
    std::string error;
    auto snapshot = Read(name, error);
    if (!snapshot) return Post(SavedGameEvent::Kind::LoadFailed, name, {}, error);
    // The data is moved, not copied, as the local snapshot is not used again.
    Post(SavedGameEvent::Kind::LoadSucceeded, name, std::move(snapshot->data));
}

void LocalSavedGamesService::DeleteSnapshot(const std::string& name) {
    const auto fail = [&](const std::string& error) {
        Post(SavedGameEvent::Kind::DeleteFailed, name, {}, error);
    };
    if (!IsValidName(name)) return fail("\"" + name + "\" is not a snapshot name");
    const std::filesystem::path path = PathOf(name);
    // Deletes without looking first, so a file that vanishes in between is simply reported as not
    // there.
    if (::unlink(path.c_str()) != 0)
        return fail(errno == ENOENT ? "there is no snapshot named " + name
                                    : "cannot delete " + path.string() + ": " + ErrnoText(errno));
    // Deleting changes the folder rather than the file, so it is the folder that is synced before
    // success is posted.
    SyncFolder(folder_);
    Post(SavedGameEvent::Kind::DeleteSucceeded, name);
}

// Says only that the name is taken; the contents are not read, so a damaged snapshot counts and
// LoadSnapshot may still fail.
bool LocalSavedGamesService::HasSnapshot(const std::string& name) const {
    std::error_code ec;
    return IsValidName(name) && std::filesystem::exists(std::filesystem::symlink_status(PathOf(name), ec));
}

void LocalSavedGamesService::RemoveLeftoverTempFiles() {
    std::error_code ec;
    int removed = 0;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // Searches the whole name, not just its start, because the snapshot's own name comes
        // first. Finished snapshots lack the ".tmp-" part and are kept.
        if (file.find(std::string(kExtension) + ".tmp-") == std::string::npos) continue;
        std::error_code kindError;
        // Judges the entry itself without following links, and leaves folders alone, which unlink
        // is not meant for.
        if (it->symlink_status(kindError).type() == std::filesystem::file_type::directory) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    if (removed > 0)
        Log::Write("saved games: removed " + std::to_string(removed) +
                   " temporary file(s) of an interrupted save");
}

}  // namespace engine
