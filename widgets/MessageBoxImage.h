// The reward picture above a message box's text: its sprite in the skin atlas and whether its
// round background takes the cash green or the gold orange. A value outside the table is None.
#pragma once
#include <string_view>

enum class MessageBoxImage : int {
    None = 0,
    Cash1x = 1,
    Cash2x = 2,
    Cash3x = 3,
    Cash4x = 4,
    Cash5x = 5,
    Gold1x = 6,
    Gold2x = 7,
    Gold3x = 8,
    Gold4x = 9,
    Gold5x = 10,
    Key = 11,
};

// The picture's sprite name; empty for None and for a value outside the table.
std::string_view MessageBoxImageSprite(MessageBoxImage image);
// True for the cash pictures (green background); gold and the key take orange.
bool IsCashImage(MessageBoxImage image);
