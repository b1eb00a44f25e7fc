/*
 * Answers a screenshot request with a log line and false, writing no file.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace engine {

bool NullRenderer::SavePng(const std::string& path) {
    Log::Write("screenshot skipped, nothing is rendered headless: " + path);
    return false;
}

}  // namespace engine
