/*
 * Keeps one lookup and one change counter for the whole process; callers compare the serial with a
 * saved one to see whether to fetch texts again.
 */
#include "engine/ui/UiLocalization.h"

namespace engine {
namespace {
struct State {
    UiLocalization::Lookup lookup;
    long serial = 1;
};
// Created on first use, so it is ready even for calls during static initialisation.
State& S() {
    static State s;
    return s;
}
}  // namespace

void UiLocalization::SetLookup(Lookup lookup) {
    S().lookup = std::move(lookup);
    ++S().serial;
}

std::string UiLocalization::Localize(std::string_view key) {
    return S().lookup ? S().lookup(key) : std::string(key);
}

void UiLocalization::NotifyChanged() { ++S().serial; }

long UiLocalization::serial() { return S().serial; }

}  // namespace engine
