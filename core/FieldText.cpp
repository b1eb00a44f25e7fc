/*
 * Turns field values into text through overloads; numbers and date ticks share one to_chars
 * template, and a list joins the texts of its elements.
 */
#include "core/FieldText.h"

#include <charconv>

namespace {
// Floats get the shortest text that reads back to the same value, so 0.5f gives "0.5".
template <class T>
std::string NumberText(T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string FieldToText(int value) { return NumberText(value); }

std::string FieldToText(float value) { return NumberText(value); }

std::string FieldToText(bool value) { return value ? "true" : "false"; }

std::string FieldToText(const std::string& value) { return value; }

std::string FieldToText(const engine::DateTime& value) { return NumberText(value.Ticks()); }

// {true, false} gives "[true, false]" and an empty list gives "[]".
std::string FieldToText(const std::vector<bool>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += FieldToText(static_cast<bool>(values[i]));
    }
    return text + "]";
}
