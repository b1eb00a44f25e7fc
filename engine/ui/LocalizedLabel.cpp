/*
 * Polls the key and the localisation serial in Update and rewrites the Label beside it when either
 * differs.
 */
#include "engine/ui/LocalizedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiLocalization.h"

namespace engine {

void LocalizedLabel::Refresh() {
    Label* label = gameObject().GetComponent<Label>();
    // Returns with nothing recorded as shown, so a pending change stays pending.
    if (!label) return;
    label->text = UiLocalization::Localize(key);
    shownKey_ = key;
    shownSerial_ = UiLocalization::serial();
}

void LocalizedLabel::Update() {
    if (shownSerial_ != UiLocalization::serial() || shownKey_ != key) Refresh();
}

}  // namespace engine
