// Enumerations whose value names are data (localisation keys, scene names, sprite names, list
// items). GAME_ENUM declares the enum and its name table from one list, so a value and its name
// cannot drift apart:
//
//     GAME_ENUM(GameMode, Career = 0, Endless = 1, TimeTrial = 2, Relax = 3);
//
// The list is read at compile time: each item is a name with an optional "= decimal literal"
// (an item without one follows the previous value, as in C++). Anything else stops compilation.
// Use GAME_ENUM at namespace scope only.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

namespace enum_detail {

// Not constexpr: reaching it while the name table is built makes the build fail.
inline void MalformedEnumList() {}

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

constexpr std::size_t CountItems(std::string_view list) {
    std::size_t count = 1;
    for (char c : list) count += (c == ',') ? 1 : 0;
    return count;
}

constexpr int ParseLiteral(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text = Trim(text.substr(1));
    }
    if (text.empty() || text.size() > 10) MalformedEnumList();
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') MalformedEnumList();
        value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value < -2147483648LL || value > 2147483647LL) MalformedEnumList();
    return static_cast<int>(value);
}

template <class E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> ParseEntries(std::string_view list) {
    std::array<EnumEntry<E>, N> entries{};
    long long next = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);

        const std::size_t equals = item.find('=');
        const std::string_view name = Trim(item.substr(0, equals));
        if (name.empty()) MalformedEnumList();
        if (equals == std::string_view::npos && next > 2147483647LL) MalformedEnumList();
        const int value = equals == std::string_view::npos ? static_cast<int>(next)
                                                           : ParseLiteral(Trim(item.substr(equals + 1)));
        entries[i] = {name, static_cast<E>(value)};
        next = static_cast<long long>(value) + 1;
    }
    return entries;
}

}  // namespace enum_detail

#define GAME_ENUM(Name, ...)                                                                        \
    enum class Name : int { __VA_ARGS__ };                                                          \
    struct Name##_EnumTable {                                                                       \
        static constexpr std::string_view kList = #__VA_ARGS__;                                     \
        static constexpr auto kEntries =                                                            \
            ::enum_detail::ParseEntries<Name, ::enum_detail::CountItems(kList)>(kList);             \
    };                                                                                              \
    [[maybe_unused]] constexpr const auto& EnumTableOf(Name) { return Name##_EnumTable::kEntries; } \
    static_assert(true, "GAME_ENUM needs a semicolon")

// An enumeration declared with GAME_ENUM (found by argument-dependent lookup).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumTableOf(e);
};

// Every value with its name, in declaration order.
template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return EnumTableOf(E{});
}

template <NamedEnum E>
constexpr int EnumCount() {
    return static_cast<int>(EnumEntries<E>().size());
}

// The value's name exactly as declared ("TimeTrial"); empty for a value the enum does not name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

// Sets out to the value named exactly (case-sensitive) by text; false leaves out unchanged.
template <NamedEnum E>
constexpr bool ParseEnum(std::string_view text, E& out) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.name == text) {
            out = entry.value;
            return true;
        }
    }
    return false;
}
