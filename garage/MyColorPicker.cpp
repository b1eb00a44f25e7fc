/*
 * Turns a thumb's place on a picture into a colour and tells listeners when that colour changes. A
 * press or drag places the thumb from the last touch, the picture is sampled under it, and the
 * result goes through SetValue, which stores it before running the listeners. The sampling
 * functions are static and work from their arguments alone, so a colour can be asked for without
 * moving anything.
 */
#include "garage/MyColorPicker.h"

#include <algorithm>
#include <cmath>

#include "core/UtilityFormats.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

MyColorPicker* MyColorPicker::Instance() {
    // An object marked for destruction may still resolve through its handle, so it is passed over
    // and the scene is searched again.
    if (MyColorPicker* cached = current_.Get(); cached && !cached->gameObject().isDestroyRequested())
        return cached;
    MyColorPicker* found = engine::Engine::HasCurrent() ? engine::FindObjectOfType<MyColorPicker>() : nullptr;
    current_ = engine::Handle<MyColorPicker>(found);
    return found;
}

void MyColorPicker::Start() {
    if (!thumbTrans) thumbTrans = thumb;
    if (!uiWidget) uiWidget = gameObject().GetComponent<engine::Widget>();
    // mValue starts white, so an active picker's listeners run here unless the colour under the
    // thumb already equals white.
    SetValue(GetColor());
}

engine::Vec2 MyColorPicker::PickSize() const {
    const engine::Widget* w = uiWidget.Get();
    if (!w) return {1, 1};
    // Whole units, as the widget toolkit keeps them.
    return {std::max(1.0f, std::round(w->size.x)), std::max(1.0f, std::round(w->size.y))};
}

engine::Color MyColorPicker::SampleBilinear(const engine::UiImage& p, float u, float v) {
    const int w = p.width(), h = p.height();
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    // A NaN would pass through the clamp below and reach the int casts, where the result is
    // undefined; the middle of the picture is taken instead.
    if (!std::isfinite(u)) u = 0.5f;
    if (!std::isfinite(v)) v = 0.5f;
    // Pixel centres sit at (i + 0.5) / size; rows are stored from the top, v counts from the bottom.
    const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(w) - 0.5f;
    const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(h) - 0.5f;
    // With w = 4, u = 0.5 gives fx = 1.5, an even blend of columns 1 and 2. At u = 0, fx is -0.5
    // and the columns are -1 and 0; both clamp to 0, so the edge colour comes out unmixed.
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    auto at = [&](int x, int yFromBottom) {
        return p.GetPixel(std::clamp(x, 0, w - 1), h - 1 - std::clamp(yFromBottom, 0, h - 1));
    };
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    const engine::Color a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    auto mix = [](engine::Color p0, engine::Color p1, float t) {
        return engine::Color{p0.r + (p1.r - p0.r) * t, p0.g + (p1.g - p0.g) * t, p0.b + (p1.b - p0.b) * t,
                             p0.a + (p1.a - p0.a) * t};
    };
    return mix(mix(a, b, tx), mix(c, d, tx), ty);
}

engine::Color MyColorPicker::ColorAt(engine::Vec3 p) const {
    if (!texture) return engine::Color::White();
    return ColorOn(*texture, PickSize(), p);
}

engine::Color MyColorPicker::ColorOn(const engine::UiImage& picture, engine::Vec2 size, engine::Vec3 p) {
    // At least 1 each way, because the next line divides by both. With a width of 200, x = -100
    // gives u = 0 and x = 50 gives u = 0.75.
    size = {std::max(1.0f, size.x), std::max(1.0f, size.y)};
    return SampleBilinear(picture, (p.x + size.x * 0.5f) / size.x, (p.y + size.y * 0.5f) / size.y);
}

engine::Vec3 MyColorPicker::GetThumbPosition() const {
    const engine::GameObject* t = thumbTrans ? thumbTrans.Get() : thumb.Get();
    return t ? t->transform().localPosition : engine::Vec3(0, 0, 0);
}

void MyColorPicker::SetThumbPosition(engine::Vec3 pos) {
    if (engine::GameObject* t = thumbTrans ? thumbTrans.Get() : thumb.Get())
        t->transform().localPosition = pos;
    // The position is stored as given, without the clamping and rounding of UpdateThumbPosition.
    SetValue(GetColor());
}

void MyColorPicker::SetValue(engine::Color c) {
    if (Utility::CompareColorEquality(c, mValue)) return;
    mValue = c;
    // An inactive picker keeps the new value silently. Setting the same colour again once it is
    // active returns at the equality test, so the listeners are not told later.
    if (!gameObject().activeInHierarchy() || onChange.empty()) return;
    // Over a copy: a listener may change the list.
    const std::vector<std::function<void()>> listeners = onChange;
    for (const auto& listener : listeners)
        if (listener) listener();
}

void MyColorPicker::UpdateThumbPosition() {
    engine::GameObject* t = thumbTrans ? thumbTrans.Get() : thumb.Get();
    const engine::UiRoot* root = nullptr;
    for (engine::Transform* up = &transform(); up && !root; up = up->parent())
        root = up->gameObject().GetComponent<engine::UiRoot>();
    // Without a thumb or a canvas root above the picker nothing moves, and the callers sample the
    // thumb where it already stands.
    if (!t || !root) return;
    // The last touch, kept on the screen, to a point of the canvas and then the thumb's frame.
    engine::Vec2 screen = engine::UiInput::lastScreenPosition();
    screen.x = std::clamp(screen.x, 0.0f, static_cast<float>(engine::Screen::width));
    screen.y = std::clamp(screen.y, 0.0f, static_cast<float>(engine::Screen::height));
    t->transform().SetPosition(root->ScreenToWorld(screen));
    const engine::Vec2 half = PickSize() * 0.5f;
    // Read back after the world move, so the thumb's parents do the conversion. On a picker 200
    // wide, a local x of 130 becomes 100 and 12.3456 becomes 12.35.
    engine::Vec3 local = t->transform().localPosition;
    // Kept on a hundredth of a canvas unit: the saved position reads as the player placed it, not
    // as the float noise of the trip through the screen.
    local.x = std::round(std::clamp(local.x, -half.x, half.x) * 100) / 100 + 0.0f;  // + 0: no "-0"
    local.y = std::round(std::clamp(local.y, -half.y, half.y) * 100) / 100 + 0.0f;
    local.z = 0;
    t->transform().localPosition = local;
}

void MyColorPicker::OnPress(bool pressed, const engine::PointerEvent&) {
    if (!pressed) return;
    UpdateThumbPosition();
    SetValue(GetColor());
}

void MyColorPicker::OnDrag(const engine::PointerEvent&) {
    UpdateThumbPosition();
    SetValue(GetColor());
}

void MyColorPicker::ProbeFields(ProbeFieldSink& sink) const {
    const engine::Vec3 p = GetThumbPosition();
    sink("thumb", engine::Vec2(p.x, p.y));
    sink("value", engine::Vec3(mValue.r, mValue.g, mValue.b));
}
