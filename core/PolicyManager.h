// The privacy-policy button: shown or hidden by the host, and a click opens the host's policy
// page.
#pragma once
#include "core/HostLinkButton.h"

class PolicyManager : public HostLinkButton {
  public:
    PolicyManager();

    void SetPolicy(const std::string& objectName, const std::string& callbackName,
                   const std::string& testValue) {
        AskHost(objectName, callbackName, testValue);
    }
    // The host's answer: "-1" hides the button, anything else leaves it as it is.
    void setPolicy(const std::string& value) { Answer(value); }
    void Policy() { OpenPage(); }
};
