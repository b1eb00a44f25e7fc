/*
 * Estimates text size without a font and holds the process-wide choice of measurer, falling back
 * to the estimate when none is installed.
 */
#include "engine/ui/TextMeasurer.h"

#include <algorithm>

namespace engine {

// Only the lead byte of each UTF-8 character is examined. At size 20, two Latin letters give width
// 20 and height 20; empty text still has one line's height.
Vec2 EstimatingTextMeasurer::Measure(std::string_view utf8, int fontSize) const {
    float line = 0, widest = 0;
    int lines = 1;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        } else {
            line += fontSize * (len >= 3 ? 1.0f : 0.5f);
        }
        i += len;
    }
    return {std::max(widest, line), static_cast<float>(lines * fontSize)};
}

namespace {
const TextMeasurer* g_measurer = nullptr;
long g_serial = 1;
}  // namespace

const TextMeasurer& CurrentTextMeasurer() {
    static const EstimatingTextMeasurer estimate;
    return g_measurer ? *g_measurer : estimate;
}

void SetTextMeasurer(const TextMeasurer* measurer) {
    g_measurer = measurer;
    // Bumped on every call, even when the same measurer is set again.
    ++g_serial;
}

long TextMeasurerSerial() { return g_serial; }

bool IsEstimatingText() { return g_measurer == nullptr; }

}  // namespace engine
