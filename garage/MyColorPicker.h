// The paint picker: a thumb over a colour spectrum picture whose pixels the code reads. Its value
// is the picture's colour under the thumb, sampled bilinearly (with the thumb's local position
// (x, y) and the picker widget's size w x h, at u = (x + w/2) / w, v = (y + h/2) / h, v up); a
// position outside the picture samples its nearest edge. A press jumps the thumb under the finger
// and a drag makes it follow, kept inside the picture; each change of value runs the onChange
// listeners in order (while the picker is active), a press on the colour already there runs none.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/StateProbeFields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiImage.h"

namespace engine {
class GameObject;
class Widget;
class TextureWidget;
}  // namespace engine

class MyColorPicker : public engine::Component, public engine::PointerHandler, public ProbedComponent {
  public:
    std::vector<std::function<void()>> onChange;          // listeners, set in the scene
    engine::Handle<engine::TextureWidget> colorSpectrum;  // shows the spectrum picture
    engine::Handle<engine::GameObject> thumb;  // its local position is measured from the picker's centre
    engine::Color mValue = engine::Color::White();
    engine::Handle<engine::GameObject> thumbTrans;   // taken when the scene starts
    engine::Handle<engine::Widget> uiWidget;         // the picker's own widget: the picking rectangle
    std::shared_ptr<const engine::UiImage> texture;  // the spectrum's pixels, read by GetColor

    // The picker of the loaded scenes (cached until it is destroyed), or nullptr.
    static MyColorPicker* Instance();

    engine::Color Value() const { return mValue; }
    void SetValue(engine::Color c);
    engine::Color GetColor() const { return ColorAt(GetThumbPosition()); }
    // The colour a thumb at that local position would pick (nothing moves, no listener runs).
    engine::Color ColorAt(engine::Vec3 thumbPosition) const;
    // The same for a picker of that size over that picture, with no picker at hand (the bikes'
    // pictures are painted with it before the garage is built).
    static engine::Color ColorOn(const engine::UiImage& picture, engine::Vec2 pickSize,
                                 engine::Vec3 thumbPosition);
    engine::Vec3 GetThumbPosition() const;
    void SetThumbPosition(engine::Vec3 pos);
    // Moves the thumb under the last touch, kept inside the picture.
    void UpdateThumbPosition();

    void Start() override;
    void OnPress(bool pressed, const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void ProbeFields(ProbeFieldSink& sink) const override;

    // The picture's colour at (u, v), v = 0 at its bottom, blending the four nearest pixels;
    // outside 0..1 the edge's colour. Transparent black for an empty picture.
    static engine::Color SampleBilinear(const engine::UiImage& picture, float u, float v);

  private:
    engine::Vec2 PickSize() const;
    static inline engine::Handle<MyColorPicker> current_;
};
