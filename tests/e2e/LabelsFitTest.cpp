// Every caption printed on a control (a button, a pad, a pop-up list's face) stays inside that
// control, in every scene a player meets, laid out in the game's language with the real font:
// the logo, loading and menu scenes and a ride (its HUD, pause, settings and results panels).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace {

using engine::Vec2;
using engine::Vec4;

struct Overflow {
    std::string label, text;
    float labelWidth, controlWidth;
};

Vec4 CanvasBox(const engine::UiRoot& root, const engine::GameObject& object, Vec2 min, Vec2 max) {
    const engine::Affine2 m = root.CanvasTransformOf(object);
    const Vec2 a = m.Apply(min), b = m.Apply(max);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void CollectOverflows(engine::GameObject& object, const engine::UiRoot& root, std::vector<Overflow>& out) {
    const engine::GameObject* parent = object.parent();
    const engine::Widget* control = parent ? parent->GetComponent<engine::Widget>() : nullptr;
    const engine::Label* label = object.GetComponent<engine::Label>();
    if (label && control && control->catchesTouches && !label->text.empty()) {
        const Vec2 printed = label->printedSize();
        const Vec4 text =
            CanvasBox(root, object, -label->pivot * printed, (Vec2(1, 1) - label->pivot) * printed);
        const Vec4 face = CanvasBox(root, *parent, control->rectMin(), control->rectMax());
        // A face's rounded edge is no place for text: keep clear of its sides.
        constexpr float kSideMargin = 5, kSlack = 1;
        if (text.x < face.x + kSideMargin || text.z > face.z - kSideMargin || text.y < face.y - kSlack ||
            text.w > face.w + kSlack)
            out.push_back({object.name, label->text, text.z - text.x, face.z - face.x});
    }
    for (const auto& child : object.children()) CollectOverflows(*child, root, out);
}

std::vector<Overflow> OverflowsInScene(engine::Scene& scene) {
    std::vector<Overflow> out;
    for (const auto& rootObject : scene.roots()) {
        std::vector<engine::UiRoot*> roots;
        rootObject->GetComponentsInChildren(roots, true);
        for (engine::UiRoot* root : roots) CollectOverflows(root->gameObject(), *root, out);
    }
    return out;
}

class LabelsFit : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(LabelsFit, EveryCaptionStaysInsideItsControl) {
    GameSessionOptions options;
    options.ride = DevRide{};
    GameSession game(options);
    std::vector<std::string> seen;
    while (engine::Time::unscaledTime < 14) {
        game.StepFrame();
        const std::string name = game.sceneName();
        if (!seen.empty() && seen.back() == name) continue;
        seen.push_back(name);
        for (const Overflow& o : OverflowsInScene(game.engine().activeScene()))
            ADD_FAILURE() << name << ": " << o.label << " \"" << o.text << "\" is " << o.labelWidth
                          << " wide on a control " << o.controlWidth << " wide";
    }
    EXPECT_GE(seen.size(), 5u);  // logo, main, loading, menu, loading, ride
}

}  // namespace
