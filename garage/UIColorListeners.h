// Small listeners of the paint picker: each copies the picker's value onto something when its
// OnColorChange runs (register it in the picker's onChange): UIColorRenderer onto the material
// of the renderer on its own object (that renderer's own copy), UIColorWidget onto a widget.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Widget;
}

class UIColorRenderer : public engine::Component {
  public:
    void OnColorChange();
};

class UIColorWidget : public engine::Component {
  public:
    engine::Handle<engine::Widget> widget;
    void OnColorChange();
};
