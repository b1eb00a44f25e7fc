// The soak's rider: plays Endless rides back to back for as long as it is told, as a player
// would, reading the game's state the way scripts do (probe fields) and tapping widgets by name.
// Each ride is ridden on the throttle until it crashes; every second ride takes the continue
// offer once; the results are left by Restart, and every third ride by Home, through the menu's
// Play, Endless and Location screens into the next set-up of a fixed rotation (every location,
// time of day and road). Once the time is up, the soak ends at the results of the first ride
// again on the set-up the soak started with, so the first and the last ride compare like for
// like. Each ride records the engine's counts, the traffic pool and the memory at the same
// moment of the ride (a few seconds into riding).
// Each time the rider comes home to the menu, it first visits the menu's screens as a player
// would (app/SoakRiderMenuVisit.cpp): the garage, where it buys an upgrade step and a new paint for
// the selected bike, then the settings panel and the daily bonus panel, closing each; back on the
// home view it records the same figures, so the first and the last visit compare too.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/DevRide.h"
#include "core/StateProbe.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryUse.h"

class GameSession;

struct SoakSample {
    double rideSeconds = 0;  // GameManager.gamePlayTime when taken
    engine::EngineCensus census;
    size_t audioSources = 0, audioStreams = 0;
    long meshes = 0, textures = 0, pictures = 0;  // alive: engine meshes, textures, UI images
    long trafficPool = 0, trafficActive = 0;
    engine::MemoryUse memory;
};

struct SoakRide {
    int number = 0;  // from 1
    DevRide setup;
    std::string scene;
    double startedAt = 0;  // session seconds
    double endedAt = 0;
    int crashes = 0;
    int continues = 0;
    std::string ending;  // "restart", "home", "end of soak"; empty while riding
    std::optional<SoakSample> sample;
};

// One visit of the menu's screens between rides.
struct SoakVisit {
    int number = 0;     // from 1
    int afterRide = 0;  // the ride whose Home led here
    double startedAt = 0, endedAt = 0;
    std::string upgrade;  // the stat whose step was bought ("none left" when every one is full)
    long upgradePrice = 0, paintPrice = 0;  // the cash each purchase took
    SoakSample sample;                      // on the home view, once the last panel has closed
};

class SoakRider {
  public:
    // The first ride's set-up must be the one the session was started with (its --ride).
    SoakRider(GameSession& game, DevRide first, double gameSeconds);
    ~SoakRider();
    SoakRider(const SoakRider&) = delete;
    SoakRider& operator=(const SoakRider&) = delete;

    // Call from the frame's input step, before the input layer reads the frame's events.
    void OnFrame();
    bool finished() const { return finished_ || !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // The game's whole state (as `probe` prints it) at the moment of the failure.
    const ProbeLines& failureState() const { return failureState_; }
    const std::vector<SoakRide>& rides() const { return rides_; }
    const std::vector<SoakVisit>& visits() const { return visits_; }
    // Called once a ride has ended (its ending set), and once a menu visit has ended.
    std::function<void(const SoakRide&)> onRideEnded;
    std::function<void(const SoakVisit&)> onVisitEnded;

    // The set-up of the rotation's entry `index` (0 is the soak's first).
    static DevRide Rotation(const DevRide& first, int index);

  private:
    using Fields = std::map<std::string, std::string>;
    void Decide(const Fields& fields);
    void BeginRide(const Fields& fields, const std::string& scene);
    void Ride(const Fields& fields);
    void InMenu(const Fields& fields);
    bool Tap(const std::string& objectName);
    void EndRide(const char* ending);
    void Sample(const Fields& fields);
    SoakSample EngineSample() const;
    void Fail(const std::string& why);
    // The menu visit (SoakRiderMenuVisit.cpp): true while it runs and has the rider's attention.
    enum class VisitStep {
        OpenGarage,
        BuyUpgrade,
        OpenPaint,
        TryColour,
        BuyColour,
        ConfirmColour,
        LeaveGarage,
        OpenSettings,
        CloseSettings,
        OpenDailyBonus,
        CloseDailyBonus,
        Settle,
        Done
    };
    bool VisitMenu(const Fields& fields);
    bool VisitStepReached(const Fields& fields) const;
    void VisitStepAct(const Fields& fields);
    void TryUpgrade();
    void DragOnColourSpectrum();
    // Touches fed one a frame, from the next frame on (a tap's release, a drag's moves).
    struct PendingTouch {
        int finger;
        engine::Vec2 at;
        engine::TouchPhase phase;
    };

    GameSession& game_;
    DevRide first_;
    double gameSeconds_;
    std::vector<SoakRide> rides_;
    bool riding_ = false;   // a ride record is open
    bool leaving_ = false;  // Restart or Home tapped; waiting for the scene to go
    std::function<void(const std::string&)> earlierSceneHook_;
    int sceneStarts_ = 0;
    int leftAtSceneStart_ = 0;  // scene starts counted when Restart or Home was tapped
    DevRide nextSetup_;
    int rotationIndex_ = 0;
    double nextDecisionAt_ = 0;
    double lastProgressAt_ = 0;  // session seconds of the last tap or state change
    bool wasRunning_ = false;
    double runningSince_ = 0;  // ride seconds when the bike last got going
    double resultsSince_ = -1;
    bool throttleDown_ = false;
    int steering_ = 0;         // -1 left, 1 right, 0 straight
    int continuedBefore_ = 0;  // PlayerStats.lifetimeContinued when the ride began
    std::deque<PendingTouch> pendingTouches_;
    bool visitDue_ = false;
    bool visiting_ = false;
    VisitStep visitStep_ = VisitStep::Done;
    double visitStepSince_ = 0;
    double cashAtStep_ = 0;
    int colourTries_ = 0;
    std::vector<SoakVisit> visits_;
    bool finished_ = false;
    std::string failure_;
    ProbeLines failureState_;
};
