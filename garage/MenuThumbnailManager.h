// The garage's strip of bike thumbnails, one per roster bike in roster order at a pitch of 200
// with a separator between neighbours. Dragging any thumbnail drags the strip; a tap selects its
// bike; whenever the selection changes the strip springs to put the selected thumbnail in a
// fixed place, held inside scroll limits worked out from the bike count and the strip's width.
// The width is taken from a sizing sprite stretched across the screen at the first garage
// opening, and again from the same base limits whenever the window changes size.
#pragma once
#include <functional>
#include <vector>

#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Panel;
class ScrollView;
class Sprite;
class Transform;
}  // namespace engine
class MenuThumbnail;

class MenuThumbnailManager : public SceneSingleton<MenuThumbnailManager>, public ProbedComponent {
  public:
    static constexpr int kPitch = 200;
    static constexpr int kReferenceWidth = 1152;
    static constexpr int kTargetOffset = 611;  // the selected thumbnail's offset at index 0
    static constexpr float kSpringStrength = 6;

    int maxScroll = 100;
    int minScroll = 0;
    // Make a thumbnail (its widgets wired, its button calling OnClick) or a separator under the
    // parent; set by the scene.
    std::function<MenuThumbnail*(engine::GameObject& parent)> thumbnailTemplate;
    std::function<engine::GameObject*(engine::GameObject& parent)> separatorTemplate;
    // Draws the bikes' pictures again in the paint each wears now; set by the scene.
    std::function<void()> repaintPictures;
    engine::Handle<engine::GameObject> scrollView;
    engine::Handle<engine::GameObject> scrollViewSizeHelperObj;
    engine::Handle<engine::Sprite> scrollViewSizeHelper;
    engine::Handle<engine::ScrollView> scrollViewScript;
    engine::Handle<engine::Panel> scrollViewPanel;
    std::vector<engine::Handle<MenuThumbnail>> thumbnails;
    int selectedThumbnailIndex = -1;

    // The limits before any fitting: 100 and 1124 - 200 n.
    static int BaseMaxScroll() { return 100; }
    static int BaseMinScroll(int bikeCount);
    // The strip's offset for the selected index, inside the limits; with crossed limits (fewer
    // bikes than the strip holds) a target below the minimum gives the minimum, any other the
    // maximum.
    static int ScrollTarget(int index, int minScroll, int maxScroll);

    void Awake() override;
    void Update() override;

    // The hub calls it whenever the garage opens: fits the strip on the first call only.
    void InitializeScrollView();
    void ScrollThumbnailsToSelectedMotor();
    // Each thumbnail's lock mark from its bike's owned flag, and each picture in its bike's paint.
    void RefreshAllThumbnails();
    // After a bike's paint changed: its thumbnail, like every picture of that bike, shows it.
    void RefreshPictures();
    void UnlockThumbnail(int index);

    // The limits, the glowing thumbnail, and the strip's offset now and where it is springing to.
    void ProbeFields(ProbeFieldSink& sink) const override;

  private:
    void BuildStrip();
    void FitToWidth();
    int springTarget_ = 0;
    bool fitted_ = false;
    long fittedCanvasSerial_ = -1;
};
