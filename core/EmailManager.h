// The customer-service mail line. Each time it is shown it asks the host for the address; the
// host's answer either hides the line ("-1") or fills the label with the address.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

class EmailManager : public engine::Component {
  public:
    // Appended to the address part the host answers.
    static constexpr std::string_view kMailDomain = "@lanesplit.com";

    engine::Handle<engine::Label> EmailNum;
    // The value sent with the request.
    std::string TestValue = "-1";

    EmailManager();

    void OnEnable() override;
    // Asks the host for the address, to be answered by callbackName on the object objectName.
    void SetEmail(const std::string& objectName, const std::string& callbackName,
                  const std::string& testValue);
    // The host's answer.
    void setEmail(const std::string& value);
    // What the scene editor does when the component is first added: takes the first label among
    // the object's children. Scene builders may call it.
    void Reset();
};
