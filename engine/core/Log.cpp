/*
 * Passes each line to the installed sink, or to stdout when there is none.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
// A local static is built on first use, so logging also works during static initialization.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Write(std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(line);
        return;
    }
    // A string_view need not end in a zero, so the length is passed.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace engine
