// What the desktop host answers: whether rewarded videos complete, the values it gives the mail
// line and the two page buttons ("-1" hides them), the https pages those buttons open, whether
// the network is reachable, how a game-services sign-in ends and which saved-games service the
// game talks to. Set from the command line with --host KEY=VALUE.
#pragma once
#include <string>

struct DesktopHostSettings {
    enum class Videos { Complete, Never };
    // No game service runs on the desktop: a sign-in fails unless told to succeed (for tests).
    enum class Services { Unavailable, Ok };
    // Why a sign-in fails when no service runs.
    static constexpr const char* kServicesUnavailableReason = "not available on this desktop";
    // The saved-games service: none (as on a phone with no account: the cloud panel never
    // opens), or snapshots kept in the data folder's "snapshots".
    enum class Cloud { Off, Local };

    Videos videos = Videos::Complete;
    Cloud cloud = Cloud::Off;
    // Length of the simulated ad, in real seconds.
    float videoSeconds = 3;
    std::string email = "-1";
    std::string moreGame = "-1";
    std::string policy = "-1";
    // The project's own page stands in for the maker's developer page.
    std::string moreGameUrl = "https://lanesplit.example/more-games";
    std::string policyUrl;
    bool network = true;
    Services services = Services::Unavailable;
    // The developer read-out over rides (engine figures of the bike) from the start; F3 toggles it.
    bool debugReadout = false;

    // Applies one KEY=VALUE setting; returns what is wrong with it, or an empty text.
    std::string Apply(const std::string& keyValue);
    // The keys and values Apply understands, for the usage text.
    static std::string Usage();
};
