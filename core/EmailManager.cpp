/*
 * Enabling the component sends the host its object's name and the callback name "setEmail"; the
 * answer arrives as the message registered in the constructor, which passes it to setEmail.
 */
#include "core/EmailManager.h"

#include "core/CallHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

EmailManager::EmailManager() {
    // This name must match the callback name sent in OnEnable, or the answer finds no handler.
    RegisterMessage("setEmail", [this](const std::string& value) { setEmail(value); });
}

void EmailManager::OnEnable() {
    SetEmail(gameObject().name, "setEmail", TestValue);
    // The line only shows the address; it is not clickable.
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetEnabled(false);
}

void EmailManager::SetEmail(const std::string& objectName, const std::string& callbackName,
                            const std::string& testValue) {
    CallHost("SetEmail", objectName, callbackName, testValue);
}

void EmailManager::setEmail(const std::string& value) {
    if (value == "-1") {
        engine::Log::Write(gameObject().name + "隐藏");
        gameObject().SetActive(false);
        return;
    }
    if (auto* label = EmailNum.Get()) label->text = "客服邮箱：" + value + std::string(kMailDomain);
}

void EmailManager::Reset() {
    // Stops at the first child that yields a label; if none does, EmailNum keeps its earlier
    // value.
    for (const auto& child : gameObject().children())
        if (auto* label = child->GetComponentInChildren<engine::Label>(true)) {
            EmailNum = label;
            break;
        }
    engine::Log::Write("邮箱检测器已就绪");
}
