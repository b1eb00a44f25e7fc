/*
 * Drives the game from its probed state: OnFrame feeds at most one queued touch a frame and, at
 * spaced moments, hands a fresh map of probe fields to Decide, which goes by scene name to Ride or
 * InMenu. Each decision taps at most one widget and then waits for the game to show the result, so
 * a step that did not take is simply tried again. BeginRide and EndRide open and close the record
 * at the back of rides_, and nextSetup_ carries the wanted set-up from the results through the
 * menu to the next ride.
 */
#include "app/SoakRider.h"

#include <cmath>

#include "app/GameSession.h"
#include "app/SoakFields.h"
#include "app/WidgetLocator.h"
#include "assets/ui/CrashPictures.h"
#include "core/GameEnum.h"
#include "core/StateProbe.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

using soak::IsTrue;
using soak::Number;
using soak::Text;

namespace {
constexpr double kDecisionSeconds = 0.25;    // how often the rider looks at the game
constexpr double kAfterTapSeconds = 0.7;     // a tap's screen change settles first
constexpr double kSampleAfterSeconds = 8;    // of riding, when the ride's figures are taken
constexpr double kResultsLingerSeconds = 3;  // the results are read before leaving them
constexpr double kSteerAfterSeconds = 40;    // a ride still going then changes lanes now and then
constexpr double kSteerEverySeconds = 12;
constexpr double kStallSeconds = 60;         // nothing moving this long outside a ride fails
constexpr double kLongestRideSeconds = 400;  // riding this long without a crash fails
constexpr int kTapFinger = 0;

// The same spelling is compared with probe values and put after "btn" to find a widget, so enum
// names, probe output and button names must agree.
template <class E>
std::string Name(E value) {
    return std::string(EnumName(value));
}

bool SameSetup(const DevRide& a, const DevRide& b) {
    return a.mode == b.mode && a.road == b.road && a.location == b.location && a.time == b.time;
}
}  // namespace

SoakRider::SoakRider(GameSession& game, DevRide first, double gameSeconds)
    : game_(game), first_(first), gameSeconds_(gameSeconds), nextSetup_(first) {
    // Restart loads the ride's scene again under the same name: scene starts are counted.
    earlierSceneHook_ = game_.engine().onSceneStarted;
    game_.engine().onSceneStarted = [this](const std::string& name) {
        sceneStarts_ += 1;
        if (earlierSceneHook_) earlierSceneHook_(name);
    };
    // A crash's pictures are painted at its first showing and then kept for the whole run; paint
    // them all now, so a later ride's first crash does not read as pictures piling up.
    for (int i = 0; i < crash_pictures::kBloodVariants; ++i) crash_pictures::BloodSplatter(i);
    for (int i = 0; i < crash_pictures::kGlassVariants; ++i) crash_pictures::GlassBreak(i);
}

// The installed hook captures this, so the earlier one is put back before the rider goes.
SoakRider::~SoakRider() { game_.engine().onSceneStarted = earlierSceneHook_; }

DevRide SoakRider::Rotation(const DevRide& first, int index) {
    // 4 locations and 3 times of day: twelve entries meet every pair once; the road flips too.
    DevRide ride = first;
    const int k = index % 12;
    ride.location = static_cast<Location>((static_cast<int>(first.location) + k) % 4);
    ride.time = static_cast<TimeOfDay>((static_cast<int>(first.time) + k) % 3);
    // The k / 4 term shifts the road after every four entries. Without it road and location would
    // flip in step, and a location would keep one road: counting from zeros, entries 0 and 4 share
    // location 0 but get roads 0 and 1.
    ride.road = static_cast<DifficultyMode>((static_cast<int>(first.road) + k + k / 4) % 2);
    return ride;
}

// Only the first failure is kept, with the state probed at that moment. A failure makes finished()
// true, which stops further decisions.
void SoakRider::Fail(const std::string& why) {
    if (!failure_.empty()) return;
    failure_ = why;
    for (auto& [name, value] : ProbeGameState(game_.sceneName())) failureState_.emplace_back(name, value);
}

void SoakRider::OnFrame() {
    // Fed before the finished check, so a finger still down when the soak ends is lifted all the
    // same.
    if (!pendingTouches_.empty()) {
        const PendingTouch touch = pendingTouches_.front();
        pendingTouches_.pop_front();
        engine::Input::FeedTouch(touch.finger, touch.at, touch.phase);
    }
    if (finished()) return;
    const double now = engine::Time::unscaledTime;
    if (now < nextDecisionAt_) return;
    // Set before Decide, because a tap made in there moves it further on, from 0.25 s to 0.7 s.
    nextDecisionAt_ = now + kDecisionSeconds;
    Fields fields;
    for (auto& [name, value] : ProbeGameState(game_.sceneName())) fields[name] = std::move(value);
    Decide(fields);
}

// Presses now and queues the release for a later frame. It returns false and changes nothing when
// the object is absent, its button is disabled or it has no centre; the stall clock then keeps
// running while the caller tries again.
bool SoakRider::Tap(const std::string& objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    if (!object) return false;
    if (auto* button = object->GetComponent<engine::Button>(); button && !button->isEnabled()) return false;
    auto at = WidgetCenter(*object);
    if (!at) return false;
    pendingTouches_.push_back({kTapFinger, *at, engine::TouchPhase::Ended});
    engine::Input::FeedTouch(kTapFinger, *at, engine::TouchPhase::Began);
    nextDecisionAt_ = engine::Time::unscaledTime + kAfterTapSeconds;
    lastProgressAt_ = engine::Time::unscaledTime;
    return true;
}

void SoakRider::Decide(const Fields& fields) {
    const double now = engine::Time::unscaledTime;
    const std::string scene = Text(fields, "scene");
    if (leaving_) {
        // Until a new scene starts, the old results are still showing. Reading them would open a
        // second record for a ride that has already ended.
        if (sceneStarts_ == leftAtSceneStart_) {
            if (now - lastProgressAt_ > kStallSeconds)
                Fail("the ride scene " + scene + " did not go after its results were left");
            return;
        }
        leaving_ = false;
        lastProgressAt_ = now;
    }
    if (scene.rfind("game", 0) == 0) {
        if (!riding_) BeginRide(fields, scene);
        Ride(fields);
    } else if (scene == "menuScene") {
        InMenu(fields);
    }
    if (!finished() && now - lastProgressAt_ > kStallSeconds)
        Fail("nothing moved for " + std::to_string(static_cast<int>(kStallSeconds)) + " s in " + scene +
             (scene == "menuScene" ? " (menu mode " + Text(fields, "MenuManager.menuMode") + ")" : ""));
}

void SoakRider::BeginRide(const Fields& fields, const std::string& scene) {
    SoakRide ride;
    ride.number = static_cast<int>(rides_.size()) + 1;
    ride.setup = nextSetup_;
    ride.scene = scene;
    ride.startedAt = engine::Time::unscaledTime;
    rides_.push_back(ride);
    riding_ = true;
    wasRunning_ = false;
    resultsSince_ = -1;
    // The counter runs over the whole profile, so a ride's own continues are the difference from
    // this value.
    continuedBefore_ = static_cast<int>(Number(fields, "PlayerStats.lifetimeContinued"));
    lastProgressAt_ = ride.startedAt;
    if (Text(fields, "GameStateManager.gameMode") != Name(ride.setup.mode) ||
        Text(fields, "GameStateManager.difficultyMode") != Name(ride.setup.road) ||
        Text(fields, "GameStateManager.location") != Name(ride.setup.location) ||
        Text(fields, "GameStateManager.timeOfDay") != Name(ride.setup.time))
        Fail("ride " + std::to_string(ride.number) + " started on " + scene +
             ", not on the set-up the menu was given");
}

void SoakRider::Ride(const Fields& fields) {
    using engine::Input;
    const double now = engine::Time::unscaledTime;
    SoakRide& ride = rides_.back();
    const double rideSeconds = Number(fields, "GameManager.gamePlayTime");
    const bool running = Text(fields, "GameStateManager.gameState") == "Running" &&
                         !IsTrue(fields, "GameManager.isOnFirstCountdown");
    ride.continues = static_cast<int>(Number(fields, "PlayerStats.lifetimeContinued")) - continuedBefore_;
    if (running) {
        lastProgressAt_ = now;
        // Taken anew each time the bike gets going, so the limits for sampling, steering and the
        // longest ride count from there: going again at ride second 90, it first steers after 130.
        if (!wasRunning_) runningSince_ = rideSeconds;
        wasRunning_ = true;
        if (!throttleDown_) Input::FeedKey("up", true);
        throttleDown_ = true;
        const double riddenFor = rideSeconds - runningSince_;
        if (!ride.sample && riddenFor >= kSampleAfterSeconds) Sample(fields);
        if (riddenFor > kLongestRideSeconds)
            Fail("ride " + std::to_string(ride.number) + " ran " +
                 std::to_string(static_cast<int>(riddenFor)) + " s without a crash");
        // A rider who has not met traffic yet changes lanes now and then, left and right in
        // turn, so the bike stays among the traffic rather than against the road's edge.
        const double steerPhase = riddenFor - kSteerAfterSeconds;
        // Steers for the first second of every twelve, the turn's number giving the side: at 40.5
        // s ridden the phase is 0.5, turn 0, left; at 52.5 s it is 12.5, turn 1, right; at 45 s it
        // goes straight.
        const int steer = steerPhase > 0 && std::fmod(steerPhase, kSteerEverySeconds) < 1.0
                              ? (static_cast<int>(steerPhase / kSteerEverySeconds) % 2 == 0 ? -1 : 1)
                              : 0;
        if (steer != steering_) Input::FeedAcceleration({0.6f * static_cast<float>(steer), 0, -1});
        steering_ = steer;
        return;
    }
    // wasRunning_ is cleared just below, so later looks at the same finished state do not count
    // the crash again.
    if (wasRunning_ && Text(fields, "GameStateManager.gameState") == "Finished") ride.crashes += 1;
    wasRunning_ = false;
    // Throttle and tilt are let go whenever the bike is not running; clearing both flags makes a
    // continued ride feed them afresh.
    if (throttleDown_) Input::FeedKey("up", false);
    throttleDown_ = false;
    if (steering_ != 0) Input::FeedAcceleration({0, 0, -1});
    steering_ = 0;

    // Reward panels first: they stand over the results.
    if (IsTrue(fields, "InGameHUDManager.isPanelLevelRewardActive") && Tap("btnLevelRewardOk")) return;
    // A tap that fails falls through to the next panel instead of ending the look.
    if (IsTrue(fields, "InGameHUDManager.isPanelFeatureUnlockActive") && Tap("btnFeatureUnlockOk")) return;
    if (IsTrue(fields, "InGameHUDManager.isPanelMissionRewardActive") && Tap("btnMissionRewardOk")) return;
    if (IsTrue(fields, "InGameHUDManager.isPanelContinueActive")) {
        // Ride 2 takes its first offer and declines the next, since continues is then 1; ride 3
        // declines at once.
        const bool takeIt = ride.number % 2 == 0 && ride.continues == 0;
        Tap(takeIt ? "btnContinueYes" : "btnContinueNo");
        return;
    }
    if (!IsTrue(fields, "InGameHUDManager.isPanelGameOverActive")) return;
    // Negative means the results have not been seen yet in this ride; BeginRide sets it back.
    if (resultsSince_ < 0) resultsSince_ = now;
    if (now - resultsSince_ < kResultsLingerSeconds) return;
    const bool timeUp = now >= gameSeconds_;
    // The first ride cannot also be the last, so a soak whose time runs out in ride 1 restarts and
    // ends at ride 2. If it runs out in ride 7 on another set-up, rides 7 and 8 restart, ride 9
    // goes home with first_ as the next set-up, and ride 10 ends the soak.
    if (timeUp && SameSetup(ride.setup, first_) && ride.number > 1) {
        EndRide("end of soak");
        finished_ = true;
        return;
    }
    const bool home = ride.number % 3 == 0;
    // Nothing below happens unless the tap was made, so a failed one cannot advance the rotation
    // or close the record.
    if (!Tap(home ? "btnGameOverHome" : "btnGameOverRestart")) return;
    if (home) nextSetup_ = timeUp ? first_ : Rotation(first_, ++rotationIndex_);
    visitDue_ = home;
    leaving_ = true;
    leftAtSceneStart_ = sceneStarts_;
    EndRide(home ? "home" : "restart");
}

void SoakRider::EndRide(const char* ending) {
    SoakRide& ride = rides_.back();
    ride.ending = ending;
    ride.endedAt = engine::Time::unscaledTime;
    riding_ = false;
    // The callback gets the record inside rides_; the reference holds only until the next ride is
    // added.
    if (onRideEnded) onRideEnded(ride);
}

// Leaves the ride time and traffic figures at zero; Sample fills those from the probe fields.
SoakSample SoakRider::EngineSample() const {
    SoakSample sample;
    sample.census = game_.engine().Census();
    sample.audioSources = engine::Audio().SourceCount();
    sample.audioStreams = engine::Audio().StreamCount();
    sample.meshes = engine::Mesh::LiveCount();
    sample.textures = engine::Texture::LiveCount();
    sample.pictures = engine::UiImage::LiveCount();
    sample.memory = engine::ReadMemoryUse();
    return sample;
}

void SoakRider::Sample(const Fields& fields) {
    SoakSample sample = EngineSample();
    sample.rideSeconds = Number(fields, "GameManager.gamePlayTime");
    sample.trafficPool = static_cast<long>(Number(fields, "TrafficManager.poolSize"));
    sample.trafficActive = static_cast<long>(Number(fields, "TrafficManager.activeInPool"));
    rides_.back().sample = sample;
}

void SoakRider::InMenu(const Fields& fields) {
    if (IsTrue(fields, "MenuManager.isOnStartingScreen")) {
        Tap("btnTouchToStart");
        return;
    }
    const std::string mode = Text(fields, "MenuManager.menuMode");
    const DevRide& want = nextSetup_;
    // Home sets visitDue_ and opening the visit clears it, so each return gets one visit, and the
    // menu passed through before the first ride gets none.
    if (mode == "Garage" && visitDue_ && !visiting_) {
        visitDue_ = false;
        visiting_ = true;
        visitStep_ = VisitStep::OpenGarage;
        visitStepSince_ = engine::Time::unscaledTime;
        cashAtStep_ = Number(fields, "PlayerStats.totalCash");
        SoakVisit visit;
        visit.number = static_cast<int>(visits_.size()) + 1;
        visit.afterRide = static_cast<int>(rides_.size());
        visit.startedAt = visitStepSince_;
        visits_.push_back(visit);
    }
    // While the visit has the rider's attention, the buttons towards the next ride are left alone.
    if (VisitMenu(fields)) return;
    if (mode == "Garage") {
        Tap("btnPlay");
    } else if (mode == "GameMode") {
        // One difference is put right per look, and Play is tapped only once the probes show the
        // wanted values: with both mode and road wrong, that takes three taps.
        if (Text(fields, "GameStateManager.gameMode") != Name(want.mode))
            Tap("btn" + Name(want.mode));
        else if (Text(fields, "GameStateManager.difficultyMode") != Name(want.road))
            Tap("btn" + Name(want.road));
        else
            Tap("btnPlay");
    } else if (mode == "Location") {
        if (Text(fields, "GameStateManager.location") != Name(want.location))
            Tap("btn" + Name(want.location));
        else if (Text(fields, "GameStateManager.timeOfDay") != Name(want.time))
            Tap("btn" + Name(want.time));
        else
            Tap("btnPlay");
    } else {
        // Fails at once, with the screen's name, rather than waiting for the stall limit.
        Fail("the menu is on its " + mode + " screen, which the soak does not ride from");
    }
}
