// Cloud snapshots of a data folder's profile, for maintainers (profile-tool DATA_DIR snapshot and
// restore FILE): the profile in the current preferences store is loaded into the game's holders,
// the roster and the mission table as the start-up loads it, then turned into the snapshot text
// the game would send, or has a snapshot applied through the game's own all-or-nothing restore.
#pragma once
#include <string>

// The snapshot text of the profile in the current store.
bool MakeProfileSnapshot(std::string& text, std::string& error);
// Applies a snapshot text to the profile in the current store and flushes it; false with the
// reason, and nothing written, when the snapshot is refused.
bool RestoreProfileSnapshot(const std::string& text, std::string& error);
