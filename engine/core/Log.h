// Plain debug log: one line per call, no levels. Tests may capture lines through a sink.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
  public:
    using Sink = std::function<void(std::string_view line)>;

    // Writes one line (stdout by default, or the installed sink).
    static void Write(std::string_view line);
    // Replaces the output; an empty sink restores stdout. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
