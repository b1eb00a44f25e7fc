// Scene components in the state dump. A component that wants its fields readable by `probe` and
// `expect` derives from ProbedComponent and names them once; they then appear as
// "ClassName.field = value" (the class name is Component::TypeName()).
//
//     class GameManager : public SceneSingleton<GameManager>, public ProbedComponent {
//     public:
//         int score = 0;
//         float comboTimer = 0;
//         PROBE_FIELDS(score, comboTimer)   // existing members, by name
//     };
//
// Or, declaring the members in the holders' list form (see core/HolderFields.h):
//
//     #define TRAFFIC_MANAGER_FIELDS(FIELD) FIELD(int, activeTrafficVehicleCount, 0)
//     class TrafficManager : public engine::Component, public ProbedComponent {
//         PROBED_FIELDS(TRAFFIC_MANAGER_FIELDS)
//     };
//
// A value that is not a member (a panel's active flag) is written by hand:
//     void ProbeFields(ProbeFieldSink& sink) const override { sink("isPanelOpen", IsPanelOpen()); }
//
// Values print like the holders' (core/FieldText.h); doubles, other integers, vectors and texts
// are printed too. When several objects carry the same class, a component on an active object
// wins over one on an inactive object (a template kept switched off), then the first found.
#pragma once
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/FieldText.h"
#include "core/HolderFields.h"
#include "engine/core/Math.h"

template <class T>
std::string ProbeText(const T& value) {
    if constexpr (std::is_same_v<T, double>) {
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        char buffer[24];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (std::is_same_v<T, engine::Vec2>) {
        return "[" + FieldToText(value.x) + ", " + FieldToText(value.y) + "]";
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        return "[" + FieldToText(value.x) + ", " + FieldToText(value.y) + ", " + FieldToText(value.z) + "]";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return FieldToText(value);
    }
}

// Receives a component's fields, in the order it gives them.
class ProbeFieldSink {
  public:
    template <class T>
    void operator()(const char* field, const T& value) {
        Add(field, ProbeText(value));
    }
    virtual void Add(const char* field, std::string value) = 0;

  protected:
    ~ProbeFieldSink() = default;
};

class ProbedComponent {
  public:
    virtual ~ProbedComponent() = default;
    virtual void ProbeFields(ProbeFieldSink& sink) const = 0;
};

// PROBE_FOR_EACH(M, a, b, c) expands to M(a) M(b) M(c), for up to 256 names.
#define PROBE_PARENS ()
#define PROBE_EXPAND(...) PROBE_EXPAND4(PROBE_EXPAND4(PROBE_EXPAND4(PROBE_EXPAND4(__VA_ARGS__))))
#define PROBE_EXPAND4(...) PROBE_EXPAND3(PROBE_EXPAND3(PROBE_EXPAND3(PROBE_EXPAND3(__VA_ARGS__))))
#define PROBE_EXPAND3(...) PROBE_EXPAND2(PROBE_EXPAND2(PROBE_EXPAND2(PROBE_EXPAND2(__VA_ARGS__))))
#define PROBE_EXPAND2(...) PROBE_EXPAND1(PROBE_EXPAND1(PROBE_EXPAND1(PROBE_EXPAND1(__VA_ARGS__))))
#define PROBE_EXPAND1(...) __VA_ARGS__
#define PROBE_FOR_EACH(macro, ...) __VA_OPT__(PROBE_EXPAND(PROBE_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define PROBE_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(PROBE_FOR_EACH_AGAIN PROBE_PARENS(macro, __VA_ARGS__))
#define PROBE_FOR_EACH_AGAIN() PROBE_FOR_EACH_STEP

#define PROBE_FIELD_ONE(name) sink(#name, name);

// Exposes existing members by name.
#define PROBE_FIELDS(...) \
    void ProbeFields(ProbeFieldSink& sink) const override { PROBE_FOR_EACH(PROBE_FIELD_ONE, __VA_ARGS__) }

// Declares the members of a holder-style field list and exposes them.
#define PROBED_FIELDS(LIST)                                                              \
    HOLDER_FIELDS(LIST)                                                                  \
    void ProbeFields(ProbeFieldSink& sink) const override {                              \
        ForEachField([&](const char* field, const auto& value) { sink(field, value); }); \
    }
