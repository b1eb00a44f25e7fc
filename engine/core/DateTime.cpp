/*
 * Converts dates between UTC and local ticks, shifts and compares them, and packs them into 64
 * bits. Local offsets come from the current wall clock, and an Unspecified date is treated as UTC
 * wherever a conversion is needed.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Clock.h"

namespace engine {
namespace {
constexpr int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFLL;

int64_t ClampTicks(int64_t t) { return std::clamp<int64_t>(t, 0, DateTime::kMaxTicks); }

int64_t OffsetTicksAtUtc(int64_t utcTicks) {
    // Ten ticks make a microsecond; an offset of 3600 s comes back as 36,000,000,000 ticks.
    const int64_t micros = (utcTicks - DateTime::kUnixEpochTicks) / 10;
    return CurrentWallClock().LocalOffsetSeconds(micros) * DateTime::kTicksPerSecond;
}
}  // namespace

DateTime DateTime::UtcNow() {
    return {ClampTicks(kUnixEpochTicks + CurrentWallClock().UtcNowMicros() * 10), DateTimeKind::Utc};
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::ToUniversalTime() const {
    if (kind_ != DateTimeKind::Local) return {ticks_, DateTimeKind::Utc};
    // Local wall time back to UTC: use the offset found at the approximate UTC instant.
    const int64_t guess = ticks_ - OffsetTicksAtUtc(ticks_);
    // The second lookup matters near an offset change. With a steady +2 h, local 12:00 gives a
    // guess of 10:00 UTC, and the offset found there gives 10:00 again.
    return {ClampTicks(ticks_ - OffsetTicksAtUtc(guess)), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return {ClampTicks(ticks_ + OffsetTicksAtUtc(ticks_)), DateTimeKind::Local};
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = std::round(seconds * kTicksPerSecond);
    const double result = static_cast<double>(ticks_) + delta;
    // Clamped before the cast, since converting a double outside the int64 range is undefined.
    const double clamped = std::clamp(result, 0.0, static_cast<double>(kMaxTicks));
    return {static_cast<int64_t>(clamped), kind_};
}

double DateTime::SecondsSince(const DateTime& other) const {
    const bool bothLocalOrNot = (kind_ == DateTimeKind::Local) == (other.kind_ == DateTimeKind::Local);
    const int64_t a = bothLocalOrNot ? ticks_ : ToUniversalTime().ticks_;
    const int64_t b = bothLocalOrNot ? other.ticks_ : other.ToUniversalTime().ticks_;
    return static_cast<double>(a - b) / kTicksPerSecond;
}

int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        const int64_t utc = ToUniversalTime().ticks_;
        // Kind 2 sets the top bit. UTC ticks keep the instant when the time zone differs on
        // reading.
        return static_cast<int64_t>(static_cast<uint64_t>(utc) | (2ULL << 62));
    }
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << 62));
}

bool DateTime::FromBinary(int64_t data, DateTime& out) {
    const auto bits = static_cast<uint64_t>(data);
    const int kind = static_cast<int>(bits >> 62);
    const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    // ToBinary has no kind 3 to write; on false, out is left untouched.
    if (ticks > kMaxTicks || kind == 3) return false;
    if (kind == 2) {
        out = DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    } else {
        out = DateTime(ticks, static_cast<DateTimeKind>(kind));
    }
    return true;
}

}  // namespace engine
