// Opens a web page in the desktop's browser. Only https links are handed on; anything else is
// refused with a log line, so a link from settings or a host can never start another program.
// No shell is involved. The game opens its links through the installed opener (OpenLink).
#pragma once
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;

    // Opens url when it is an https link; false when it was refused or could not be handed on.
    bool Open(const std::string& url);

    // An https:// link with a host part and no blanks or control characters.
    static bool IsHttpsLink(std::string_view url);

    // The installed opener (the host's), or nullptr when there is none.
    static UrlOpener* Current();
    // Installs it (nullptr: none); the caller keeps it alive while installed.
    static void SetCurrent(UrlOpener* opener);
    // Opens url through the installed opener; false, with a log line, when none is installed.
    static bool OpenLink(const std::string& url);

  protected:
    // Hands a checked link to the system.
    virtual bool OpenChecked(const std::string& url) = 0;
};

// The desktop's browser, through SDL. Never used by tests: it reports success even when nothing
// opens.
class SdlUrlOpener : public UrlOpener {
  protected:
    bool OpenChecked(const std::string& url) override;
};

// Logs the link instead of opening it; for headless runs.
class LoggingUrlOpener : public UrlOpener {
  protected:
    bool OpenChecked(const std::string& url) override;
};

}  // namespace engine
