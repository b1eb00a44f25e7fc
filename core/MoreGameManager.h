// The more-games button: shown or hidden by the host, and a click opens the host's page of the
// maker's other games.
#pragma once
#include "core/HostLinkButton.h"

class MoreGameManager : public HostLinkButton {
  public:
    MoreGameManager();

    void SetMoreGame(const std::string& objectName, const std::string& callbackName,
                     const std::string& testValue) {
        AskHost(objectName, callbackName, testValue);
    }
    // The host's answer: "-1" hides the button, anything else leaves it as it is.
    void setMoreGame(const std::string& value) { Answer(value); }
    void MoreGame() { OpenPage(); }
};
