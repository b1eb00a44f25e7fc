// The platform's game-services sign-in. The game asks it to sign in or out; a sign-in is answered
// on a later frame by a message by name on the scene object the game named: "OnGPGSAuthSuccess"
// (no value) or "OnGPGSAuthFail" with the reason. Signing out is not answered. Everything here
// runs on the main thread.
#pragma once
#include <string>

namespace engine {

class GameServices {
  public:
    virtual ~GameServices() = default;

    // Starts a sign-in whose result arrives on the scene object named objectName.
    virtual void SignIn(const std::string& objectName) = 0;
    virtual void SignOut() = 0;

    // The installed service, or nullptr when the game runs without one (nothing answers then).
    static GameServices* Current();
    // Installs the service (nullptr: none); the caller keeps it alive while installed.
    static void SetCurrent(GameServices* services);
};

}  // namespace engine
