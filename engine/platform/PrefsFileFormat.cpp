#include "engine/platform/PrefsFileFormat.h"

namespace engine {
namespace {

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

bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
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

bool Fail(std::string& error, std::string message, size_t lineNumber, PrefsEntries& entries) {
    entries.clear();
    error = lineNumber ? "line " + std::to_string(lineNumber) + ": " + message : std::move(message);
    return false;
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
    return out;
}

bool PrefsFileFormat::Read(std::string_view text, PrefsEntries& entries, std::string& error) {
    entries.clear();
    size_t lineNumber = 0;
    std::string name;
    std::string value;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) return Fail(error, "file ends inside a line", lineNumber, entries);
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);

        if (lineNumber == 1) {
            if (line != kHeader) return Fail(error, "not a lanesplit-prefs 1 file", 0, entries);
            continue;
        }
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
            return Fail(error, "expected one tab between name and value", lineNumber, entries);
        }
        if (!Unescape(line.substr(0, tab), name) || !Unescape(line.substr(tab + 1), value)) {
            return Fail(error, "bad escape", lineNumber, entries);
        }
        if (!entries.emplace(name, value).second) return Fail(error, "name repeated", lineNumber, entries);
    }
    if (lineNumber == 0) return Fail(error, "empty file", 0, entries);
    return true;
}

}  // namespace engine
