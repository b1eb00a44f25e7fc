// Paths of the built programs and of the screenshot folder, for every test (included by the
// build into each test file).
#pragma once

namespace testing_support {
const char* BinaryPath();
const char* ProfileToolPath();
const char* SoundToolPath();
const char* ShotDirPath();
const char* FixtureDirPath();  // committed sample files (tests/fixtures)
}  // namespace testing_support

#define LANESPLIT_BINARY (::testing_support::BinaryPath())
#define LANESPLIT_PROFILE_TOOL (::testing_support::ProfileToolPath())
#define LANESPLIT_SOUND_TOOL (::testing_support::SoundToolPath())
#define LANESPLIT_SHOT_DIR (::testing_support::ShotDirPath())
#define LANESPLIT_FIXTURE_DIR (::testing_support::FixtureDirPath())
