/*
 * Each function returns a path the build supplies as a macro, so headers and tests need only the
 * function declarations.
 */
#include "support/TestPaths.h"

namespace testing_support {
const char* BinaryPath() { return TEST_PATH_BINARY; }
const char* ProfileToolPath() { return TEST_PATH_PROFILE_TOOL; }
const char* SoundToolPath() { return TEST_PATH_SOUND_TOOL; }
const char* ShotDirPath() { return TEST_PATH_SHOT_DIR; }
const char* FixtureDirPath() { return TEST_PATH_FIXTURE_DIR; }
}  // namespace testing_support
