/*
 * Reads one KEY=VALUE text into the matching field and describes the accepted keys for the usage
 * text. Settings with a fixed set of values are checked before they are stored, so a refused value
 * leaves the field as it was, while the mail, button and page texts are taken as they come.
 * Problems are returned as text, not thrown, and CommandLine::Parse shows that text as its own
 * error. The keys in Usage are written by hand, so a key added to Apply needs a line there too.
 */
#include "app/DesktopHostSettings.h"

std::string DesktopHostSettings::Apply(const std::string& keyValue) {
    // Only the first equals sign splits the text, so a page address may hold more of them:
    // "policy-url=p?a=1" gives the key "policy-url" and the value "p?a=1". "=x" gives an empty
    // key, which ends as an unknown setting.
    const size_t eq = keyValue.find('=');
    if (eq == std::string::npos) return "--host: expected KEY=VALUE, got " + keyValue;
    const std::string key = keyValue.substr(0, eq);
    const std::string value = keyValue.substr(eq + 1);
    if (key == "videos") {
        if (value == "complete") {
            videos = Videos::Complete;
        } else if (value == "never") {
            videos = Videos::Never;
        } else {
            return "--host videos: expected complete or never, got " + value;
        }
    } else if (key == "network") {
        // The match is exact, so "On" and an empty value are refused. Once past this line the
        // value is one of the two words, and a single comparison settles the flag.
        if (value != "on" && value != "off") return "--host network: expected on or off, got " + value;
        network = value == "on";
    } else if (key == "debug") {
        if (value != "on" && value != "off") return "--host debug: expected on or off, got " + value;
        debugReadout = value == "on";
    } else if (key == "services") {
        if (value == "ok") {
            services = Services::Ok;
        } else if (value == "unavailable") {
            services = Services::Unavailable;
        } else {
            return "--host services: expected ok or unavailable, got " + value;
        }
    } else if (key == "cloud") {
        if (value == "off") {
            cloud = Cloud::Off;
        } else if (value == "local") {
            cloud = Cloud::Local;
        } else {
            return "--host cloud: expected off or local, got " + value;
        }
    } else if (key == "email") {
        // An empty value is accepted for this and the next four keys: "moregame-url=" clears the
        // default page, after which the host logs that no page is set.
        email = value;
    } else if (key == "moregame") {
        moreGame = value;
    } else if (key == "policy") {
        policy = value;
    } else if (key == "moregame-url") {
        moreGameUrl = value;
    } else if (key == "policy-url") {
        policyUrl = value;
    } else {
        return "--host: unknown setting " + key;
    }
    // The empty text is the sign of success that the caller tests for.
    return {};
}

std::string DesktopHostSettings::Usage() {
    return "  --host KEY=VALUE  how the desktop host answers; repeatable:\n"
           "                      videos=complete|never  whether rewarded videos complete (default "
           "complete)\n"
           "                      cloud=off|local        the saved-games service: none (default), or\n"
           "                                             snapshots in DATA_DIR/snapshots/\n"
           "                      email=NAME             the mail line's address (default -1: hidden)\n"
           "                      moregame=V, policy=V   -1 hides that button (default)\n"
           "                      moregame-url=URL       the https page the more-games button opens\n"
           "                                             (default a page of the project's own)\n"
           "                      policy-url=URL         the https page the policy button opens\n"
           "                      network=on|off         whether the internet counts as reachable (default "
           "on)\n"
           "                      services=unavailable|ok  how a game-services sign-in ends (default\n"
           "                                             unavailable: it fails, as no service runs here)\n"
           "                      debug=on|off           the developer read-out over rides from the start\n"
           "                                             (default off; F3 toggles it in a ride)\n";
}
