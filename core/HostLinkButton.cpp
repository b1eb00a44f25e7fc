/*
 * Connects a button to the host through the method names its subclass supplies. Enabling sends a
 * request, the reply arrives at Answer under the callback name, and a click leads to OpenPage.
 */
#include "core/HostLinkButton.h"

#include "core/CallHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

HostLinkButton::HostLinkButton(HostNames names) : names_(names) {
    // Registered at construction, so the callback name is in place before OnEnable sends the first
    // request.
    RegisterMessage(names_.callback, [this](const std::string& value) { Answer(value); });
}

void HostLinkButton::OnEnable() {
    AskHost(gameObject().name, names_.callback, TestValue);
    // The host is asked on every enable, but the click is wired once.
    if (FirstEnable) return;
    FirstEnable = true;
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) button = gameObject().AddComponent<engine::Button>();
    // The handler keeps a Handle instead of this, so a click that finds the component gone does
    // nothing.
    button->onClick.Add([self = engine::Handle<HostLinkButton>(this)](engine::GameObject&) {
        HostLinkButton* link = self.Get();
        if (!link) return;
        if (link->names_.clickLog) engine::Log::Write(link->names_.clickLog);
        link->OpenPage();
    });
}

void HostLinkButton::AskHost(const std::string& objectName, const std::string& callbackName,
                             const std::string& testValue) {
    CallHost(names_.request, objectName, callbackName, testValue);
}

void HostLinkButton::Answer(const std::string& value) {
    // Only the exact text "-1" hides the button; any other answer changes nothing.
    if (value != "-1") return;
    engine::Log::Write(gameObject().name + "隐藏");
    gameObject().SetActive(false);
}

void HostLinkButton::OpenPage() { CallHost(names_.page); }

void HostLinkButton::Reset() { engine::Log::Write(names_.editorLog); }
