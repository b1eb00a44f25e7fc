// A pop-up list on a widget's object: a click opens the list of its items below it (above it
// when there is no room), over everything else, with a full-screen blocker behind that closes it
// on a press elsewhere; a click on an item selects it and closes the list. Items are value names;
// the list shows their localised captions (UiLocalization). Setting the value from code fires
// onChange exactly when the value changes, as a choice does.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

class PopupList : public Component, public PointerHandler {
  public:
    static constexpr int kPanelDepth = 10000;  // the open list draws over every ordinary panel

    std::vector<std::string> items;
    UiEvent<const std::string&> onChange;

    // Look of the open list.
    int fontSize = 24;
    float itemHeight = 40;
    float padding = 8;
    std::string backgroundSprite;  // empty: a plain rectangle
    std::string highlightSprite;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 0.95f};
    Color highlightColor{1, 0.55f, 0.1f, 1};
    Color textColor = Color::White();

    const std::string& value() const { return value_; }
    void Set(const std::string& value);

    bool isOpen() const { return static_cast<bool>(popup_); }
    void Open();
    void Close();
    // While open: the list's object (blocker, background and one child per item, named after it).
    GameObject* popupObject() const { return popup_.Get(); }

    void Awake() override;
    void OnDisable() override;
    void OnClick(const PointerEvent& e) override;

  private:
    std::string value_;
    Handle<GameObject> popup_;
};

}  // namespace engine
