// Base of the buttons that lead to one of the host's pages (more games, privacy policy). Each
// time the button is shown it asks the host whether to offer the page; an answer of "-1" hides
// the button. A click asks the host to open its page.
#pragma once
#include <string>

#include "engine/core/Component.h"

class HostLinkButton : public engine::Component {
  public:
    // The value sent with the request.
    std::string TestValue = "-1";
    // The click handler has been attached.
    bool FirstEnable = false;

    void OnEnable() override;
    // What the scene editor does when the component is first added.
    void Reset();

  protected:
    struct HostNames {
        const char* request;    // host method asked on every enable
        const char* callback;   // the answer's method on this object
        const char* page;       // host method that opens the page
        const char* clickLog;   // written on a click; nullptr: nothing
        const char* editorLog;  // written by Reset
    };
    explicit HostLinkButton(HostNames names);

    void AskHost(const std::string& objectName, const std::string& callbackName,
                 const std::string& testValue);
    void Answer(const std::string& value);
    void OpenPage();

  private:
    HostNames names_;
};
