/*
 * Runs the specimens through handles that the scene builder fills in. Awake turns the message
 * box's callbacks into counters and a cover flag, Start pops in the scaler's card, and the
 * remaining calls come from buttons or tests. An empty handle is skipped, so the box handle has to
 * be set before Awake or its callbacks stay unhooked.
 */
#include "widgets/WidgetTestBench.h"

#include "core/LanguageHelper.h"
#include "engine/core/GameObject.h"
#include "widgets/MenuItemAlpha.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemMoverOptimized.h"
#include "widgets/MenuItemScaler.h"
#include "widgets/MenuItemShower.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/MenuMessageManager.h"
#include "widgets/PanelRotator.h"
#include "widgets/PanelShaker.h"

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order gives the indices that ShowSampleBox takes.
const std::vector<WidgetTestBench::SampleBox>& WidgetTestBench::SampleBoxes() {
    static const std::vector<SampleBox> boxes = {
        {"Info", MessageBoxType::Info, "AwardGold", "Ok", true, false, MessageBoxImage::Gold3x,
         "AlreadyAwarded"},
        {"Paint", MessageBoxType::ApplyPaint, "MessageApplyColor", "Yes", true, true, MessageBoxImage::None,
         ""},
        {"GPGS", MessageBoxType::GPGS, "Message_GGS_Error", "Inspect", true, true, MessageBoxImage::None, ""},
        {"Wait", MessageBoxType::Info, "MessagePleaseWait", "Ok", false, false, MessageBoxImage::None, ""},
        {"Key", MessageBoxType::Info, "MessageUnlockKeyFree", "Ok", true, true, MessageBoxImage::Key, ""},
        {"Cash", MessageBoxType::Info, "AwardCash", "Ok", true, false, MessageBoxImage::Cash5x, ""},
    };
    return boxes;
}

void WidgetTestBench::Awake() {
    if (auto* b = box.Get()) {
        // The callbacks hold a handle instead of a bare this, so one that runs after the bench is
        // gone does nothing.
        const engine::Handle<WidgetTestBench> self(this);
        b->actions.paintConfirm = [self] {
            if (self) ++self->paintConfirms;
        };
        b->actions.paintCancel = [self] {
            if (self) ++self->paintCancels;
        };
        b->actions.gameServicesPage = [self] {
            if (self) ++self->gameServicesPages;
        };
        b->setRideModalCover = [self](bool active) {
            if (self) self->rideCoverActive = active;
        };
    }
}

void WidgetTestBench::Start() {
    // The scaler's card starts parked and big; it pops in once.
    if (auto* s = scaler.Get()) s->ScaleToSmall(0, false, false, AlphaTweenType::ToOne);
}

void WidgetTestBench::ShowSampleBox(size_t index) {
    // An index past the list throws std::out_of_range.
    const SampleBox& s = SampleBoxes().at(index);
    std::string text = LanguageHelper::GetTextFromKey(s.textKey);
    // The two award texts carry a placeholder for the amount; 2 stands in for it.
    if (s.textKey == "AwardGold" || s.textKey == "AwardCash")
        text = LanguageHelper::FillPlaceholders(text, {"2"});
    const std::string passive = s.passiveKey.empty() ? "" : LanguageHelper::GetTextFromKey(s.passiveKey);
    if (auto* b = box.Get())
        b->Show(s.type, text, LanguageHelper::GetTextFromKey(s.captionKey), s.hasOk, s.hasClose, s.image,
                passive);
}

void WidgetTestBench::ShowPicture(MessageBoxImage image) {
    // The sprite's name serves as the message, so a picture can be told by its text.
    if (auto* b = box.Get())
        b->Show(MessageBoxType::Info, std::string(MessageBoxImageSprite(image)), LanguageHelper::GetOkText(),
                true, false, image, "");
}

void WidgetTestBench::SlideAnimators() {
    // The flag flips first, so the first call, from the initial true, sends everything out.
    animatorsIn = !animatorsIn;
    const bool in = animatorsIn;
    if (auto* a = alpha.Get()) in ? a->Show(0, true) : a->Hide(0);
    if (auto* t = tweener.Get()) in ? t->MoveIn(0, true, true) : t->MoveOut(0, true);
    // The two movers take a flag where the others take a call.
    if (auto* m = mover.Get()) m->isInside = in;
    if (auto* m = moverOptimized.Get()) m->isInside = in;
    // In means shrinking to normal size while fading in; out means growing, fading and then
    // parking.
    if (auto* s = scaler.Get())
        in ? s->ScaleToSmall(0, false, false, AlphaTweenType::ToOne)
           : s->ScaleToBig(0, false, true, AlphaTweenType::ToZero);
    if (auto* s = shower.Get()) in ? s->Show(0, true, false) : s->Close(0, true);
    if (auto* s = shaker.Get()) s->Shake();
    if (auto* r = rotator.Get()) r->Shake();
}
