/*
 * Turns a map of preferences into checksummed text and back. Writing escapes names and values, so
 * a raw tab or newline can only be a separator, and then appends the checksum of all it has built.
 * Loading chooses a path by the header line: the older version stops at its first fault and
 * empties the map, while the newer one remembers the first fault and reads on. Both share one line
 * parser, and the strict read discards whatever a damaged file still yielded.
 */
#include "engine/platform/PrefsFileFormat.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "engine/platform/Crc32.h"

namespace engine {
namespace {

constexpr std::string_view kChecksumPrefix = "crc32 ";

std::string ChecksumLine(std::string_view covered) {
    // Eight hex digits and the terminating zero; the zero padding keeps the line's length the same
    // for every checksum.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(Crc32(covered)));
    return std::string(kChecksumPrefix) + hex + "\n";
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

// Reverses AppendEscaped and accepts only its four escapes. On false, out holds the part decoded
// so far, so callers must not use it.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the text has none
        // and is a fault.
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// One "name<TAB>value" line (without its newline); an empty result says what is wrong with it.
std::string ParseEntryLine(std::string_view line, std::string& name, std::string& value) {
    const size_t tab = line.find('\t');
    // Tabs inside names and values are written escaped, so a second raw tab means a broken line.
    // An empty name or value passes.
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos)
        return "expected one tab between name and value";
    if (!Unescape(line.substr(0, tab), name) || !Unescape(line.substr(tab + 1), value)) return "bad escape";
    return {};
}

std::string AtLine(size_t lineNumber, std::string_view message) {
    return "line " + std::to_string(lineNumber) + ": " + std::string(message);
}

// Clears the entries here because version 1 loading may have stored several good lines before it
// met the fault.
PrefsFileFormat::Status Unusable(std::string& error, std::string message, PrefsEntries& entries) {
    entries.clear();
    error = std::move(message);
    return PrefsFileFormat::Status::Unusable;
}

// A version 1 file: the layout is all there is to check, so any fault spoils the whole file.
PrefsFileFormat::Status LoadVersion1(std::string_view body, PrefsEntries& entries, std::string& error) {
    size_t lineNumber = 1;
    std::string name;
    std::string value;
    while (!body.empty()) {
        ++lineNumber;
        const size_t end = body.find('\n');
        if (end == std::string_view::npos)
            return Unusable(error, AtLine(lineNumber, "file ends inside a line"), entries);
        const std::string problem = ParseEntryLine(body.substr(0, end), name, value);
        if (!problem.empty()) return Unusable(error, AtLine(lineNumber, problem), entries);
        if (!entries.emplace(name, value).second)
            return Unusable(error, AtLine(lineNumber, "name repeated"), entries);
        body.remove_prefix(end + 1);
    }
    return PrefsFileFormat::Status::Valid;
}

// A version 2 file: the checksum line last, covering everything before it. Each entry line that
// still reads is kept even when something else is wrong, so one flipped bit costs one value.
PrefsFileFormat::Status LoadVersion2(std::string_view text, size_t bodyStart, PrefsEntries& entries,
                                     std::string& error) {
    std::string_view body = text.substr(bodyStart);
    std::string firstProblem;
    // Keeps only the first fault; later ones are often just its consequences, as when a cut-off
    // last line also means that no checksum was found.
    const auto note = [&](std::string problem) {
        if (firstProblem.empty()) firstProblem = std::move(problem);
    };
    bool checked = false;
    size_t lineNumber = 1;
    std::string name;
    std::string value;
    while (!body.empty()) {
        ++lineNumber;
        const size_t end = body.find('\n');
        if (end == std::string_view::npos) {
            note(AtLine(lineNumber, "file ends inside a line"));
            break;
        }
        const std::string_view line = body.substr(0, end);
        // The body is always a tail of text, so the size difference is this line's offset; it must
        // be taken before the prefix is removed. With an 18-byte header line, one 4-byte entry and
        // the 15-byte checksum line, it is 37 - 15 = 22, exactly the bytes the checksum covers.
        const size_t lineStart = text.size() - body.size();
        body.remove_prefix(end + 1);
        // Only the last line can be the checksum, so an entry whose name starts with the same
        // prefix is still read as an entry when another line follows.
        if (body.empty() && line.substr(0, kChecksumPrefix.size()) == kChecksumPrefix) {
            checked = true;
            // Rebuilds the whole line and compares it as text, so upper-case digits or trailing
            // characters fail as well.
            if (std::string(line) + "\n" != ChecksumLine(text.substr(0, lineStart)))
                note("checksum does not match the contents");
            break;
        }
        const std::string problem = ParseEntryLine(line, name, value);
        if (!problem.empty()) {
            note(AtLine(lineNumber, problem));
        } else if (!entries.emplace(name, value).second) {
            // emplace does not overwrite, so the first value of a repeated name stays.
            note(AtLine(lineNumber, "name repeated"));
        }
    }
    if (!checked) note("no checksum line at the end");
    if (firstProblem.empty()) return PrefsFileFormat::Status::Valid;
    error = std::move(firstProblem);
    return PrefsFileFormat::Status::Damaged;
}

}  // namespace

std::string PrefsFileFormat::Write(const PrefsEntries& entries) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [name, value] : entries) {
        AppendEscaped(out, name);
        out += '\t';
        AppendEscaped(out, value);
        out += '\n';
    }
    // The argument is computed before the append, so the checksum covers the header and all
    // entries but not itself.
    out += ChecksumLine(out);
    return out;
}

PrefsFileFormat::Status PrefsFileFormat::Load(std::string_view text, PrefsEntries& entries,
                                              std::string& error) {
    entries.clear();
    error.clear();
    if (text.empty()) return Unusable(error, "empty file", entries);
    const size_t end = text.find('\n');
    // Without a newline this is the whole text; the tests of end below then refuse even a correct
    // header that was cut off before its newline.
    const std::string_view header = text.substr(0, end);
    if (end != std::string_view::npos && header == kHeader)
        return LoadVersion2(text, end + 1, entries, error);
    if (end != std::string_view::npos && header == kVersion1Header)
        return LoadVersion1(text.substr(end + 1), entries, error);
    return Unusable(error, "not a lanesplit-prefs file", entries);
}

bool PrefsFileFormat::Read(std::string_view text, PrefsEntries& entries, std::string& error) {
    if (Load(text, entries, error) == Status::Valid) return true;
    // A damaged file leaves its readable entries behind, and this caller promises none.
    entries.clear();
    return false;
}

}  // namespace engine
