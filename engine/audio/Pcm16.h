// Float samples to the 16-bit samples OpenAL buffers hold: clamped to -1..1 (anything not finite
// becomes silence) and rounded to the nearest step, ties to even, as std::lrint rounds by
// default. A streamed voice converts every sample it plays, so where the processor has SSE2 four
// samples go at once; the results are the same either way.
#pragma once
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

inline int16_t ToPcm16(float x) {
    const bool finite = (std::bit_cast<uint32_t>(x) & 0x7f800000u) != 0x7f800000u;
    const float s = finite ? (x < -1.0f ? -1.0f : (1.0f < x ? 1.0f : x)) : 0.0f;
    return static_cast<int16_t>(std::lrint(s * 32767.0f));
}

inline void ToPcm16(std::span<const float> in, std::span<int16_t> out) {
    const size_t n = in.size() < out.size() ? in.size() : out.size();
    size_t i = 0;
#if defined(__SSE2__)
    const __m128 low = _mm_set1_ps(-1.0f), high = _mm_set1_ps(1.0f), scale = _mm_set1_ps(32767.0f);
    const __m128i exponent = _mm_set1_epi32(0x7f800000);
    for (; i + 8 <= n; i += 8) {
        __m128i pair[2];
        for (int half = 0; half < 2; ++half) {
            const __m128 x = _mm_loadu_ps(in.data() + i + 4 * half);
            // All exponent bits set: infinite or not a number.
            const __m128i bits = _mm_and_si128(_mm_castps_si128(x), exponent);
            const __m128 notFinite = _mm_castsi128_ps(_mm_cmpeq_epi32(bits, exponent));
            const __m128 clamped = _mm_min_ps(_mm_max_ps(x, low), high);
            const __m128 s = _mm_andnot_ps(notFinite, clamped);
            // Rounds as lrint does: by the current rounding mode, to nearest by default.
            pair[half] = _mm_cvtps_epi32(_mm_mul_ps(s, scale));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.data() + i), _mm_packs_epi32(pair[0], pair[1]));
    }
#endif
    for (; i < n; ++i) out[i] = ToPcm16(in[i]);
}

}  // namespace engine
