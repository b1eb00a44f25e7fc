// What a message box runs for its kind, supplied by the screens that own the actions (the
// garage's paint preview, the menu's game-services link): the box runs one of them before it
// slides out and nothing else of its owners'. An empty action is skipped.
#pragma once
#include <functional>

struct MessageBoxActions {
    // ApplyPaint, OK: pay for and keep the previewed paint.
    std::function<void()> paintConfirm;
    // ApplyPaint, close button or back key: leave the paint preview.
    std::function<void()> paintCancel;
    // GPGS, OK: open the store page of the platform's game-services app.
    std::function<void()> gameServicesPage;
};
