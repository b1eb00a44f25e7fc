/*
 * Turns the argument list into a CommandLine in one pass from left to right. Options that take a
 * value fetch it through a shared lambda that also advances the loop index, so a value is not read
 * again as an option. The first problem is written to the error field and ends the pass, leaving
 * the fields read before it filled in, so a caller looks at the error before relying on the rest.
 * An option given twice keeps its last value, while --host settings with different keys add up.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "app/StartTime.h"
#include "engine/platform/DataDir.h"

namespace {
// A time in seconds: a finite number, zero or more ("nan" and "inf" would never end a run).
bool ParseSeconds(const std::string& text, double& out) {
    // from_chars skips no leading blanks and takes no plus sign, and the test on end demands that
    // the whole text was used: "0.5" passes, "5s" stops at the s and fails, and an empty text
    // gives an error code.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0;
}
// Unsigned parsing refuses a minus sign and reports a value past 64 bits as out of range, so "-1"
// and "18446744073709551616" both fail. "12x" fails too, though out already holds 12 by then.
bool ParseU64(const std::string& text, uint64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The next argument as this option's value; an option name there means the value is
        // missing (--screenshot 5 --data-dir D lacks the file), not a file called --data-dir.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                cl.error = a + " needs " + what;
                return nullptr;
            }
            // The size test lets a bare "--" through as a value. "-5" gets through as well, having
            // one dash, and ParseSeconds then turns it down with its own message.
            if (args[i + 1].rfind("--", 0) == 0 && args[i + 1].size() > 2) {
                cl.error = a + " needs " + what + ", not the option " + args[i + 1];
                return nullptr;
            }
            // Steps onto the value, so the loop's own ++i goes on to the argument after it; a
            // still refers to the option's name.
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--seconds") {
            const std::string* v = value("a number of seconds");
            double s = 0;
            if (!v) break;
            if (!ParseSeconds(*v, s)) {
                cl.error = "--seconds: not a number of seconds: " + *v;
                break;
            }
            cl.seconds = s;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) break;
            // An empty dataDir stands for the default folder, so an empty name is refused here
            // rather than quietly taken as that default.
            if (v->empty()) {
                cl.error = "--data-dir: the folder name is empty";
                break;
            }
            cl.dataDir = *v;
        } else if (a == "--screenshot") {
            const std::string* t = value("a time and a file");
            // The second fetch runs only if the first succeeded, or its message would replace the
            // first one. With "--screenshot 5 a.png", t is "5", f is "a.png" and i has moved on by
            // two.
            const std::string* f = t ? value("a file after the time") : nullptr;
            if (!f) break;
            if (f->empty()) {
                cl.error = "--screenshot: the file name is empty";
                break;
            }
            double s = 0;
            if (!ParseSeconds(*t, s)) {
                cl.error = "--screenshot: not a number of seconds: " + *t;
                break;
            }
            // Both fields are set together, after both checks, so a set screenshotTime comes with
            // a file name that is not empty.
            cl.screenshotTime = s;
            cl.screenshotFile = *f;
        } else if (a == "--script") {
            const std::string* v = value("a script file");
            if (!v) break;
            if (v->empty()) {
                cl.error = "--script: the file name is empty";
                break;
            }
            cl.script = *v;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            if (!v) break;
            if (!ParseU64(*v, cl.seed)) {
                cl.error = "--seed: not a whole number: " + *v;
                break;
            }
        } else if (a == "--ride") {
            const std::string* v = value("MODE,ROAD,LOCATION,TIME");
            if (!v) break;
            cl.ride = DevRide::Parse(*v, cl.error);
            if (!cl.ride) break;
        } else if (a == "--start-time") {
            const std::string* v = value("a local time YYYY-MM-DDTHH:MM");
            if (!v) break;
            // Whether --headless was given too is tested after the loop, so the two options may
            // come in either order.
            cl.startTime = ParseStartTime(*v, cl.error);
            if (!cl.startTime) break;
        } else if (a == "--frame-times") {
            const std::string* v = value("a file");
            if (!v) break;
            if (v->empty()) {
                cl.error = "--frame-times: the file name is empty";
                break;
            }
            cl.frameTimesFile = *v;
        } else if (a == "--host") {
            const std::string* v = value("a KEY=VALUE setting");
            if (!v) break;
            // Apply answers with an empty text on success. An earlier failure would have ended the
            // loop, so error is still empty here and the assignment loses nothing.
            cl.error = cl.host.Apply(*v);
            if (!cl.error.empty()) break;
        } else {
            cl.error = "unknown option: " + a;
            break;
        }
    }
    // A windowed game's dates come from the machine's clock, which a player must not set back.
    if (cl.error.empty() && cl.startTime && !cl.headless) cl.error = "--start-time needs --headless";
    return cl;
}

// Built on each call, since it names the data folder found on this machine and takes in the texts
// DesktopHostSettings and DevRide write for their own options.
std::string CommandLine::Usage() {
    return "usage: lanesplit [options]\n"
           "  --headless        run with no window, no sound card and a stepped clock\n"
           "  --seconds S       run S seconds of game time, then exit\n"
           "  --data-dir DIR    keep the saved profile in DIR (default: $XDG_DATA_HOME/lanesplit,\n"
           "                    else ~/.local/share/lanesplit; here " +
           engine::DefaultDataDir().string() +
           ")\n"
           "  --screenshot T FILE  save the frame at game time T to FILE (PNG), then exit\n"
           "  --script FILE     play the input script FILE (events stamped with seconds), then exit\n"
           "  --seed N          seed of the game's random numbers (default 1)\n"
           "  --help            show this text\n" +
           DesktopHostSettings::Usage() + "developer options:\n" + DevRide::Usage() +
           "  --start-time YYYY-MM-DDTHH:MM\n"
           "                    with --headless: start the calendar at that local time (the zone from TZ)\n"
           "                    instead of 2027-01-01 00:00 UTC, e.g. to reach a later day's daily bonus\n"
           "  --frame-times FILE\n"
           "                    write each frame's start and end (monotonic clock) and scene to FILE\n";
}
