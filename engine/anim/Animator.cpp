/*
 * Turns parameter values into motion weights, and weights into bone poses. The setters only write
 * to params_; no bone moves until Update, which binds the bones if needed, advances the weight of
 * each motion from its parameter, lowers the triggers and rebuilds the pose. controller_->motions,
 * motions_ and, once bound, motionBones_ are matched by index, so their order and length must stay
 * the same. SetController drops the previous parameters, weights and bones and leaves binding to
 * the next Update.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
const char* KindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Moves weight towards target at 1/seconds per second (at once for 0 seconds).
float Approach(float weight, float target, float seconds, float dt) {
    if (seconds <= 0) return target;
    const float step = dt / seconds;
    // The min and max stop a long frame from overshooting: weight 0.9, target 1, dt 0.05 and
    // seconds 0.1 would reach 1.4, and give 1.
    return weight < target ? std::min(target, weight + step) : std::max(target, weight - step);
}
}  // namespace

Animator::Animator() { SetExecutionOrder(kExecutionOrder); }

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and machines.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before bones_ is cleared, since the rest poses are kept there; the next Bind would
    // otherwise record bones still offset by the old motions as being at rest.
    RestoreRest();
    controller_ = std::move(controller);
    params_.clear();
    motions_.clear();
    bones_.clear();
    motionBones_.clear();
    bound_ = false;
    if (!controller_) return;
    for (const auto& p : controller_->parameters)
        params_.push_back({StringToHash(p.name), p.type, p.defaultValue});
    for (const auto& m : controller_->motions) {
        const int id = StringToHash(m.parameter);
        // Matches by id alone; Advance then follows the kind the parameter was declared with. Of
        // two parameters with one name, the first is taken.
        auto it = std::find_if(params_.begin(), params_.end(), [&](auto& p) { return p.id == id; });
        if (it == params_.end()) {
            // Kept in place, so motions_ stays parallel to the controller's list; it never moves.
            Log::Write("Animator on " + gameObject().name + ": a motion names no parameter '" + m.parameter +
                       "'");
            motions_.push_back({kNoParameter});
            continue;
        }
        motions_.push_back({static_cast<size_t>(it - params_.begin())});
    }
}

Animator::ParameterState* Animator::Find(int id, Type type, std::string_view name) const {
    for (auto& p : params_)
        if (p.id == id && p.type == type) return &p;
    std::string label = name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
    // The insert succeeds only for a new key. The key includes the kind, so a bool and a float
    // lookup of one missing name log separately, and a change of controller does not clear the
    // record.
    if (reported_.insert(std::string(KindName(type)) + label).second)
        Log::Write("Animator on " + gameObject().name + ": no " + KindName(type) + " parameter " + label);
    return nullptr;
}

void Animator::SetValue(int id, Type type, float value, std::string_view name) {
    if (ParameterState* p = Find(id, type, name)) p->value = value;
}

float Animator::GetValue(int id, Type type, std::string_view name) const {
    const ParameterState* p = Find(id, type, name);
    return p ? p->value : 0;
}

void Animator::RaiseTrigger(int id, bool raised, std::string_view name) {
    ParameterState* p = Find(id, Type::Trigger, name);
    if (!p) return;
    // Lowering a trigger cancels only a raise not yet consumed; a pulse already running goes on.
    // Two raises before one update count twice but start one pulse.
    p->triggered = raised;
    if (raised) ++p->triggerCount;
}

bool Animator::GetTrigger(std::string_view name) const {
    const ParameterState* p = Find(StringToHash(name), Type::Trigger, name);
    return p && p->triggered;
}

int Animator::TriggerCount(std::string_view name) const {
    const ParameterState* p = Find(StringToHash(name), Type::Trigger, name);
    return p ? p->triggerCount : 0;
}

float Animator::MotionWeight(std::string_view parameter) const {
    if (!controller_) return 0;
    const int id = StringToHash(parameter);
    for (const auto& m : motions_)
        if (m.parameter != kNoParameter && params_[m.parameter].id == id) return m.weight;
    return 0;
}

void Animator::Bind() {
    bound_ = true;
    for (const auto& motion : controller_->motions) {
        std::vector<int> indexes;
        for (const auto& offset : motion.pose) {
            GameObject* o = offset.bone.empty() ? &gameObject() : gameObject().FindInChildren(offset.bone);
            if (!o) {
                Log::Write("Animator on " + gameObject().name + ": no bone '" + offset.bone + "'");
                // The -1 keeps indexes in step with motion.pose, because Pose reads both with the
                // same k.
                indexes.push_back(-1);
                continue;
            }
            auto it =
                std::find_if(bones_.begin(), bones_.end(), [&](auto& b) { return b.object.Get() == o; });
            // A bone used by several offsets gets a single entry, so its motions share one rest
            // pose.
            if (it == bones_.end()) {
                bones_.push_back(
                    {Handle<GameObject>(o), o->transform().localPosition, o->transform().localRotation});
                it = bones_.end() - 1;
            }
            indexes.push_back(static_cast<int>(it - bones_.begin()));
        }
        motionBones_.push_back(std::move(indexes));
    }
}

void Animator::RestoreRest() {
    for (const auto& b : bones_) {
        if (GameObject* o = b.object.Get()) {
            o->transform().localPosition = b.restPosition;
            o->transform().localRotation = b.restRotation;
        }
    }
}

void Animator::Advance(MotionState& m, const AnimatorMotion& motion, float dt) {
    if (m.parameter == kNoParameter) return;
    ParameterState& p = params_[m.parameter];
    switch (p.type) {
        case Type::Bool:
            m.weight = Approach(m.weight, p.value != 0 ? 1.0f : 0.0f,
                                p.value != 0 ? motion.blendIn : motion.blendOut, dt);
            break;
        case Type::Float: {
            const float target = std::clamp(p.value, 0.0f, 1.0f);
            // The direction picks the blend time: from weight 0.2, a value of 0.8 uses blendIn and
            // a value of 0.1 uses blendOut.
            m.weight = Approach(m.weight, target, target > m.weight ? motion.blendIn : motion.blendOut, dt);
            break;
        }
        case Type::Trigger:
            if (p.triggered) {  // consumed below, once every motion on it has seen it
                m.rising = true;
                m.pulseAge = 0;
            }
            if (m.pulseAge < 0) break;
            // One phase runs per update. With dt 0.25 and blendIn, hold and blendOut all 0.5, the
            // weights after successive updates are 0.5, 1, 1, 1, 0.5, 0, and the last one ends the
            // pulse.
            if (m.rising) {
                m.weight = Approach(m.weight, 1, motion.blendIn, dt);
                if (m.weight >= 1) m.rising = false;
            } else if (m.pulseAge < motion.hold) {
                m.pulseAge += dt;
            } else {
                m.weight = Approach(m.weight, 0, motion.blendOut, dt);
                if (m.weight <= 0) m.pulseAge = -1;
            }
            break;
    }
}

void Animator::Pose() {
    // Offsets are added to the current transform below, so without this they would pile up from
    // frame to frame.
    RestoreRest();
    for (size_t i = 0; i < motions_.size(); ++i) {
        const float w = motions_[i].weight;
        if (w <= 0) continue;
        const AnimatorMotion& motion = controller_->motions[i];
        for (size_t k = 0; k < motion.pose.size(); ++k) {
            const int bi = motionBones_[i][k];
            GameObject* o = bi < 0 ? nullptr : bones_[bi].object.Get();
            if (!o) continue;
            Transform& t = o->transform();
            t.localPosition += motion.pose[k].position * w;
            // The angles are scaled before conversion, so weight 0.5 of 90 degrees turns 45.
            // Rotations do not commute, so the order of motions matters where several turn one
            // bone.
            t.localRotation = t.localRotation * EulerToQuat(motion.pose[k].eulerAngles * w);
        }
    }
}

void Animator::Update() {
    if (!controller_) return;
    // Has to run before Pose, which indexes motionBones_.
    if (!bound_) Bind();
    const float dt = Time::deltaTime;
    for (size_t i = 0; i < motions_.size(); ++i) Advance(motions_[i], controller_->motions[i], dt);
    // Done after the loop and for each trigger, including those no motion uses, so a raise lasts
    // for one update at most.
    for (auto& p : params_)
        if (p.type == Type::Trigger) p.triggered = false;
    Pose();
}

}  // namespace engine
