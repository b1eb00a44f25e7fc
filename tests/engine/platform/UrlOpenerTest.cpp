/*
 * Checks which links UrlOpener::Open passes to OpenChecked. A recording subclass stands in for the
 * platform's opener, so each case can compare Open's result, the links handed on and the number of
 * log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "support/LogCapture.h"

namespace {
class RecordingUrlOpener : public engine::UrlOpener {
  public:
    std::vector<std::string> opened;

  protected:
    bool OpenChecked(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};
}  // namespace

TEST(UrlOpener, OnlyHttpsLinksAreHandedOnAndTheRestIsRefusedWithALogLine) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The NUL case gives its length, 20 characters of link plus the NUL and the x, because a plain
    // literal would end at the NUL and become an acceptable link.
    const Case cases[] = {
        {"https://example.com/more?id=1", true},
        {"HTTPS://Example.com", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {std::string("https://example.com/\0x", 22), false},
        {"", false},
    };
    for (const auto& c : cases) {
        // A new opener and log for each case keep the counts from adding up.
        RecordingUrlOpener opener;
        LogCapture log;
        EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
        EXPECT_EQ(opener.opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{})
            << c.url;
        EXPECT_EQ(log.Lines().size(), c.opens ? 0u : 1u) << c.url;
    }
}
