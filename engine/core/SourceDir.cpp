/*
 * Returns the path that the build supplies through the LANESPLIT_SOURCE_DIR macro.
 */
#include "engine/core/SourceDir.h"

namespace engine {

std::filesystem::path SourceDir() { return LANESPLIT_SOURCE_DIR; }

}  // namespace engine
