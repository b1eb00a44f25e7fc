/*
 * Sends links through the installed opener: the shared entry point calls Open, which checks the
 * link before the subclass's OpenChecked sees it.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {
UrlOpener* g_opener = nullptr;
}

UrlOpener* UrlOpener::Current() { return g_opener; }

void UrlOpener::SetCurrent(UrlOpener* opener) { g_opener = opener; }

bool UrlOpener::OpenLink(const std::string& url) {
    if (!g_opener) {
        Log::Write("url: nothing to open links with: " + url);
        return false;
    }
    return g_opener->Open(url);
}

bool UrlOpener::IsHttpsLink(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // Refuses the bare scheme too, and guarantees that the comparison and the host character below
    // stay within the text.
    if (url.size() <= kScheme.size()) return false;
    const bool schemeMatches = std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
    if (!schemeMatches) return false;
    const char host = url[kScheme.size()];
    if (host == '/' || host == '?' || host == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // As a signed char, bytes from 0x80 up would be negative and be refused as control
        // characters. A zero byte is refused, so c_str() later passes on the whole link.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsHttpsLink(url)) {
        Log::Write("url: refused to open a link that is not https: " + url);
        return false;
    }
    return OpenChecked(url);
}

bool SdlUrlOpener::OpenChecked(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Write(std::string("url: could not open ") + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool LoggingUrlOpener::OpenChecked(const std::string& url) {
    Log::Write("url: would open " + url);
    return true;
}

}  // namespace engine
