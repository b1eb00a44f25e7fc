// What turns with the handlebar: the bar itself (flat under a scooter's headset, riser, cruiser
// pull-back or clip-ons), grips, levers, bar mirrors, and the rider's gloved hands with their
// animators ("throttle" twists the right grip, "brake" pulls the right lever, "activateClutch"
// the left one) and jacket sleeves reaching back to the shoulders.
#include "assets/GloveMaterials.h"
#include "assets/models/BikePaint.h"
#include "assets/models/BikeParts.h"
#include "engine/anim/Animator.h"

namespace bike_parts {

namespace {
using engine::BevelBoxShape;
using engine::BoxShape;
using engine::MeshBuilder;
using engine::Place;

// Both hands' controllers declare all three parameters (the ride sets each by name on either
// hand); each moves only the bones of its own hand.
std::vector<engine::AnimatorParameter> HandParameters() {
    return {{"throttle", engine::AnimatorParameterType::Bool, 0},
            {"brake", engine::AnimatorParameterType::Trigger, 0},
            {"activateClutch", engine::AnimatorParameterType::Trigger, 0}};
}

// Built on the first call and then shared by every right hand. It is handed out as const because a
// change for one bike would show on all of them.
std::shared_ptr<const engine::AnimatorController> RightHandController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parameters = HandParameters();
        // "RightGlove" and "BrakeLever" are the names BuildHand gives the mesh objects, so a
        // rename must be made in both places. The twist is about x, the line of the bar; the lever
        // swings about y.
        c->motions.push_back({"throttle", {{"RightGlove", {0, 0, 0}, {-24, 0, 0}}}, 0.15f, 0.12f, 0});
        c->motions.push_back({"brake", {{"BrakeLever", {0, 0, 0}, {0, 16, 0}}}, 0.06f, 0.18f, 0.25f});
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> LeftHandController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parameters = HandParameters();
        // The angle has the opposite sign to the brake's because the left lever is a mirror image:
        // both tips then swing back towards the grip.
        c->motions.push_back(
            {"activateClutch", {{"ClutchLever", {0, 0, 0}, {0, -20, 0}}}, 0.05f, 0.12f, 0.08f});
        return c;
    }();
    return controller;
}

// The hand's place in the handlebar's frame, about the middle of the grip that AddBar draws. With
// a half width of 0.4 the grip runs from 0.275 to 0.4 and the hand sits at 0.34.
Vec3 GripCentre(const BikeFamilySpec& s, float side) {
    return {side * (s.gripHalfWidth - 0.06f), s.gripRise, -s.gripBack};
}

// Coordinates are relative to the steering head, with x to the side and negative z towards the
// rider. In each style the tubes end at gh - 0.1, which is 0.025 inside the grips added last, so
// the joint is hidden. Each case must also leave the builder on part 0, or the grips would be
// drawn in the bike's paint.
void AddBar(MeshBuilder& b, const BikeModel& model, const BikeFamilySpec& s) {
    const float gh = s.gripHalfWidth, rise = s.gripRise, back = s.gripBack;
    switch (s.bars) {
        case BikeBars::Flat: {
            // The headset in the bike's paint (part 1 of the bar's mesh).
            b.Part(1).Add(BevelBoxShape({0.46f, 0.11f, 0.2f}, 0.045f), Place({0, 0.04f, -0.01f}, {-8, 0, 0}),
                          kPaintShade);
            b.Part(0).Add(BoxShape({0.3f, 0.012f, 0.02f}), Place({0, 0.093f, -0.1f}, {-8, 0, 0}), model.trim);
            for (float side : {-1.0f, 1.0f}) {
                // The stub starts at 0.2, inside the headset's half width of 0.23, so no gap shows
                // between them.
                const Vec3 stub[] = {{side * 0.2f, rise, -back}, {side * (gh - 0.1f), rise, -back}};
                b.Add(Tube(stub, 0.013f), Place({}), kMetal);
            }
            break;
        }
        case BikeBars::Riser: {
            const Vec3 bar[] = {{-gh + 0.1f, rise, -back},   {-0.22f, rise, -back * 0.7f},
                                {-0.1f, 0.03f, -0.01f},      {0.1f, 0.03f, -0.01f},
                                {0.22f, rise, -back * 0.7f}, {gh - 0.1f, rise, -back}};
            b.Add(Tube(bar, 0.013f), Place({}), kBlack);
            b.Add(BevelBoxShape({0.1f, 0.04f, 0.06f}, 0.01f), Place({0, 0.02f, 0}), kMetal);
            break;
        }
        case BikeBars::PullBack: {
            // The last stretch on each side runs 0.1 back towards the rider. It runs outwards as
            // long as the grip half width is above 0.44, since the bend before it is fixed at
            // 0.34.
            const Vec3 bar[] = {{-gh + 0.1f, rise, -back},
                                {-0.34f, rise + 0.01f, -back + 0.1f},
                                {-0.2f, 0.08f, -0.03f},
                                {-0.06f, 0.045f, 0},
                                {0.06f, 0.045f, 0},
                                {0.2f, 0.08f, -0.03f},
                                {0.34f, rise + 0.01f, -back + 0.1f},
                                {gh - 0.1f, rise, -back}};
            b.Add(Tube(bar, 0.016f), Place({}), kChrome);
            for (float side : {-1.0f, 1.0f}) {
                // The top of each riser is the same point as the bar's own at x = 0.06, so the two
                // tubes meet.
                const Vec3 riser[] = {{side * 0.05f, -0.03f, 0.01f}, {side * 0.06f, 0.045f, 0}};
                b.Add(Tube(riser, 0.02f), Place({}), kChrome);
            }
            break;
        }
        case BikeBars::ClipOn: {
            b.Add(BevelBoxShape({0.3f, 0.03f, 0.14f}, 0.01f), Place({0, 0, 0.02f}), kDarkMetal);
            for (float side : {-1.0f, 1.0f}) {
                // There is no bar across the middle: each tube starts at 0.1, inside the plate,
                // whose half width is 0.15.
                const Vec3 clip[] = {{side * 0.1f, -0.01f, 0}, {side * (gh - 0.1f), rise, -back}};
                b.Add(Tube(clip, 0.014f), Place({}), kBlack);
                // The quarter turn about x makes the disc face up instead of towards the rider.
                b.Add(DiscFacingBack(0.03f, 0.02f, 10), Place({side * 0.09f, 0.025f, 0.02f}, {90, 0, 0}),
                      model.trim);
            }
            break;
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 grip[] = {{side * (gh - 0.125f), rise, -back}, {side * gh, rise, -back}};
        b.Add(Tube(grip, 0.019f, 8), Place({}), kBlack);
    }
}

// The mirrors hang from the bar object, so they turn with it, unlike fairing mirrors, which are
// fixed to the bike's root.
void AddBarMirrors(engine::GameObject& bar, const BikeFamilySpec& s, MotorMover& cockpit) {
    MeshBuilder b;
    const bool round = s.family == BikeFamily::Cruiser;
    for (float side : {-1.0f, 1.0f}) {
        // The stem's foot is 0.16 in from the bar's end, clear of the grip, which takes up the
        // outer 0.125.
        const Vec3 from{side * (s.gripHalfWidth - 0.16f), s.gripRise + 0.01f, -s.gripBack + 0.01f};
        const Vec3 top = from + Vec3{side * 0.1f, round ? 0.26f : 0.2f, 0.04f};
        const Vec3 stem[] = {from, top};
        b.Add(Tube(stem, 0.008f), Place({}), round ? kChrome : kBlack);
        const Vec3 euler{0, side * 10, 0};
        if (round) {
            b.Add(DiscFacingBack(0.065f, 0.03f, 14), Place(top + Vec3{0, 0.05f, 0.015f}, euler), kChrome);
            b.Part(1).Add(DiscFacingBack(0.056f, 0.004f, 14), Place(top + Vec3{0, 0.05f, -0.016f}, euler));
        } else {
            b.Add(BevelBoxShape({0.14f, 0.075f, 0.04f}, 0.016f), Place(top + Vec3{0, 0.03f, 0.01f}, euler),
                  Shade(kBlack, kDarkMetal));
            // The housing's back face lies at z = 0.01 - 0.02 = -0.01; glass centred at -0.011
            // stands just proud of it instead of being buried.
            b.Part(1).Add(BoxShape({0.12f, 0.058f, 0.004f}), Place(top + Vec3{0, 0.03f, -0.011f}, euler));
        }
        // Without this reset the second side's stem and housing would be drawn as mirror glass.
        b.Part(0);
    }
    const auto& m = Materials();
    engine::GameObject* mirrors = AddMesh(bar, "Mirrors", {}, {}, b, {m.paint, m.mirror});
    // The swap replaces oldMaterial where the renderer draws it, so it must name the same mirror
    // material the mesh was given above.
    cockpit.materialsToBeChangedOnlyAtNight.push_back({mirrors, m.mirror, m.mirrorNight});
}

// The glove around its grip, in the hand's frame (the grip's centre, the bar along x): the back
// of the hand and fingers in the glove's colour, knuckle guard and cuff in its trim.
MeshBuilder GloveMesh(float side) {
    // Each piece has one constant UV, so the same mesh suits any glove: changing the material
    // recolours it. The shade is neutral grey to white and adds no hue of its own.
    MeshBuilder b;
    const Vec2 main = GloveUv(GlovePiece::Main), trim = GloveUv(GlovePiece::Trim);
    const engine::Shade shade{Color{0.72f, 0.72f, 0.72f, 1}, Color::White()};
    b.Add(WithUv(BevelBoxShape({0.1f, 0.075f, 0.1f}, 0.025f), main), Place({0, 0.026f, -0.02f}), shade);
    b.Add(WithUv(BevelBoxShape({0.095f, 0.05f, 0.04f}, 0.016f), main),
          Place({0, -0.012f, 0.034f}, {20, 0, 0}), shade);
    b.Add(WithUv(BevelBoxShape({0.085f, 0.022f, 0.05f}, 0.008f), trim), Place({0, 0.066f, 0.0f}, {16, 0, 0}),
          shade);
    // The one piece that differs between hands: -side puts it on the inner edge, towards the
    // middle of the bike, and mirrors its angle.
    b.Add(WithUv(BevelBoxShape({0.028f, 0.026f, 0.065f}, 0.01f), main),
          Place({-side * 0.052f, 0.012f, 0.0f}, {0, -side * 20, 0}), shade);
    b.Add(WithUv(BevelBoxShape({0.09f, 0.08f, 0.06f}, 0.022f), trim), Place({0, 0.025f, -0.1f}, {-10, 0, 0}),
          shade);
    return b;
}

engine::GameObject* BuildHand(engine::GameObject& bar, const BikeFamilySpec& s, float side) {
    const bool left = side < 0;
    const auto& m = Materials();
    engine::GameObject* hand = bar.AddChild(left ? "LeftHand" : "RightHand");
    const Vec3 grip = GripCentre(s, side);
    // With the hand's origin on the grip and the glove at that origin, the throttle's turn about x
    // rolls the glove around the bar.
    hand->transform().localPosition = grip;

    AddMesh(*hand, left ? "LeftGlove" : "RightGlove", {}, {}, GloveMesh(side), {m.glove});

    // The lever pivots on its perch inside the grip and reaches out in front of the fingers.
    MeshBuilder lever;
    // The mesh is modelled around its pivot at the origin, with the blade reaching from 0.01 to
    // 0.15 to the side, so rotating the object swings the lever about its perch.
    lever.Add(BevelBoxShape({0.035f, 0.03f, 0.035f}, 0.008f), Place({}), kDarkMetal);
    lever.Add(BevelBoxShape({0.14f, 0.01f, 0.014f}, 0.004f), Place({side * 0.08f, 0, 0.012f}), kDarkMetal);
    AddMesh(*hand, left ? "ClutchLever" : "BrakeLever", {-side * 0.075f, 0.004f, 0.05f}, {}, lever,
            {m.paint});

    // The sleeve from the cuff back to the shoulder, below and beside the eye.
    const Vec3 handInBike = Vec3{0, s.headHeight, s.headZ} + grip;
    // The shoulder is given in the bike's frame; subtracting handInBike brings it into the hand's.
    // A plain subtraction is enough because bar and hand are built without rotation.
    const Vec3 shoulder{side * 0.3f, s.eyeHeight - 0.48f, s.eyeZ - 0.12f};
    const Vec3 cuff{side * 0.01f, 0.02f, -0.13f};
    // The middle point is the average of the two ends, so the sleeve is straight. It starts at z =
    // -0.13, the back edge of the glove's cuff.
    const Vec3 sleevePath[] = {cuff, (shoulder - handInBike + cuff) * 0.5f, shoulder - handInBike};
    MeshBuilder sleeve;
    sleeve.Add(Tube(sleevePath, 0.04f, 8), Place({}), {ScaleRgb(kJacket, 0.6f), kJacket});
    // A child of the hand and not of the glove, so twisting the throttle leaves the sleeve still.
    AddMesh(*hand, left ? "LeftSleeve" : "RightSleeve", {}, {}, sleeve, {m.paint});

    // The animator sits on the hand, the parent of the glove and lever that its motions name.
    auto* animator = hand->AddComponent<engine::Animator>();
    animator->SetController(left ? LeftHandController() : RightHandController());
    return hand;
}
}  // namespace

engine::GameObject* BuildControls(engine::GameObject& root, const BikeModel& model,
                                  const BikeFamilySpec& spec, MotorMover& cockpit) {
    engine::GameObject* bar = root.AddChild("Handlebar");
    // Placing the origin at the steering head makes it the pivot: rotating this object turns bar,
    // mirrors and hands together.
    bar->transform().localPosition = {0, spec.headHeight, spec.headZ};
    MeshBuilder b;
    AddBar(b, model, spec);
    const auto& m = Materials();
    // The order matches the part numbers in AddBar: 0 is the shared paint, 1 the bike's own
    // colour, which the flat bar's headset uses.
    AddMesh(*bar, "Bars", {}, {}, b, {m.paint, BikePaintMaterial(model)});
    // Must stay the opposite of the faired test in BuildBody, which adds the fairing mirrors;
    // otherwise a bike would have two pairs or none.
    if (spec.front != BikeFront::Fairing && spec.front != BikeFront::FullFairing)
        AddBarMirrors(*bar, spec, cockpit);

    engine::GameObject* left = BuildHand(*bar, spec, -1);
    engine::GameObject* right = BuildHand(*bar, spec, 1);
    cockpit.leftHandAnimator = left->GetComponent<engine::Animator>();
    cockpit.rightHandAnimator = right->GetComponent<engine::Animator>();
    // The glove objects are recorded, not the hands, because the chosen glove's material is put on
    // them.
    cockpit.leftHandMesh = left->FindInChildren("LeftGlove");
    cockpit.rightHandMesh = right->FindInChildren("RightGlove");
    return bar;
}

}  // namespace bike_parts
