/*
 * Looks up a reward picture's sprite name in a table and tells cash from the rest by a range test
 * on the enum's values.
 */
#include "widgets/MessageBoxImage.h"

#include <array>

namespace {
// Indexed by the enum's value, so the order must match it: Gold1x = 6 gives PILE OF GOLD.
constexpr std::array<std::string_view, 12> kSprites = {
    "",
    "PILE OF CASH",
    "BAG OF CASH",
    "TRUCK OF CASH",
    "SACK OF CASH",
    "VAULT OF CASH",
    "PILE OF GOLD",
    "BAG OF GOLD",
    "SACK OF GOLD",
    "CHEST OF GOLD",
    "MINE OF GOLD",
    "KEY",
};
}  // namespace

std::string_view MessageBoxImageSprite(MessageBoxImage image) {
    const int index = static_cast<int>(image);
    if (index < 0 || index >= static_cast<int>(kSprites.size())) return {};
    return kSprites[static_cast<size_t>(index)];
}

bool IsCashImage(MessageBoxImage image) {
    return image >= MessageBoxImage::Cash1x && image <= MessageBoxImage::Cash5x;
}
