/*
 * Converts values with std::to_chars and std::from_chars, which ignore the locale. The number
 * parsers all go through ParseWhole, which turns any failure into an empty optional; ParseBool
 * compares words instead.
 */
#include "core/ValueText.h"

#include <charconv>
#include <cmath>

namespace {

template <typename Int>
std::string FormatInteger(Int value) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// from_chars refuses a leading '+', which the usual number forms allow (but not "+-1").
std::string_view WithoutPlus(std::string_view text) {
    // A lone "+" is left as it is and then fails in from_chars, as do "+-1" and "++1" with their
    // first sign still in place.
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// The format pack is empty for integers, which are then read in base 10, and carries the
// chars_format for floats.
template <typename Number, typename... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    text = WithoutPlus(text);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, format...);
    // The end check refuses trailing text: "12a" stops at the 'a'. Empty text fails through the
    // error code.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the text is folded, and only A-Z, so lowerWord must be passed in lower case.
        const char c = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerWord[i]) return false;
    }
    return true;
}

}  // namespace

std::string ValueText::FormatInt(int value) { return FormatInteger(value); }

std::string ValueText::FormatInt64(int64_t value) { return FormatInteger(value); }

std::string ValueText::FormatFloat(float value) {
    // NaN and the infinities are handled first because to_chars would write them as "nan" and
    // "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // Seven significant digits, trailing zeros dropped. An exponent appears from 1E+07 upwards and
    // below 0.0001: 12345678 comes out as "1.234568e+07", while 1234567 stays plain.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    if (e == std::string_view::npos) return std::string(text);

    // "1.234568e+08" -> "1.234568E+08": upper-case E, a sign and at least two exponent digits.
    std::string_view exponent = text.substr(e + 1);
    char sign = '+';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        sign = exponent[0];
        exponent.remove_prefix(1);
    }
    std::string out(text.substr(0, e));
    out += 'E';
    out += sign;
    if (exponent.size() < 2) out.append(2 - exponent.size(), '0');
    out += exponent;
    return out;
}

std::string ValueText::FormatBool(bool value) { return value ? "True" : "False"; }

std::optional<int> ValueText::ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<int64_t> ValueText::ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<float> ValueText::ParseFloat(std::string_view text) {
    // from_chars also reads "Infinity", "-Infinity" and "NaN", in any letter case.
    return ParseWhole<float>(text, std::chars_format::general);
}

// Blanks are trimmed from both ends, so " True\n" reads as true; text that is empty or all blanks
// gives no value.
std::optional<bool> ValueText::ParseBool(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}
