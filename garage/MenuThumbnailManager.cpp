/*
 * Builds the strip from the roster, then keeps its scroll position and glow in line with the
 * selected bike. Awake makes the thumbnails with limits for the reference width; the first garage
 * opening fits them to the real width, and Update repeats the fit when the canvas changes.
 * Scrolling reads the selection from GameStateManager, so that must be set before a scroll is
 * asked for. Thumbnails are stored by roster index, which lets the glow and the unlocking find
 * theirs directly.
 */
#include "garage/MenuThumbnailManager.h"

#include "core/GameStateManager.h"
#include "core/MotorManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "garage/MenuThumbnail.h"

namespace {
// Reach past the first and last thumbnails' centres of the strip's content, so a drag stops
// exactly at the limits the spring uses (100 and 1124 - 200 n at the reference width).
constexpr float kContentReach = 114;
}  // namespace

int MenuThumbnailManager::BaseMinScroll(int bikeCount) { return 1124 - kPitch * bikeCount; }

// With 10 bikes and unfitted limits of -876 and 100, index 0 wants 611 and is held at 100, index 4
// gets its wanted -189, and index 9 wants -1189 and is held at -876. The product is worked out in
// long long so a large index cannot overflow.
int MenuThumbnailManager::ScrollTarget(int index, int minScroll, int maxScroll) {
    const long long x = kTargetOffset - static_cast<long long>(kPitch) * index;
    // Not std::clamp: the limits cross on a short roster, and this order is the rule then.
    if (x < minScroll) return minScroll;
    if (x > maxScroll) return maxScroll;
    return static_cast<int>(x);
}

void MenuThumbnailManager::Awake() {
    maxScroll = BaseMaxScroll();
    minScroll = BaseMinScroll(MotorManager::GetMotorCount());
    // Handles already wired are kept; only empty ones are looked up. This has to come before
    // BuildStrip, which hands the scroll script to every thumbnail's drag component.
    if (auto* view = scrollView.Get()) {
        if (!scrollViewScript) scrollViewScript = view->GetComponent<engine::ScrollView>();
        if (!scrollViewPanel) scrollViewPanel = view->GetComponent<engine::Panel>();
    }
    BuildStrip();
}

void MenuThumbnailManager::BuildStrip() {
    engine::GameObject* view = scrollView.Get();
    if (!view) return;
    const int n = MotorManager::GetMotorCount();
    for (int i = 0; i < n; ++i) {
        MenuThumbnail* thumb = thumbnailTemplate ? thumbnailTemplate(*view) : nullptr;
        // Stops instead of skipping, so that position i in the list stays roster index i; a gap
        // would shift the later thumbnails.
        if (!thumb) break;
        engine::Transform& t = thumb->transform();
        t.localPosition = {static_cast<float>(kPitch * i), 0, 0};
        t.SetLocalEulerAngles({0, 0, 0});
        t.localScale = {1, 1, 1};
        auto* drag = thumb->gameObject().GetComponent<engine::DragScrollView>();
        if (!drag) drag = thumb->gameObject().AddComponent<engine::DragScrollView>();
        drag->scrollView = scrollViewScript;
        const MotorProperties* bike = MotorManager::GetMotorBySelectionIndex(i);
        thumb->SetIndex(i);
        thumb->SetSelected(false);
        if (bike) {
            thumb->SetSpriteName(bike->thumbnailName);
            thumb->SetText(bike->nickName);
            thumb->SetLocked(!bike->isOwned);
        }
        thumbnails.emplace_back(thumb);
    }
    // One fewer than the bikes, each halfway between two neighbours: x = 100, 300, 500 and so on.
    for (int i = 0; i + 1 < n && separatorTemplate; ++i) {
        engine::GameObject* separator = separatorTemplate(*view);
        if (!separator) break;
        separator->transform().localPosition = {static_cast<float>(kPitch * i + kPitch / 2), 0, 0};
        separator->transform().SetLocalEulerAngles({0, 0, 0});
        separator->transform().localScale = {1, 1, 1};
    }
    if (n > 0) {
        // An invisible backing from the first thumbnail's reach to the last one's.
        auto* reach = view->AddChild("thumbnailsReach")->AddComponent<engine::Sprite>();
        reach->color = {1, 1, 1, 0};
        reach->pivot = {0, 0.5f};
        // For 10 bikes the width is 1800 + 228 = 2028, running from -114 to 1914, which is 114
        // past the last thumbnail's centre at 1800.
        reach->size = {static_cast<float>(kPitch * (n - 1)) + 2 * kContentReach, 10};
        reach->transform().localPosition = {-kContentReach, 0, 0};
    }
}

// The helper object's active state serves as the first-call mark: hiding it after the fit makes
// later calls return at once. Setting fitted_ lets Update take over from there.
void MenuThumbnailManager::InitializeScrollView() {
    engine::GameObject* helper = scrollViewSizeHelperObj.Get();
    if (!helper || !helper->activeSelf()) return;
    FitToWidth();
    helper->SetActive(false);
    fitted_ = true;
    ScrollThumbnailsToSelectedMotor();
}

void MenuThumbnailManager::FitToWidth() {
    engine::Sprite* helper = scrollViewSizeHelper.Get();
    if (!helper) return;
    // The helper follows the screen's width by its anchor, also while hidden.
    helper->ApplyAnchor();
    // Remembered so that Update can tell this canvas has been dealt with; otherwise it would fit
    // and scroll again every frame.
    if (engine::UiRoot* root = helper->FindRoot()) fittedCanvasSerial_ = root->canvasSerial();
    const int w = static_cast<int>(helper->width());
    if (auto* panel = scrollViewPanel.Get()) panel->clipRegion.z = static_cast<float>(w - 100);
    // Half the extra width is taken off each end of the scroll range. At width 1352, d is 100, so
    // with 10 bikes the limits go from -876 and 100 to -776 and 0. Starting from the base limits
    // keeps repeated fits from adding up.
    const int d = (w - kReferenceWidth) / 2;
    minScroll = BaseMinScroll(MotorManager::GetMotorCount()) + d;
    maxScroll = BaseMaxScroll() - d;
}

void MenuThumbnailManager::Update() {
    // A phone's screen keeps its size; a window may not, so the fit follows it.
    if (!fitted_) return;
    const engine::Sprite* helper = scrollViewSizeHelper.Get();
    const engine::UiRoot* root = helper ? helper->FindRoot() : nullptr;
    if (!root || root->canvasSerial() == fittedCanvasSerial_) return;
    FitToWidth();
    // The selection is unchanged, but its target may lie elsewhere under the new limits.
    ScrollThumbnailsToSelectedMotor();
}

void MenuThumbnailManager::ScrollThumbnailsToSelectedMotor() {
    const int s = GameStateManager.selectedMotorIndex;
    const int count = static_cast<int>(thumbnails.size());
    if (s < 0 || s >= count) return;  // not a bike of the strip: nothing to show
    // Only the glow depends on a changed selection. The spring below starts on every call, because
    // the limits may have moved or the player may have dragged the strip away.
    if (selectedThumbnailIndex != s) {
        if (selectedThumbnailIndex >= 0 && selectedThumbnailIndex < count)
            if (auto* old = thumbnails[static_cast<size_t>(selectedThumbnailIndex)].Get())
                old->SetSelected(false);
        if (auto* now = thumbnails[static_cast<size_t>(s)].Get()) now->SetSelected(true);
        selectedThumbnailIndex = s;
    }
    springTarget_ = ScrollTarget(s, minScroll, maxScroll);
    if (auto* view = scrollView.Get())
        engine::SpringPanel::Begin(*view, {static_cast<float>(springTarget_), 0, 0}, kSpringStrength);
}

void MenuThumbnailManager::RefreshAllThumbnails() {
    for (const auto& handle : thumbnails) {
        MenuThumbnail* thumb = handle.Get();
        if (!thumb) continue;
        const MotorProperties* bike = MotorManager::GetMotorBySelectionIndex(thumb->GetIndex());
        thumb->SetLocked(bike && !bike->isOwned);
    }
    RefreshPictures();
}

void MenuThumbnailManager::RefreshPictures() {
    if (repaintPictures) repaintPictures();
}

// Clears the mark only and does not touch the bike's owned flag; if that is still false, the next
// RefreshAllThumbnails puts the lock back.
void MenuThumbnailManager::UnlockThumbnail(int index) {
    if (index < 0 || index >= static_cast<int>(thumbnails.size())) return;
    if (auto* thumb = thumbnails[static_cast<size_t>(index)].Get()) thumb->SetLocked(false);
}

void MenuThumbnailManager::ProbeFields(ProbeFieldSink& sink) const {
    sink("maxScroll", maxScroll);
    sink("minScroll", minScroll);
    sink("selectedThumbnailIndex", selectedThumbnailIndex);
    sink("springTarget", springTarget_);
    const engine::GameObject* view = scrollView.Get();
    // The strip's real position, which differs from springTarget during a drag or while the spring
    // is still running; 0 without a view.
    sink("scrollOffset", view ? view->transform().localPosition.x : 0.0f);
}
