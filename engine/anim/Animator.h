// Small pose animation for rigs such as a rider's hands: named parameters (bool, float, trigger)
// blend poses of named child objects in and out over blend times. Depends on engine/core only.
//
// What a caller may rely on:
// - The controller (shared, e.g. by both hands) declares the parameters and the motions. Set or
//   Get of a name it lacks, or of another kind, logs once per animator and name, then does nothing
//   (Get gives false or 0).
// - A parameter may be named by its id, StringToHash(name): the same id on every animator.
// - Motions are additive offsets from the rest pose (each bone's local pose when the animator
//   binds, at its first update or a controller change). Each update, in scaled time (a paused
//   game freezes the pose), every bone takes rest + the sum of weight x offset of its motions.
//   * bool motion: the weight moves towards 1 while the parameter is true, towards 0 while false;
//   * float motion: the weight moves towards the value clamped to 0..1;
//   * trigger motion: SetTrigger raises the trigger; the next update consumes it and plays a
//     pulse: in over blendIn, held for hold seconds, out over blendOut. A trigger raised again
//     during a pulse restarts it from the weight it has reached.
//   The weight rises by 1/blendIn a second and falls by 1/blendOut (0: at once).
// - The animator updates after the game's own Update (a late execution order), so a parameter
//   set in Update shows in the same frame's pose.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bool: non-zero is true; unused for triggers
};

// An offset of one bone (a child object by name; empty: the animator's own object).
struct BoneOffset {
    std::string bone;
    Vec3 position{0, 0, 0};
    Vec3 eulerAngles{0, 0, 0};  // degrees, applied after the rest rotation
};

struct AnimatorMotion {
    std::string parameter;
    std::vector<BoneOffset> pose;  // the offsets at full weight
    float blendIn = 0.1f;          // seconds from weight 0 to 1
    float blendOut = 0.1f;         // seconds from weight 1 to 0
    float hold = 0;                // trigger motions: seconds held at full weight
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorMotion> motions;
};

class Animator : public Component {
  public:
    // Runs after the game's components in every pass.
    static constexpr int kExecutionOrder = 10000;
    Animator();

    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetBool(std::string_view name, bool value) { SetValue(StringToHash(name), Type::Bool, value, name); }
    void SetBool(int id, bool value) { SetValue(id, Type::Bool, value, {}); }
    bool GetBool(std::string_view name) const { return GetValue(StringToHash(name), Type::Bool, name) != 0; }
    bool GetBool(int id) const { return GetValue(id, Type::Bool, {}) != 0; }
    void SetFloat(std::string_view name, float value) {
        SetValue(StringToHash(name), Type::Float, value, name);
    }
    void SetFloat(int id, float value) { SetValue(id, Type::Float, value, {}); }
    float GetFloat(std::string_view name) const { return GetValue(StringToHash(name), Type::Float, name); }
    float GetFloat(int id) const { return GetValue(id, Type::Float, {}); }
    void SetTrigger(std::string_view name) { RaiseTrigger(StringToHash(name), true, name); }
    void SetTrigger(int id) { RaiseTrigger(id, true, {}); }
    void ResetTrigger(std::string_view name) { RaiseTrigger(StringToHash(name), false, name); }
    void ResetTrigger(int id) { RaiseTrigger(id, false, {}); }
    // Raised and not yet consumed by an update.
    bool GetTrigger(std::string_view name) const;
    // How many times SetTrigger raised it, for tests and probes.
    int TriggerCount(std::string_view name) const;

    // The current weight (0..1) of the first motion on the parameter; 0 when there is none.
    float MotionWeight(std::string_view parameter) const;

    void Update() override;

  private:
    using Type = AnimatorParameterType;
    struct ParameterState {
        int id;
        AnimatorParameterType type;
        float value;
        bool triggered = false;
        int triggerCount = 0;
    };
    static constexpr size_t kNoParameter = static_cast<size_t>(-1);
    struct MotionState {
        size_t parameter;  // index into params_, kNoParameter when the controller lacks it
        float weight = 0;
        float pulseAge = -1;  // trigger motions: seconds at full weight so far; <0: no pulse
        bool rising = false;  // trigger motions: still blending in
    };
    struct Bone {
        Handle<GameObject> object;  // a bone destroyed mid-ride is skipped, never touched
        Vec3 restPosition;
        Quat restRotation;
    };

    // The parameter, or nullptr after logging (once) that the controller lacks it.
    ParameterState* Find(int id, Type type, std::string_view name) const;
    void SetValue(int id, Type type, float value, std::string_view name);
    float GetValue(int id, Type type, std::string_view name) const;
    void RaiseTrigger(int id, bool raised, std::string_view name);
    void RestoreRest();
    void Bind();
    void Advance(MotionState& m, const AnimatorMotion& motion, float dt);
    void Pose();

    std::shared_ptr<const AnimatorController> controller_;
    mutable std::vector<ParameterState> params_;
    std::vector<MotionState> motions_;
    std::vector<Bone> bones_;
    std::vector<std::vector<int>> motionBones_;  // per motion, per offset: index into bones_ (-1: missing)
    bool bound_ = false;
    mutable std::set<std::string> reported_;
};

}  // namespace engine
