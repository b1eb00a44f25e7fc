/*
 * Builds a drop-down list as a temporary object tree under the UI root and takes it down again.
 * Open measures the captions, chooses a place and creates the blocker, background and rows. A
 * press on the blocker leads to Close, and a click on a row leads to Close and then Set, which
 * fires onChange. Rows and blocker hold handles to the list and do nothing once it is gone.
 */
#include "engine/ui/PopupList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiLocalization.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// One row of the open list.
class PopupItem : public Component, public PointerHandler {
  public:
    PopupItem(PopupList* owner, std::string value) : owner_(owner), value_(std::move(value)) {}
    void OnClick(const PointerEvent&) override {
        PopupList* owner = owner_.Get();
        if (!owner) return;
        const std::string chosen = value_;  // Close destroys this row
        // Closed before Set, so onChange handlers find the list closed and may open it again
        // without this click closing it.
        owner->Close();
        owner->Set(chosen);
    }

  private:
    Handle<PopupList> owner_;
    std::string value_;
};

// The full-screen blocker behind the open list: a press anywhere else closes it.
class PopupDismiss : public Component, public PointerHandler {
  public:
    explicit PopupDismiss(PopupList* owner) : owner_(owner) {}
    void OnPress(bool pressed, const PointerEvent&) override {
        // OnPress also reports releases; only the press closes the list.
        if (PopupList* owner = owner_.Get(); owner && pressed) owner->Close();
    }

  private:
    Handle<PopupList> owner_;
};

}  // namespace

// The value is not checked against items; one that matches none simply leaves every row without a
// highlight.
void PopupList::Set(const std::string& value) {
    if (value == value_) return;
    value_ = value;
    onChange.Invoke(value_);
}

void PopupList::Awake() {
    if (Widget* w = gameObject().GetComponent<Widget>()) w->catchesTouches = true;
}

void PopupList::OnDisable() { Close(); }

void PopupList::OnClick(const PointerEvent&) {
    if (isOpen())
        Close();
    else
        Open();
}

void PopupList::Close() {
    if (GameObject* popup = popup_.Get()) {
        popup->SetActive(false);  // gone from the screen and from hit tests at once
        Destroy(popup);
    }
    // Reset even when the object has already gone, so Close can be called at any time, open or
    // not.
    popup_.Reset();
}

void PopupList::Open() {
    // Opening again rebuilds the list from the current items. This comes before the checks below,
    // so a failed Open also leaves the list closed.
    Close();
    UiRoot* root = UiRoot::Above(gameObject());
    const Widget* own = gameObject().GetComponent<Widget>();
    if (!root || !own || items.empty()) return;

    // Where the list goes, in canvas units: under the widget, as wide as it or the widest caption.
    const Affine2 m = root->CanvasTransformOf(gameObject());
    const Vec2 a = m.Apply(own->rectMin()), b = m.Apply(own->rectMax());
    // A negative scale can swap the transformed corners, so they are sorted again.
    const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    std::vector<std::string> captions;
    float widest = 0;
    for (const std::string& item : items) {
        // captions runs parallel to items: the rows below use the same index for both.
        captions.push_back(UiLocalization::Localize(item));
        widest = std::max(widest, CurrentTextMeasurer().Measure(captions.back(), fontSize).x);
    }
    const float width = std::max(hi.x - lo.x, widest + 2 * padding);
    const float height = itemHeight * static_cast<float>(items.size()) + 2 * padding;
    float top = lo.y;
    // Canvas y runs up from the centre. Three items of 40 with padding 8 need 136; on a canvas 600
    // high, a widget whose lower edge is at -200 would put the list's end at -336, below -300. The
    // list then goes above, its lower edge resting on hi.y.
    if (top - height < -root->canvasSize().y * 0.5f) top = hi.y + height;

    GameObject* popup = root->gameObject().AddChild("PopupList");
    popup_ = Handle<GameObject>(popup);
    popup->AddComponent<Panel>()->depth = kPanelDepth;

    GameObject* blocker = popup->AddChild("Blocker");
    auto* blockerWidget = blocker->AddComponent<Widget>();
    blockerWidget->catchesTouches = true;
    blockerWidget->StretchTo();
    blocker->AddComponent<PopupDismiss>(this);

    GameObject* background = popup->AddChild("Background");
    background->transform().localPosition = {lo.x, top, 0};
    auto* bg = background->AddComponent<Sprite>();
    bg->spriteName = backgroundSprite;
    bg->type = SpriteType::Sliced;
    bg->color = backgroundColor;
    // Pivot (0, 1) makes the position the top-left corner, here and for the rows, so offsets run
    // downwards from top.
    bg->pivot = {0, 1};
    bg->size = {width, height};
    bg->depth = 1;

    for (size_t i = 0; i < items.size(); ++i) {
        // The row's own widget is the hit area; the highlight and the caption are its children side
        // by side, because alpha is inherited: a caption under a clear highlight would vanish too.
        GameObject* row = popup->AddChild(items[i]);
        // With top at 100, padding 8 and height 40, the rows start at 92, 52 and 12.
        row->transform().localPosition = {lo.x, top - padding - itemHeight * static_cast<float>(i), 0};
        auto* hitArea = row->AddComponent<Widget>();
        hitArea->pivot = {0, 1};
        hitArea->size = {width, itemHeight};
        hitArea->depth = 2;
        hitArea->catchesTouches = true;
        // The row gets the item's value, not its caption or index, so the choice does not depend
        // on the language.
        row->AddComponent<PopupItem>(this, items[i]);

        if (items[i] == value_) {
            GameObject* mark = row->AddChild("Highlight");
            auto* highlight = mark->AddComponent<Sprite>();
            highlight->spriteName = highlightSprite;
            highlight->type = SpriteType::Sliced;
            highlight->color = highlightColor;
            highlight->pivot = {0, 1};
            highlight->size = {width, itemHeight};
            highlight->depth = 2;
        }

        GameObject* caption = row->AddChild("Caption");
        // Relative to the row's top-left corner: half a row down, with the label's pivot at its
        // left middle, centres the caption vertically.
        caption->transform().localPosition = {padding, -itemHeight * 0.5f, 0};
        auto* label = caption->AddComponent<Label>();
        label->text = captions[i];
        label->fontSize = fontSize;
        label->color = textColor;
        label->pivot = {0, 0.5f};
        label->depth = 3;
    }
}

}  // namespace engine
