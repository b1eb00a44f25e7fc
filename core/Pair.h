// A plain record of two values; the sound manager keeps its sources with their base volumes in
// pairs of these.
#pragma once
#include <utility>

template <class TFirst, class TSecond>
struct Pair {
    Pair(TFirst first, TSecond second) : First(std::move(first)), Second(std::move(second)) {}

    TFirst First;
    TSecond Second;
};
