// Base of every UI widget: colour and alpha, drawing depth, size and pivot in canvas units. The
// widget's position is its object's local position (the pivot sits there).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Widget : public Component {
public:
    Color color = Color::White();
    int depth = 0;
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine
