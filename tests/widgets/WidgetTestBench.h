// The developer scene for the widget animators and the message box: one specimen card per
// animator, a row of buttons, the modal cover and the scene's message box. Each button opens one
// sample box (every kind, the please-wait box, reward pictures) or slides every animator; tests
// call the same operations directly. The actions the box runs for its kinds are counted here.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "widgets/MessageBoxImage.h"
#include "widgets/MessageBoxType.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine
class MenuItemAlpha;
class MenuItemTweener;
class MenuItemMover;
class MenuItemMoverOptimized;
class MenuItemScaler;
class MenuItemShower;
class PanelShaker;
class PanelRotator;
class MenuMessageManager;

inline constexpr const char* kWidgetTestScene = "widgetTestScene";          // a menu-scene box
inline constexpr const char* kWidgetTestRideScene = "widgetTestRideScene";  // a ride-scene box

// Registers both variants of the scene with the engine.
void RegisterWidgetTestScenes(engine::Engine& engine);
void BuildWidgetTestScene(engine::Scene& scene, bool isMenu);

class WidgetTestBench : public engine::Component {
  public:
    struct SampleBox {
        std::string name;  // the button's caption
        MessageBoxType type;
        std::string textKey;
        std::string captionKey;
        bool hasOk, hasClose;
        MessageBoxImage image;
        std::string passiveKey;  // empty: no passive line
    };
    static const std::vector<SampleBox>& SampleBoxes();

    engine::Handle<MenuItemAlpha> alpha;
    engine::Handle<MenuItemTweener> tweener;
    engine::Handle<MenuItemMover> mover;
    engine::Handle<MenuItemMoverOptimized> moverOptimized;
    engine::Handle<MenuItemScaler> scaler;
    engine::Handle<MenuItemShower> shower;
    engine::Handle<PanelShaker> shaker;
    engine::Handle<PanelRotator> rotator;
    engine::Handle<MenuMessageManager> box;

    // The ride box's cover flag (the HUD's, in a real ride).
    bool rideCoverActive = false;
    int paintConfirms = 0, paintCancels = 0, gameServicesPages = 0;
    bool animatorsIn = true;

    void Awake() override;
    void Start() override;

    void ShowSampleBox(size_t index);
    // An Info box with the picture, to see each one.
    void ShowPicture(MessageBoxImage image);
    // Every animator out when they are in, in when they are out; the shakers shake.
    void SlideAnimators();
};
