// The paint and decal steps that selecting a bike takes. Until the stands carry their painters
// there is no colour to preview or restore: leaving a preview only clears its flag.
#include "core/MenuGlobals.h"
#include "garage/MenuGarageManager.h"

void MenuGarageManager::ExitPaintPreview() { MenuGlobals.isPaintPreviewActive = false; }

void MenuGarageManager::ResetDecals() {}

void MenuGarageManager::ApplyStandPaint(const MotorProperties&) {}
