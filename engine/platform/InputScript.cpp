/*
 * Turns a script's text into a list of events sorted by time, or into an error for the first line
 * that does not parse. ParseInputScript cuts the comment, splits the line into words and reads the
 * time, then ParseEvent fills one event according to the verb. ParseEvent gets the line in two
 * forms: the words for parts with a fixed place, and the raw rest of the line for values that may
 * hold blanks. Parsing stops at the first bad line, and the events before it stay in the result
 * unsorted, so callers must look at error first.
 */
#include "engine/platform/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {
// Splits on runs of white space, which includes the "\r" of a Windows line ending.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Text of nothing but blanks becomes empty: the first erase removes it all, then npos + 1 wraps to
// 0 and the second erase has nothing left to do.
std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t\r") + 1);
    return text;
}

// A whole word that is a number; a number of a script is finite (no inf, no nan).
template <class T>
bool Number(const std::string& text, T& out) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test demands that the whole word was used: "12abc" stops after "12" and is
    // refused. from_chars takes no leading "+", so "+5" is refused as well.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // from_chars accepts "inf" and "nan" for floating types, so they are turned away here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    // Written only on success, so a refused word leaves the caller's default alone.
    out = value;
    return true;
}

// Parses one event from the words after the time stamp; returns an error text or "".
std::string ParseEvent(const std::vector<std::string>& w, const std::string& rest, ScriptEvent& e) {
    using K = ScriptEvent::Kind;
    const std::string& verb = w[0];
    // n counts the verb too: "key down escape" is 3.
    auto need = [&](size_t n, const char* usage) -> std::string {
        return w.size() == n ? "" : std::string("expected: ") + usage;
    };
    // Reads two words without checking that they exist, so callers test the word count first.
    auto xy = [&](size_t at) { return Number(w[at], e.x) && Number(w[at + 1], e.y); };
    // A finger number, or "right" for the second mouse button.
    auto finger = [&](size_t at) {
        // The assignment is also the result: it marks the second button and returns true.
        if (w.size() > at && w[at] == "right") return e.secondButton = true;
        // The finger is optional; without the word, e.finger keeps its default 0.
        return w.size() <= at || Number(w[at], e.finger);
    };
    if (verb == "key") {
        if (auto err = need(3, "key down|up NAME"); !err.empty()) return err;
        if (w[1] != "down" && w[1] != "up") return "key takes down or up, not " + w[1];
        e.kind = K::Key;
        e.down = w[1] == "down";
        e.name = w[2];
    } else if (verb == "tap" || verb == "press" || verb == "drag") {
        // The tests run left to right, so xy(1) is reached only with at least three words. "press
        // 576 324 right" has four, and finger(3) reads the last.
        if (w.size() < 3 || w.size() > 4 || !xy(1) || !finger(3))
            return "expected: " + verb + " X Y [FINGER|right]";
        e.kind = verb == "tap" ? K::Tap : verb == "press" ? K::Press : K::Drag;
    } else if (verb == "release") {
        if (w.size() > 2 || !finger(1)) return "expected: release [FINGER|right]";
        e.kind = K::Release;
    } else if (verb == "tapon") {
        if (auto err = need(2, "tapon OBJECT_NAME"); !err.empty()) return err;
        e.kind = K::TapOn;
        e.name = w[1];
    } else if (verb == "hold" || verb == "let") {
        if (auto err = need(2, verb == "hold" ? "hold OBJECT_NAME" : "let OBJECT_NAME"); !err.empty())
            return err;
        e.kind = verb == "hold" ? K::Hold : K::Let;
        e.name = w[1];
    } else if (verb == "choose") {
        // Exactly three words, so neither the object name nor the item can hold a blank.
        if (auto err = need(3, "choose OBJECT_NAME ITEM"); !err.empty()) return err;
        e.kind = K::Choose;
        e.name = w[1];
        e.value = w[2];
    } else if (verb == "tilt") {
        if (w.size() != 2 || !Number(w[1], e.x)) return "expected: tilt VALUE";
        e.kind = K::Tilt;
    } else if (verb == "axis") {
        if (w.size() != 3 || !Number(w[2], e.x)) return "expected: axis NAME VALUE";
        e.kind = K::Axis;
        e.name = w[1];
    } else if (verb == "button") {
        if (w.size() != 3 || (w[2] != "down" && w[2] != "up")) return "expected: button NAME down|up";
        e.kind = K::Button;
        e.name = w[1];
        e.down = w[2] == "down";
    } else if (verb == "focus") {
        if (w.size() != 2 || (w[1] != "lost" && w[1] != "back")) return "expected: focus lost|back";
        e.kind = K::Focus;
        // For focus, down means that the focus came back.
        e.down = w[1] == "back";
    } else if (verb == "shot") {
        if (auto err = need(2, "shot FILE"); !err.empty()) return err;
        e.kind = K::Shot;
        e.name = w[1];
    } else if (verb == "probe") {
        if (auto err = need(1, "probe"); !err.empty()) return err;
        e.kind = K::Probe;
    } else if (verb == "quit") {
        if (auto err = need(1, "quit"); !err.empty()) return err;
        e.kind = K::Quit;
    } else if (verb == "expect") {
        if (w.size() < 3) return "expected: expect FIELD = VALUE";
        // Only the three-word form checks the scene; "expect scene = x" has four words and falls
        // through to a field called scene.
        if (w.size() == 3 && w[1] == "scene") {
            e.kind = K::ExpectScene;
            e.name = w[2];
        } else if ((w[1] == "active" || w[1] == "enabled") && w[2] != "=") {
            // The branch is skipped when "=" follows directly, so "expect active = 1" still
            // compares a field called active.
            if (w.size() != 5 || w[3] != "=" || (w[4] != "true" && w[4] != "false"))
                return "expected: expect " + w[1] + " OBJECT_NAME = true|false";
            e.kind = w[1] == "active" ? K::ExpectActive : K::ExpectEnabled;
            e.name = w[2];
            e.down = w[4] == "true";
        } else if (w[1] == "text" && w[2] != "=") {
            // expect text OBJECT = TEXT; the text is the rest of the line after the "=".
            if (w.size() < 4 || w[3] != "=") return "expected: expect text OBJECT_NAME = TEXT";
            e.kind = K::ExpectText;
            e.name = w[2];
            // The search starts after the word "text" and then after the object's name, so neither
            // can be mistaken for a later part. In " text LblScore = 1,200" the name is at 6 and
            // the "=" at 15, which leaves "1,200".
            const size_t objectAt = rest.find(w[2], rest.find(w[1]) + w[1].size());
            const size_t eq = rest.find('=', objectAt + w[2].size());
            e.value = Trimmed(rest.substr(eq + 1));
        } else if (w[2] == "~") {
            // Checked before the numbers because w[3] and w[5] exist only when there are six
            // words: "expect GameManager.score ~ 120 ± 5" gives 120 and 5.
            const bool tolWord = w.size() == 6 && (w[4] == "±" || w[4] == "+-");
            if (!tolWord || !Number(w[3], e.number) || !std::isfinite(e.number) ||
                !Number(w[5], e.tolerance) || !(e.tolerance >= 0) || !std::isfinite(e.tolerance))
                return "expected: expect FIELD ~ VALUE ± TOLERANCE (or +- TOLERANCE)";
            e.kind = K::ExpectNear;
            e.name = w[1];
        } else {
            // expect FIELD = VALUE; the value is the rest of the line (it may hold blanks).
            const size_t eq = rest.find('=');
            if (w.size() < 3 || w[2] != "=" || eq == std::string::npos)
                return "expected: expect FIELD = VALUE";
            e.kind = K::Expect;
            e.name = w[1];
            // Further "=" signs stay in the value: "expect A.b = c=d" expects "c=d". Nothing after
            // the "=" expects an empty value.
            e.value = Trimmed(rest.substr(eq + 1));
        }
    } else {
        return "unknown event '" + verb + "'";
    }
    return "";
}
}  // namespace

ParsedScript ParseInputScript(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a "#", find gives npos and the whole line is kept. A "#" cuts the line wherever
        // it stands, so no name or value can contain one.
        std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        // A new event for each line, so fields its verb does not set keep their defaults.
        ScriptEvent e;
        e.line = lineNo;
        if (!Number(words[0], e.time) || e.time < 0) {
            out.error = "line " + std::to_string(lineNo) + ": a line starts with its time in seconds, not '" +
                        words[0] + "'";
            return out;
        }
        if (words.size() < 2) {
            out.error = "line " + std::to_string(lineNo) + ": no event after the time";
            return out;
        }
        words.erase(words.begin());
        // Splitting lost the spacing, so the verb is looked up again in the line, starting past
        // the first character of the time. For "3.0  expect A.b = x y" rest becomes " A.b = x y".
        const size_t verbAt = line.find(words[0], line.find_first_not_of(" \t") + 1);
        const std::string rest = line.substr(verbAt + words[0].size());
        if (std::string err = ParseEvent(words, rest, e); !err.empty()) {
            out.error = "line " + std::to_string(lineNo) + ": " + err;
            return out;
        }
        out.events.push_back(std::move(e));
    }
    // Lines may be written in any time order. Stability matters for lines with the same time, such
    // as a shot followed by a quit, which must keep their order.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return out;
}

}  // namespace engine
