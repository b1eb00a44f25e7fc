// The game's side of advertising: asks the host activity by name for its native ads, its
// rewarded videos and the exit, and logs each request. The host answers rewarded videos on the
// menu's hub object "MenuManager"; nothing here waits for an answer.
//
// Instance() is a bridge object of its own that belongs to no scene; an ADManager placed in a
// scene keeps its object alive across scene loads.
#pragma once
#include <string>

#include "engine/core/Component.h"

class ADManager : public engine::Component {
  public:
    // The bridge object, made on first use and never destroyed.
    static ADManager* Instance();

    // Logs name, then asks the host to run the method name with no arguments.
    static void ShowAD(const std::string& name);
    // The host's native ad.
    static void ShowYS();
    static void ShowNext();
    // A rewarded video. Only name reaches the host, which knows the callback that belongs to it;
    // objectName and callbackName are the caller's note of where the answer will arrive.
    static void ShowVideo(const std::string& name, const std::string& objectName,
                          const std::string& callbackName);
    static void ExitGame();

    void Start() override;
};
