/*
 * Ties a root's canvas to the screen and keeps its layout current. Sizes are worked out from the
 * screen size on each request, and canvasSerial turns a change of size into a new number that
 * PrepareFrame compares with the one last laid out. Hit tests reuse the layout made for this frame
 * and engine, while drawing always lays out again.
 */
#include "engine/ui/UiRoot.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetDrawList.h"

namespace engine {
namespace {
// With no engine running, the screen size is engine::Screen's, which the next engine's UI starts from.
Vec2 ScreenSetting() {
    // At least one pixel each way, because the canvas conversions divide by this size.
    return glm::max(Vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)), Vec2(1, 1));
}
}  // namespace

UiRoot::UiRoot() { SetExecutionOrder(kExecutionOrder); }

void UiRoot::SetScreenSize(Vec2 pixels) {
    if (Engine::HasCurrent()) {
        Engine::Current().ui().SetScreenSize(pixels);
    } else {
        Screen::width = static_cast<int>(pixels.x);
        Screen::height = static_cast<int>(pixels.y);
        ++screenSerial_;
    }
}
Vec2 UiRoot::screenSize() {
    return Engine::HasCurrent() ? Engine::Current().ui().screenSize() : ScreenSetting();
}

Vec2 UiRoot::canvasSize() const {
    const float aspect = screenSize().x / screenSize().y;
    const float designAspect = designSize.x / designSize.y;
    // With the 1152 x 648 design, a 2000 x 1000 screen has aspect 2 and gets a 1296 x 648 canvas;
    // a 1000 x 1000 screen gets 1152 x 1152.
    if (aspect >= designAspect) return {designSize.y * aspect, designSize.y};
    return {designSize.x, designSize.x / aspect};
}

long UiRoot::canvasSerial() const {
    const Vec2 size = canvasSize();
    // The number moves only when somebody asks, so a size that changes and changes back between
    // two calls goes unnoticed.
    if (size != lastCanvasSize_) {
        lastCanvasSize_ = size;
        ++canvasSerial_;
    }
    return canvasSerial_;
}

// On a 1152 x 648 screen with the default design, pixel (0, 0) maps to (-576, -324) and the middle
// to (0, 0). The y axis is not flipped, so pixel y grows in the same direction as canvas y.
Vec2 UiRoot::ScreenToCanvas(Vec2 pixels) const { return (pixels / screenSize() - Vec2(0.5f)) * canvasSize(); }
Vec2 UiRoot::CanvasToScreen(Vec2 canvas) const { return (canvas / canvasSize() + Vec2(0.5f)) * screenSize(); }

Vec3 UiRoot::CanvasToWorld(Vec2 canvas) const { return transform().TransformPoint({canvas.x, canvas.y, 0}); }

Vec2 UiRoot::WorldToCanvas(const Vec3& world) const {
    const Vec3 local = transform().InverseTransformPoint(world);
    return {local.x, local.y};
}

Affine2 UiRoot::CanvasTransformOf(const GameObject& object) const {
    Affine2 m;
    // Each parent multiplies from the left, so the object's own transform applies first. The
    // root's transform is excluded, which matches the identity that the layout starts from.
    for (const GameObject* o = &object; o && o != &gameObject(); o = o->parent())
        m = Affine2::FromLocal(o->transform()) * m;
    return m;
}

void UiRoot::ApplyWorldScale() {
    // A canvas 648 high gives 2 / 648, about 0.0031 world units per canvas unit; a taller canvas
    // gives a smaller scale.
    const float k = worldHeight / canvasSize().y;
    transform().localScale = {k, k, k};
}

void UiRoot::Layout() {
    ApplyWorldScale();
    // Called for its side effect: it brings canvasSerial_ up to date before the value is recorded
    // below.
    canvasSerial();
    layout_.Build(*this);
    laidOutCanvasSerial_ = canvasSerial_;
    layoutFrame_ = Time::frameCount;
    layoutEngine_ = Engine::HasCurrent() ? &Engine::Current() : nullptr;
}

const UiLayout& UiRoot::layout() {
    const void* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    // The engine is compared too, since a frame number alone could match a layout made under
    // another engine.
    if (layoutFrame_ != Time::frameCount || layoutEngine_ != engine) Layout();
    return layout_;
}

Widget* UiRoot::HitTest(Vec2 canvasPoint) { return layout().HitTest(canvasPoint); }

void UiRoot::BuildDrawList(WidgetDrawList& out) {
    // Not layout(): objects may have moved since this frame's first layout, and the drawing must
    // show where they are now.
    Layout();
    out.canvasSize = canvasSize();
    out.screenSize = screenSize();
    for (const LaidOutWidget& e : layout_.widgets()) {
        WidgetDrawContext ctx;
        ctx.transform = e.widget->canvasTransform();
        ctx.inheritedAlpha = e.widget->inheritedAlpha();
        if (e.clip >= 0) {
            ctx.clipped = true;
            ctx.clipRect = layout_.clipRect(e.clip);
        }
        e.widget->AppendDrawCommands(ctx, out);
    }
}

UiRoot* UiRoot::Above(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (UiRoot* root = o->GetComponent<UiRoot>()) return root;
    return nullptr;
}

const std::vector<UiRoot*>& UiRoot::All() {
    // Static, so the returned reference outlives the call.
    static const std::vector<UiRoot*> none;
    return Engine::HasCurrent() ? Engine::Current().ui().Roots() : none;
}

void UiRoot::BuildDrawListForAll(WidgetDrawList& out) {
    out.Clear();
    // Stays zero when there are no roots; otherwise each root overwrites it, and the topmost
    // root's size is what remains.
    out.canvasSize = Vec2(0);
    out.screenSize = screenSize();
    const auto& roots = All();
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->BuildDrawList(out);
}

void UiRoot::Awake() { ApplyWorldScale(); }

void UiRoot::OnEnable() { registration_ = Engine::Current().ui().Register(this); }

void UiRoot::OnDisable() {
    // Captures stay: a finger held while one screen gives way to another is still that press
    // (its widget is gone) and must not click whatever lies under it in the next one.
    Engine::Current().ui().Unregister(this);
}

void UiRoot::PrepareFrame() {
    ApplyWorldScale();
    // A new screen size moves anchored widgets before anything reads their positions.
    if (canvasSerial() != laidOutCanvasSerial_) Layout();
}

}  // namespace engine
