// The root of a UI: its object's local space is the canvas, a virtual screen of designSize
// (1152 x 648) fitted to the real screen: the canvas keeps the design height and widens with the
// screen's aspect (or keeps the design width and grows taller on a narrower screen). The canvas
// origin is the screen centre, y up. The root scales its object so that the canvas is worldHeight
// (2) world units high, which sets how world-unit speeds and offsets read on screen.
//
// Live roots belong to the engine's UiSystem, whose frame step (after Start, before Update) lays
// each root out again on a new screen size and then hands the frame's touches to the widgets.
// The app tells the UI the window's size (SetScreenSize), installs the skin atlas and the text
// measurer at start-up, and in its render hook draws what BuildDrawListForAll lists.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class GameObject;
class Widget;
struct WidgetDrawList;

class UiRoot : public Component {
  public:
    static constexpr int kExecutionOrder = -1000;

    UiRoot();

    Vec2 designSize{1152, 648};
    float worldHeight = 2;
    int sortingOrder = 0;  // roots with higher values draw on top and are hit first

    // The window's size in pixels, kept by the current engine's UI; with no engine running it
    // sets engine::Screen, which the next engine's UI starts from.
    static void SetScreenSize(Vec2 pixels);
    static Vec2 screenSize();
    // Changes whenever the window's size may have changed (set to a new size, a new engine's UI
    // started): one number to compare each frame instead of asking for the size.
    static long screenSerial() { return screenSerial_; }

    Vec2 canvasSize() const;
    // Changes whenever the canvas changes size (anchors apply again).
    long canvasSerial() const;
    Vec2 ScreenToCanvas(Vec2 pixels) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    Vec3 CanvasToWorld(Vec2 canvas) const;
    Vec3 ScreenToWorld(Vec2 pixels) const { return CanvasToWorld(ScreenToCanvas(pixels)); }
    Vec2 WorldToCanvas(const Vec3& world) const;
    // The canvas transform of an object below this root, computed from the transforms now.
    Affine2 CanvasTransformOf(const GameObject& object) const;

    // Lays the tree out now (anchors, transforms, alpha, clipping, order).
    void Layout();
    // This frame's layout, laid out first if it has not been this frame.
    const UiLayout& layout();
    // Lays out and appends this root's drawing; sets the list's canvas and screen sizes.
    void BuildDrawList(WidgetDrawList& out);
    // The topmost widget catching touches at the canvas point (this frame's layout), or nullptr.
    Widget* HitTest(Vec2 canvasPoint);

    // The root on this object or the nearest one above it, or nullptr.
    static UiRoot* Above(const GameObject& object);
    // Live roots, lowest sortingOrder first (drawing order; ties: the order they were enabled).
    // The list changes when a root is enabled or disabled.
    static const std::vector<UiRoot*>& All();
    // Clears the list and fills it from every live root in drawing order.
    static void BuildDrawListForAll(WidgetDrawList& out);

    // The UI step's work for this root: world scale, and layout again on a new canvas size.
    void PrepareFrame();
    long registration() const { return registration_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UiSystem;
    void ApplyWorldScale();

    static inline long screenSerial_ = 0;

    UiLayout layout_;
    long registration_ = 0;
    long layoutFrame_ = -1;
    const void* layoutEngine_ = nullptr;
    mutable Vec2 lastCanvasSize_{0, 0};
    mutable long canvasSerial_ = 0;
    long laidOutCanvasSerial_ = -1;
};

}  // namespace engine
