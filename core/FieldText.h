// One line of text for a holder field, as the state dump prints it: numbers in the C locale
// (floats in their shortest exact form), bools as true/false, enums by value name, dates as ticks,
// lists in brackets.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/GameEnum.h"
#include "engine/core/DateTime.h"

std::string FieldToText(int value);
std::string FieldToText(float value);
std::string FieldToText(bool value);
std::string FieldToText(const std::string& value);
std::string FieldToText(const engine::DateTime& value);
std::string FieldToText(const std::vector<bool>& values);

// A value the enum does not name is printed as its number.
template <NamedEnum E>
std::string FieldToText(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? FieldToText(static_cast<int>(value)) : std::string(name);
}

template <std::size_t N>
std::string FieldToText(const std::array<int, N>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += ", ";
        text += FieldToText(values[i]);
    }
    return text + "]";
}
