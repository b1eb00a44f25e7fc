// The small enumerations the widget animators share: the screen side a sliding panel leaves to,
// where a per-frame slider is, and the fade that may go with a scale pop.
#pragma once

// The side of the screen a sliding panel leaves to.
enum class ScreenOrientation : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

enum class MenuItemMoveState : int { Inside = 0, Outside = 1, Moving = 2 };

// The alpha fade that goes with a MenuItemScaler scale tween.
enum class AlphaTweenType : int { None = 0, ToZero = 1, ToOne = 2 };
