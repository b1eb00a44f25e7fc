// What a player sees in a picture of the screen, asked by widget: where a widget is drawn, whether
// anything shows there, and whether a label's text shows in its colour. The picture is the frame
// as the game draws it at the current screen size (pixels, first row at the top).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "app/WidgetLocator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace testing_support {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the last pixel
    int Area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};

// The screen rectangle of the active widget on the object, within the picture.
inline std::optional<PixelRect> WidgetRect(engine::GameObject& object, const engine::Image& picture) {
    auto* widget = object.GetComponent<engine::Widget>();
    engine::UiRoot* root = widget ? engine::UiRoot::Above(object) : nullptr;
    if (!widget || !root || !widget->isActiveAndEnabled()) return std::nullopt;
    root->Layout();
    const engine::Vec4 b = widget->CanvasBounds();  // minX, minY, maxX, maxY
    // Screen pixels count up from the bottom; the picture's rows run from the top.
    const engine::Vec2 lo = root->CanvasToScreen({b.x, b.y}), hi = root->CanvasToScreen({b.z, b.w});
    const float h = static_cast<float>(picture.height);
    PixelRect r{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(h - hi.y)),
                static_cast<int>(std::ceil(hi.x)), static_cast<int>(std::ceil(h - lo.y))};
    r.x0 = std::clamp(r.x0, 0, picture.width);
    r.x1 = std::clamp(r.x1, 0, picture.width);
    r.y0 = std::clamp(r.y0, 0, picture.height);
    r.y1 = std::clamp(r.y1, 0, picture.height);
    return r;
}

// Colours in the rectangle, told apart at 16 levels a channel.
inline int DistinctColours(const engine::Image& picture, const PixelRect& r) {
    std::set<int> seen;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
            seen.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    return static_cast<int>(seen.size());
}

// Pixels of the rectangle within tolerance (0..1 a channel) of the colour.
inline int PixelsNear(const engine::Image& picture, const PixelRect& r, engine::Color c, float tolerance) {
    int near = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const engine::Color p = picture.Pixel(x, y);
            if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                std::abs(p.b - c.b) <= tolerance)
                ++near;
        }
    return near;
}

// The object's widget is on screen and something is drawn over its rectangle (not one flat colour).
inline void ExpectDrawn(const engine::Image& picture, engine::GameObject& object) {
    SCOPED_TRACE(object.name);
    const auto rect = WidgetRect(object, picture);
    ASSERT_TRUE(rect.has_value()) << "no active widget";
    ASSERT_GT(rect->Area(), 0) << "off screen";
    EXPECT_GE(DistinctColours(picture, *rect), 3) << "nothing drawn there";
}
inline void ExpectDrawn(const engine::Image& picture, const std::string& objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    ASSERT_NE(object, nullptr) << objectName << " is not active";
    ExpectDrawn(picture, *object);
}

// The named label shows its text: pixels of its own colour inside its rectangle.
inline void ExpectTextShown(const engine::Image& picture, const std::string& labelName) {
    SCOPED_TRACE(labelName);
    engine::GameObject* object = engine::GameObject::Find(labelName);
    ASSERT_NE(object, nullptr) << "not active";
    auto* label = object->GetComponent<engine::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text.empty());
    const auto rect = WidgetRect(*object, picture);
    ASSERT_TRUE(rect.has_value()) << "no active widget";
    EXPECT_GE(PixelsNear(picture, *rect, label->color, 0.12f), 12)
        << "text \"" << label->text << "\" not seen";
}

}  // namespace testing_support
