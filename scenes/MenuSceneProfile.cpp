// The profile panel over dimmer 1 (lifetime figures in two columns, the grade and the level with
// its two bars) and the home view's profile button beside the level badge.
#include "engine/ui/Slider.h"
#include "menu/MenuManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"

using namespace menukit;
using engine::Vec2;

namespace {
const engine::Color kCardColor{0.1f, 0.12f, 0.17f, 0.98f};
// Dims captions against the white figures, so the values stand out.
const engine::Color kCaptionColor{0.78f, 0.8f, 0.86f, 1};

// One figure: its caption on the left of the column, its value on the right.
engine::Label* AddFigure(engine::GameObject& card, const std::string& field, const char* captionKey,
                         Vec2 at) {
    // A column is 380 wide with 10 free on each side. From -395 the caption starts at -385 and the
    // value ends at -25; from 15 they run from 25 to 385, which leaves 25 to the card's edge at
    // 410.
    auto* caption = AddText(card, field + "Caption", Text(captionKey), 22, {at.x + 10, at.y}, kCaptionColor);
    caption->alignment = engine::TextAlignment::Left;
    caption->size = {220, 33};
    // The pivot puts the position at the text's left edge, so captions of any length line up. The
    // value's pivot of 1 does the same for its right edge.
    caption->pivot = {0, 0.5f};
    caption->depth = 1;
    // Empty until the hub writes the figure; the returned label is how it gets there.
    auto* value = AddText(card, field, "", 22, {at.x + 370, at.y});
    value->alignment = engine::TextAlignment::Right;
    value->size = {160, 33};
    value->pivot = {1, 0.5f};
    value->depth = 1;
    return value;
}

// The zero thumb size makes it a bar that shows its value and takes no touches.
engine::Slider* AddLevelBar(engine::GameObject& card, const std::string& name, Vec2 at) {
    return AddSlider(card, name, at, {110, 16}, {0, 0});
}
}  // namespace

void BuildMenuProfile(MenuSceneParts& parts) {
    MenuManager& hub = *parts.hub;

    // Tapping the level badge and bar opens the profile.
    if (hub.panelTopLeftTweener) {
        // From -125 to 105 it covers both the badge (-86 to -34) and the bar (-25 to 105).
        // BuildMenuHome must have run first, otherwise there is no panel to hang it on and the
        // profile gets no button here.
        auto* button = AddButton(hub.panelTopLeftTweener->gameObject(), "btnProfile", "white", {230, 56},
                                 {-10, 0}, {1, 1, 1, 0.01f}, "", [] { Hub().OnProfileButtonClicked(); });
        // Replaces the colours AddButton derived from the face, so a press shows as a faint white
        // veil over the badge and bar.
        button->hoverColor = {1, 1, 1, 0.08f};
        button->pressedColor = {1, 1, 1, 0.15f};
        // Above the level number at depth 1, so the whole area answers as one button.
        button->gameObject().GetComponent<engine::Sprite>()->depth = 3;
    }

    auto* panel = AddTweenerPanel(*parts.modal, "panelProfile", {0, 0}, ScreenOrientation::Top);
    hub.panelProfileTweener = panel;
    // Built by hand instead of with AddCardPanel, because the title has to hang from the movable
    // header below and not from the card.
    auto* cardSprite =
        scenekit::AddSprite(panel->gameObject(), "panelProfileBg", "panel", {820, 520}, {0, 0}, kCardColor);
    cardSprite->type = engine::SpriteType::Sliced;
    cardSprite->catchesTouches = true;
    cardSprite->depth = -1;
    engine::GameObject& card = cardSprite->gameObject();

    // An empty object that carries title and name, so the hub can shift both by moving one
    // transform. At 180 it puts the title at 208 and the name at 172.
    auto* header = card.AddChild("lblProfileHeaderTrans");
    header->transform().localPosition = {0, 180, 0};
    hub.lblProfileHeaderTrans = header;
    AddText(*header, "lblProfileTitle", Text("Profile"), 32, {0, 28}, kAccent)->depth = 1;
    hub.lblProfileName = AddText(*header, "lblProfileName", Text("Guest"), 20, {0, -8}, kCaptionColor);
    hub.lblProfileName->depth = 1;
    // The name line stays hidden until the hub turns it on; the title shows without it.
    hub.lblProfileName->gameObject().SetActive(false);

    struct Row {
        // Points at the hub's own handle, so the loop below can store each new label directly in
        // its field.
        engine::Handle<engine::Label>* field;
        const char* name;
        const char* caption;
    };
    const Row left[] = {
        {&hub.lblProfilePlayCountValue, "lblProfilePlayCountValue", "PlayCount"},
        {&hub.lblProfilePlayTimeValue, "lblProfilePlayTimeValue", "PlayTime"},
        {&hub.lblProfileTotalDistanceValue, "lblProfileTotalDistanceValue", "TotalDistance"},
        {&hub.lblProfileMaxSpeedValue, "lblProfileMaxSpeedValue", "MaxSpeed"},
        {&hub.lblProfileAverageSpeedValue, "lblProfileAverageSpeedValue", "AverageSpeed"},
        {&hub.lblProfileTotalOvertakesValue, "lblProfileTotalOvertakesValue", "TotalOvertakes"},
    };
    const Row right[] = {
        {&hub.lblProfileOpposingLaneValue, "lblProfileOpposingLaneValue", "OpposingLaneTime"},
        {&hub.lblProfileWheelieValue, "lblProfileWheelieValue", "WheelieTime"},
        {&hub.lblProfileTotalCrashesValue, "lblProfileTotalCrashesValue", "TotalCrashes"},
        {&hub.lblProfileTotalContinueValue, "lblProfileTotalContinueValue", "TotalContinues"},
        {&hub.lblProfileCashCollectedValue, "lblProfileCashCollectedValue", "CashCollected"},
        {&hub.lblProfileGoldCollectedValue, "lblProfileGoldCollectedValue", "GoldCollected"},
    };
    // Six rows 44 apart run from 110 down to -110, centred on the card. The 260-high separator
    // reaches 130 both ways and so just covers them.
    float y = 110;
    // The count comes from left alone while right is read with the same index, so both tables must
    // keep the same number of rows.
    for (size_t i = 0; i < std::size(left); ++i, y -= 44) {
        *left[i].field = AddFigure(card, left[i].name, left[i].caption, {-395, y});
        *right[i].field = AddFigure(card, right[i].name, right[i].caption, {15, y});
    }
    scenekit::AddSprite(card, "imgProfileSeparator", "white", {2, 260}, {0, 0}, {1, 1, 1, 0.15f});

    AddText(card, "lblProfileGradeCaption", Text("Grade"), 24, {-270, -190}, kCaptionColor)->depth = 1;
    hub.lblProfileGradeValue = AddText(card, "lblProfileGradeValue", "-", 44, {-150, -190}, kAccent);
    hub.lblProfileGradeValue->depth = 1;
    AddText(card, "lblProfileLevelCaption", Text("Level"), 24, {40, -190}, kCaptionColor)->depth = 1;
    // The level between its two bars, which fill outwards from it.
    hub.lblProfileLevelValue = AddText(card, "lblProfileLevelValue", "1", 36, {250, -190});
    hub.lblProfileLevelValue->size = {70, 54};
    hub.lblProfileLevelValue->depth = 1;
    hub.sldProfileLevelLeft = AddLevelBar(card, "sldProfileLevelLeft", {170, -190});
    // A negative x scale mirrors the bar, so it fills leftwards from 225, next to the level
    // number, towards 115. The right bar needs no mirroring and fills from 275 to 385.
    hub.sldProfileLevelLeft->gameObject().transform().localScale = {-1, 1, 1};
    hub.sldProfileLevelRight = AddLevelBar(card, "sldProfileLevelRight", {330, -190});

    // As on the other cards, the centre lies 20 inside the corner, here (410, 260).
    auto* close = AddButton(card, "btnProfileClose", "button_round", {64, 64}, {390, 240},
                            {0.86f, 0.24f, 0.2f, 1}, "", [] { Hub().OnProfileCloseClicked(); });
    scenekit::AddSprite(close->gameObject(), "btnProfileCloseIcon", "close", {34, 34}, {0, 0})->depth = 2;
}
