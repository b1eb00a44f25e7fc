// Collects every engine::Log line written while it lives.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The destructor puts back the sink that was set before, so nested captures must end in reverse
// order. The sink holds this object's address, which is why copying is deleted.
class LogCapture {
  public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    engine::Log::Sink previous_;
    std::vector<std::string> lines_;
};
