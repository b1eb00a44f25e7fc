// The text forms of numbers and flags in saved data, in one fixed culture whatever the machine's
// locale: int as plain decimal; float in the general 7-significant-digit form ("0.5",
// "1.234568E+08", "1E-05", "Infinity", "-Infinity", "NaN"); bool as "True" / "False".
// Parsing reads those forms back; a number parses only when the whole text is a number (no
// blanks, no group separators; a leading '+' is allowed), a bool ignores letter case and
// surrounding blanks. Out-of-range numbers do not parse.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ValueText {
  public:
    static std::string FormatInt(int value);
    static std::string FormatInt64(int64_t value);
    static std::string FormatFloat(float value);
    static std::string FormatBool(bool value);

    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);
};
