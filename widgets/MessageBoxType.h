// What a message box's buttons do besides closing it: Info only closes; ApplyPaint confirms the
// previewed paint on OK and cancels it on close or back; GPGS opens the game-services page on
// OK. The values are fixed (2 and 3 belong to no kind the game shows).
#pragma once

enum class MessageBoxType : int { Info = 0, ApplyPaint = 1, GPGS = 4 };
