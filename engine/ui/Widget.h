// Base of every UI widget: colour and alpha, drawing depth, size and pivot in canvas units, an
// optional anchor, and whether it catches touches (its rectangle is then a hit area that stops a
// press: buttons, triggers, full-screen blockers). The widget's position is its object's local
// position (the pivot sits there); rotation and scale come from the object's transform.
//
// Alpha is inherited: a widget's final alpha is its own times that of the nearest widget or
// panel above it. Colours are not inherited. Among the widgets of one panel, higher depth draws
// on top (ties: tree order). The UiRoot lays widgets out once a frame; the canvas transform,
// final alpha and clipping below are those of the last layout.
#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/WidgetAnchor.h"

namespace engine {

class GameObject;
class UiImage;
class UiRoot;
struct WidgetDrawList;

// What a widget needs to know to draw itself.
struct WidgetDrawContext {
    Affine2 transform;         // the widget's units to canvas units
    float inheritedAlpha = 1;  // alpha from the panels and widgets above (the widget's own not included)
    bool clipped = false;
    Vec4 clipRect{0, 0, 0, 0};  // canvas: minX, minY, maxX, maxY
};

class Widget : public Component {
  public:
    Color color = Color::White();
    int depth = 0;
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    bool catchesTouches = false;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // The widget's rectangle in its own units, around the pivot.
    Vec2 rectMin() const { return -pivot * size; }
    Vec2 rectMax() const { return (Vec2(1, 1) - pivot) * size; }

    // --- anchors. Applied when the widget is first enabled under a root, and again whenever the
    // canvas changes size; in between, animators may move the object freely.
    void AnchorTo(Vec2 point, Vec2 offset = {0, 0}, Widget* target = nullptr);
    void StretchTo(Vec4 insets = {0, 0, 0, 0}, Widget* target = nullptr);
    void ClearAnchor();
    const WidgetAnchor& anchor() const { return anchor_; }
    // Places the object by its anchor now; false when it is not under a UiRoot.
    bool ApplyAnchor();

    // --- results of the last layout
    const Affine2& canvasTransform() const { return canvasTransform_; }
    float finalAlpha() const { return inheritedAlpha_ * color.a; }
    float inheritedAlpha() const { return inheritedAlpha_; }
    Vec2 CanvasToLocal(Vec2 canvasPoint) const { return canvasTransform_.Inverse().Apply(canvasPoint); }
    bool ContainsLocalPoint(Vec2 local) const;
    // Axis-aligned bounds on the canvas: minX, minY, maxX, maxY.
    Vec4 CanvasBounds() const;

    // The UiRoot above this widget, or nullptr.
    UiRoot* FindRoot() const;
    // Changes every time the widget is enabled; a press held across a disable is dropped.
    long enableSerial() const { return enableSerial_; }

    // Called by the layout before the widget is placed (a label sizes itself to its text here).
    virtual void PrepareLayout() {}
    // Appends this widget's drawing to the list.
    virtual void AppendDrawCommands(const WidgetDrawContext&, WidgetDrawList&) const {}

    // Widgets that override OnEnable call this one.
    void OnEnable() override;

  protected:
    // A quad over [min, max] of the widget's units; uvTopLeft and uvBottomRight are image
    // coordinates (see WidgetDrawList).
    void AppendQuad(const WidgetDrawContext& ctx, WidgetDrawList& out, Vec2 min, Vec2 max, Vec2 uvTopLeft,
                    Vec2 uvBottomRight, const UiImage* image, std::string_view name, Color bottom,
                    Color top) const;
    // The colour with the inherited alpha multiplied in.
    static Color WithAlpha(Color c, const WidgetDrawContext& ctx) {
        c.a *= ctx.inheritedAlpha;
        return c;
    }

  private:
    friend class UiLayout;
    void ApplyAnchorIfDue(UiRoot& root);

    WidgetAnchor anchor_;
    long anchorCanvasSerial_ = -1;  // the canvas serial the anchor was last applied for
    bool applyingAnchor_ = false;
    long enableSerial_ = 0;
    Affine2 canvasTransform_;
    float inheritedAlpha_ = 1;
};

}  // namespace engine
