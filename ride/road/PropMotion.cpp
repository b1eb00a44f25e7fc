/*
 * Each component here does one small step per frame: it turns an object or advances a shader
 * value. A missing rotor, renderer or material is passed over without an error.
 */
#include "ride/road/PropMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void Rotate::Update() {
    engine::Transform& t = transform();
    t.SetRotation(engine::EulerToQuat({0, speed, 0}) * t.rotation());
}

void Rotate1::Start() { transform().Rotate(speed * engine::Random::Value()); }

void Rotate1::Update() { transform().Rotate(speed * engine::Time::deltaTime); }

void SetScrollSpeed::Update() {
    // The timer counts on even without a renderer; flipping the direction makes it run back from
    // the value it has reached.
    timer += engine::Time::deltaTime * speed * (flipDirection ? -1.0f : 1.0f);
    if (auto* r = gameObject().GetComponent<engine::MeshRenderer>())
        if (engine::Material* m = r->material()) m->SetFloat("_EnvTimer", timer);
}

void WindMillRotator::Update() {
    if (rotatorTrans) rotatorTrans->transform().Rotate({0, kDegreesPerSecond * engine::Time::deltaTime, 0});
}
