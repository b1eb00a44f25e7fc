// What a garage bike's rider meets: the seat, the handlebar of the family (a scooter's stubs out
// of its headset, risers, a cruiser's pull-backs, clip-ons) with grips and levers, the mirrors
// above the bar ends or on the fairing, the lamps (emissive: head, tail and indicators) and the
// number plate.
#include <cmath>

#include "assets/models/BikeExteriorParts.h"

namespace bike_exterior {

namespace {
using namespace exterior_kit;
using engine::BevelBoxShape;
using F = BikeFamily;

const Color kAmber{0.95f, 0.55f, 0.1f, 1};

// The stem is bent, not straight: its middle point sits 55% of the way to the head and 3 cm
// higher. Housing and glass share one yaw, mirrored by side. The glass is moved 21 mm towards the
// rear because half the housing's 40 mm depth is 20 mm; any less and the housing would swallow it.
// The part chosen on the builder stays in force for later Add calls, so the function goes back to
// kPlain before returning.
void AddMirror(MeshBuilder& b, Vec3 root, Vec3 head, float side) {
    const Vec3 stem[] = {root, root + (head - root) * 0.55f + Vec3(0, 0.03f, 0), head};
    b.Part(kPlain).Add(Pipe(stem, 0.007f, 6), Place({}), kBlack);
    b.Add(BevelBoxShape({0.13f, 0.075f, 0.04f}, 0.016f), Place(head, {0, side * 14, 0}), kBlack);
    b.Part(kChrome).Add(BevelBoxShape({0.115f, 0.06f, 0.004f}, 0.002f),
                        Place(head + Vec3(0, 0, -0.021f), {0, side * 14, 0}));
    b.Part(kPlain);
}

// A round lamp facing forward at p: its bowl and its glowing lens.
void AddRoundLamp(MeshBuilder& b, Vec3 p, float r, Color bowl) {
    // Each pair is a radius and a position along the lathe's axis. The 90 degree turn about x lays
    // that axis along z, so the closed back of the bowl ends up 13 cm behind p and its open rim at
    // p itself. With r = 0.11 the radius grows from 0 to 0.0825, then to the full 0.11.
    const Vec2 profile[] = {{0, -0.13f}, {r * 0.75f, -0.11f}, {r, -0.03f}, {r, 0}};
    b.Part(kPlain).Add(engine::LatheShape(profile, 18), Place(p, {90, 0, 0}), bowl);
    // The lens takes 90% of the radius, which leaves a ring of bowl around it, and sits 2 mm ahead
    // of the rim so the two don't share a plane.
    b.Part(kLamp).Add(DiscAboutX(0, r * 0.9f, 0.01f, 18), Place(p + Vec3(0, 0, 0.002f), {0, 90, 0}));
    b.Part(kPlain);
}
}  // namespace

// Each family lofts one row of sections from front to back. A section starts with its z, its low
// and high edge and its half width, and the heights are offsets from seatHeight, so the seat rises
// and falls with it. No part is selected here: the seat goes into whichever part the builder has
// current when this is called.
void BuildSeat(MeshBuilder& b, const Layout& l) {
    const float s = l.seatHeight;
    const Shade seat{ScaleRgb(kSeat, 0.7f), kSeat};
    switch (l.family) {
        case F::Scooter: {
            // These z values are fixed, so the scooter's seat does not move with the steering head
            // as the other families' seats do.
            const Section scoot[] = {{0.02f, s - 0.07f, s - 0.02f, 0.13f, 3, 1},
                                     {-0.06f, s - 0.08f, s + 0.01f, 0.17f, 3, 0.9f},
                                     {-0.4f, s - 0.07f, s + 0.0f, 0.17f, 3, 0.9f},
                                     {-0.5f, s - 0.07f, s + 0.05f, 0.16f, 3, 0.9f},
                                     {-0.78f, s - 0.07f, s + 0.04f, 0.13f, 3, 0.9f},
                                     {-0.84f, s - 0.06f, s + 0.0f, 0.07f, 3, 1}};
            b.Add(LoftShape(scoot, 16), Place({}), seat);
            break;
        }
        case F::Cruiser: {  // a low rider's seat and a raised pillion pad behind it
            // The whole seat hangs from the steering head. Between z0 - 0.34 and z0 - 0.42 the top
            // climbs from s + 0.03 to s + 0.1, which makes the step up to the pillion pad.
            const float z0 = l.headTop.z - 0.58f;
            const Section low[] = {{z0, s - 0.06f, s - 0.02f, 0.1f, 3, 1},
                                   {z0 - 0.12f, s - 0.08f, s + 0.0f, 0.19f, 3, 0.95f},
                                   {z0 - 0.34f, s - 0.07f, s + 0.03f, 0.2f, 3, 0.95f},
                                   {z0 - 0.42f, s - 0.04f, s + 0.1f, 0.15f, 3, 0.9f},
                                   {z0 - 0.72f, s + 0.02f, s + 0.1f, 0.12f, 3, 0.9f},
                                   {z0 - 0.78f, s + 0.02f, s + 0.06f, 0.06f, 3, 1}};
            b.Add(LoftShape(low, 16), Place({}), seat);
            break;
        }
        case F::Naked: {
            // The front follows the steering head but the tail is fixed, so a head set too far
            // back would make the sections overlap. For variant 2 the second section lies at
            // headTop.z - 0.61 and the third at -0.33, so headTop.z has to stay above 0.28 for
            // them to keep running backwards.
            const float z0 = l.headTop.z - 0.45f - (l.look.variant == 2 ? 0.06f : 0);
            const float end = l.look.variant == 2 ? -0.45f : -0.74f;
            const Section flat[] = {{z0, s - 0.07f, s - 0.03f, 0.11f, 3, 1},
                                    {z0 - 0.1f, s - 0.08f, s + 0.0f, 0.15f, 3, 0.9f},
                                    {end + 0.12f, s - 0.06f, s + 0.03f, 0.13f, 3, 0.9f},
                                    {end, s - 0.02f, s + 0.05f, 0.07f, 3, 1}};
            b.Add(LoftShape(flat, 16), Place({}), seat);
            break;
        }
        default: {  // the rider's seat; the pillion sits under a cowl in paint
            // The last two sections are fixed at -0.3 and -0.36 while the first two move with the
            // head; the order holds while headTop.z - 0.56 is greater than -0.3, that is,
            // headTop.z above 0.26.
            const float z0 = l.headTop.z - 0.48f;
            const Section rider[] = {{z0, s - 0.06f, s - 0.03f, 0.1f, 3, 1},
                                     {z0 - 0.08f, s - 0.07f, s + 0.0f, 0.15f, 3, 0.9f},
                                     {-0.3f, s - 0.06f, s + 0.01f, 0.14f, 3, 0.9f},
                                     {-0.36f, s - 0.03f, s + 0.03f, 0.09f, 3, 1}};
            b.Add(LoftShape(rider, 16), Place({}), seat);
            break;
        }
    }
}

void BuildControls(MeshBuilder& b, const Layout& l) {
    const Vec3 h = l.headTop;
    const float gw = l.barHalfWidth, gy = l.barHeight;
    const bool cruiser = l.family == F::Cruiser;
    b.Part(kPlain);
    // Filled by the first loop and read again by the mirror loop, so both must map the index to a
    // side alike: 0 is -x and 1 is +x. Each family's case has to set its grip before the shared
    // grip, lever and weight code below the switch uses it.
    Vec3 grip[2];
    for (int i = 0; i < 2; ++i) {
        const float side = i ? 1.0f : -1.0f;
        switch (l.family) {
            case F::Scooter: {
                grip[i] = {side * gw, gy - 0.02f, h.z - 0.06f};
                const Vec3 stub[] = {{side * 0.16f, gy - 0.02f, h.z - 0.04f}, grip[i]};
                b.Add(Pipe(stub, 0.012f, 8), Place({}), kMetal);
                break;
            }
            case F::Naked: {
                grip[i] = {side * gw, gy, h.z - 0.1f};
                // Each pass draws half a bar starting at x = 0, so the halves meet in the middle.
                // The bar runs level to 0.15, climbs to grip height by 0.28 and then reaches the
                // grip; a barHalfWidth below 0.28 would fold it back on itself.
                const Vec3 bar[] = {{0, h.y + 0.07f, h.z - 0.02f},
                                    {side * 0.15f, h.y + 0.07f, h.z - 0.03f},
                                    {side * 0.28f, gy - 0.01f, h.z - 0.07f},
                                    grip[i]};
                b.Add(Pipe(bar, 0.012f, 8), Place({}), kBlack);
                b.Add(BevelBoxShape({0.04f, 0.05f, 0.04f}, 0.01f),
                      Place({side * 0.06f, h.y + 0.05f, h.z - 0.02f}), kAlloy);
                break;
            }
            case F::Cruiser: {
                grip[i] = {side * gw, gy - 0.02f, h.z - 0.34f};
                // As on the naked bikes each pass draws one half from the centre, here sweeping
                // back 34 cm from the head to the grip. The last bend is at 0.36, so barHalfWidth
                // should be larger than that.
                const Vec3 bar[] = {{0, h.y + 0.1f, h.z},
                                    {side * 0.16f, h.y + 0.12f, h.z - 0.02f},
                                    {side * 0.36f, gy + 0.01f, h.z - 0.2f},
                                    grip[i]};
                b.Part(kChrome).Add(Pipe(bar, 0.014f, 10), Place({}));
                for (float x : {-0.05f, 0.05f}) {
                    const Vec3 riser[] = {{x, h.y, h.z}, {x, h.y + 0.11f, h.z}};
                    b.Add(Pipe(riser, 0.018f, 8), Place({}));
                }
                // Bar and risers went into the chrome part; the grip, lever and weight that follow
                // carry their own colours and belong in the plain one.
                b.Part(kPlain);
                break;
            }
            default: {  // clip-ons under the top yoke
                // Half the front width plus 45 mm puts the inner end of the clip-on out at the
                // fork leg instead of the centre line. A front width of 0.12 gives 0.105.
                const float forkX = l.frontWidth / 2 + 0.045f;
                grip[i] = {side * gw, gy, h.z - 0.12f};
                const Vec3 clip[] = {{side * forkX, gy + 0.01f, h.z - 0.02f}, grip[i]};
                b.Add(Pipe(clip, 0.012f, 8), Place({}), kBlack);
                break;
            }
        }
        // The grip, a lever ahead of it, and the bar-end weight.
        const Vec3 out = glm::normalize(Vec3(grip[i].x, 0, 0));
        // The direction out is a unit vector along x, pointing away from the bike on either side.
        // It comes from normalizing the grip's x, so barHalfWidth must not be zero. The rubber
        // covers the last 11 cm of the bar and 1 cm beyond it, and the weight is placed 2 cm
        // beyond.
        const Vec3 g[] = {grip[i] - out * 0.11f, grip[i] + out * 0.01f};
        b.Add(Pipe(g, 0.017f, 8), Place({}), kBlack);
        b.Add(BevelBoxShape({0.15f, 0.012f, 0.02f}, 0.004f),
              Place(grip[i] + Vec3(-side * 0.06f, 0, 0.06f), {0, side * 12, 0}), cruiser ? kAlloy : kMetal);
        b.Add(DiscAboutX(0, 0.02f, 0.025f, 8), Place(grip[i] + out * 0.02f), kAlloy);
    }
    // Mirrors above the bar ends, or on the fairing's flanks.
    for (int i = 0; i < 2; ++i) {
        const float side = i ? 1.0f : -1.0f;
        if (l.family == F::Sport || l.family == F::Superbike) {
            // BuildLamps hangs the front indicators from this same root, so moving it shifts
            // mirrors and indicators together.
            const Vec3 root = FairingMirrorRoot(l, side);
            AddMirror(b, root, root + Vec3(side * 0.1f, 0.07f, -0.03f), side);
        } else {
            // The stem starts 10 cm inboard of the grip point and leans 7 cm back out. With a
            // barHalfWidth of 0.4 the root is at 0.30 and the mirror at 0.37.
            const Vec3 root = grip[i] + Vec3(-side * 0.1f, 0.02f, 0.02f);
            AddMirror(b, root, root + Vec3(side * 0.07f, cruiser ? 0.22f : 0.18f, 0.02f), side);
        }
    }
    // The instruments between the bars on the bikes with no fairing.
    if (l.family == F::Naked || l.family == F::Cruiser) {
        const Vec3 at = h + Vec3(0, 0.09f, 0.04f);
        b.Add(DiscAboutX(0, 0.06f, 0.05f, 16), Place(at, {0, 90, -35}), kBlack);
        // The pale dial is 1 cm smaller in radius and 2 mm thicker than the black case, so its
        // face shows inside a dark ring.
        b.Add(DiscAboutX(0, 0.05f, 0.052f, 16), Place(at + Vec3(0, 0.0f, -0.001f), {0, 90, -35}),
              Color{0.75f, 0.78f, 0.8f, 1});
    }
}

void BuildLamps(MeshBuilder& b, const Layout& l) {
    const Vec3 h = l.headTop;
    b.Part(kPlain);
    // The lamp style picks the case and the family then adjusts it. Some cases leave the lamp part
    // selected when they break, so nothing coloured may be added after the switch before kPlain is
    // chosen again.
    switch (l.look.lamp) {
        case Lamp::Round: {
            if (l.family == F::Scooter) {
                AddRoundLamp(b, h + Vec3(0, 0.1f, 0.17f), 0.07f, kAlloy);
            } else {
                const float r = l.family == F::Cruiser ? 0.11f : 0.085f;
                AddRoundLamp(b, l.AxisAt(h.y - 0.12f) + Vec3(0, 0, 0.2f), r,
                             l.family == F::Cruiser ? kAlloy : kBlack);
            }
            break;
        }
        case Lamp::Angular:
            // Only the naked bikes get this single housing with two glowing strips; for the other
            // families the angular style falls through to the paired lamps below.
            if (l.family == F::Naked) {
                const Vec3 at = l.AxisAt(h.y - 0.12f) + Vec3(0, 0, 0.16f);
                b.Add(BevelBoxShape({0.2f, 0.15f, 0.12f}, 0.03f), Place(at, {-10, 0, 0}), kBlack);
                b.Part(kLamp).Add(BevelBoxShape({0.16f, 0.05f, 0.01f}, 0.005f),
                                  Place(at + Vec3(0, 0.02f, 0.06f), {-10, 0, 0}));
                // No part is chosen here because the lamp part from the strip above is still
                // current.
                b.Add(BevelBoxShape({0.1f, 0.04f, 0.01f}, 0.005f),
                      Place(at + Vec3(0, -0.035f, 0.058f), {-10, 0, 0}));
                break;
            }
            [[fallthrough]];
        case Lamp::TwinRound:
        case Lamp::Slim:
            if (l.family == F::Scooter) {
                for (float side : {-1.0f, 1.0f})
                    AddRoundLamp(b, h + Vec3(side * 0.07f, 0.09f, 0.16f), 0.045f, kBlack);
            } else {
                // A faired bike's pair of lamps on its nose's front face, each in a dark bezel.
                const std::vector<Section> nose = NoseSections(l);
                // The last section is taken as the front face, so NoseSections must return at
                // least one. The reference points into the local vector and is valid only as long
                // as that lives.
                const Section& face = nose.back();
                // The lamps sit 1 cm above the middle of the face and 4 mm ahead of the nose tip.
                // A face from 0.70 to 0.90 puts them at 0.81, and a half width of 0.15 puts them
                // 0.078 either side of the centre.
                const float y = (face.yLow + face.yHigh) / 2 + 0.01f, z = NoseTipZ(l) + 0.004f;
                const float x = face.halfWidth * 0.52f;
                for (float side : {-1.0f, 1.0f}) {
                    const Vec3 at{side * x, y, z};
                    if (l.look.lamp == Lamp::TwinRound) {
                        b.Add(DiscAboutX(0, 0.042f, 0.01f, 16), Place(at, {0, 90, 0}), kBlack);
                        b.Part(kLamp).Add(DiscAboutX(0, 0.034f, 0.012f, 16),
                                          Place(at + Vec3(0, 0, 0.002f), {0, 90, 0}));
                    } else {
                        const bool slim = l.look.lamp == Lamp::Slim;
                        const Vec3 size = slim ? Vec3(0.09f, 0.02f, 0.012f) : Vec3(0.075f, 0.045f, 0.012f);
                        // The bezel is the lens grown by 14 mm in width and 12 mm in height, a 7
                        // mm and 6 mm border. Its depth is the same, so the lens is pushed 3 mm
                        // forward to show. Both roll by the same angle, mirrored by side.
                        b.Add(BevelBoxShape(size + Vec3(0.014f, 0.012f, 0), 0.006f),
                              Place(at, {0, 0, side * (slim ? 16.0f : 8.0f)}), kBlack);
                        b.Part(kLamp).Add(
                            BevelBoxShape(size, 0.005f),
                            Place(at + Vec3(0, 0, 0.003f), {0, 0, side * (slim ? 16.0f : 8.0f)}));
                    }
                    // Needed inside the loop: without it the second lamp's bezel would be added to
                    // the lamp part.
                    b.Part(kPlain);
                }
            }
            break;
        case Lamp::Shield:  // a scooter's wide lamp high on its shield
            b.Part(kLamp).Add(BevelBoxShape({0.2f, 0.07f, 0.03f}, 0.012f),
                              Place(h + Vec3(0, -0.1f, 0.16f), {-20, 0, 0}));
            break;
    }
    b.Part(kPlain);
    // Tail lamp and plate at the back; indicators at both ends.
    const float tailZ = l.family == F::Scooter   ? -0.9f
                        : l.family == F::Cruiser ? l.rearAxle.z - 0.3f
                                                 : -0.78f;
    // tailY and tailZ anchor everything at the rear: tail lamp, rear indicators, hanger and plate.
    // With a seat height of 0.8 the tail lamp is at 0.68 on a scooter, 0.81 on a naked bike and
    // 0.88 on a faired one; a cruiser's stays at 0.62 whatever its seat height.
    const float tailY = l.family == F::Scooter   ? l.seatHeight - 0.12f
                        : l.family == F::Cruiser ? 0.62f
                                                 : l.seatHeight + (l.family == F::Naked ? 0.01f : 0.08f);
    b.Part(kTailLamp).Add(BevelBoxShape({0.14f, 0.05f, 0.04f}, 0.015f),
                          Place({0, tailY, tailZ}, {-15, 0, 0}));
    b.Part(kPlain);
    for (float side : {-1.0f, 1.0f}) {
        b.Add(BevelBoxShape({0.05f, 0.03f, 0.05f}, 0.01f),
              Place({side * 0.13f, tailY - 0.08f, tailZ + 0.02f}), kAmber);
        // Front indicators beside the lamp, or on a faired bike's flanks under its mirrors.
        const bool faired = l.family == F::Sport || l.family == F::Superbike;
        // Unfaired bikes take the height from 15 cm below the head top, 3 cm lower than the point
        // their round and angular lamps use.
        const Vec3 front = faired ? FairingMirrorRoot(l, side) + Vec3(side * 0.01f, -0.06f, 0.05f)
                                  : l.AxisAt(h.y - 0.15f) + Vec3(side * 0.16f, 0, 0.12f);
        b.Add(BevelBoxShape({0.05f, 0.03f, 0.05f}, 0.01f), Place(front), kAmber);
    }
    // The plate on its hanger under the tail, tilted back.
    const Vec3 plate{0, tailY - 0.2f, tailZ - 0.05f};
    const Vec3 hanger[] = {{0, tailY - 0.02f, tailZ + 0.08f}, {0, plate.y + 0.08f, plate.z + 0.02f}};
    b.Add(Pipe(hanger, 0.012f, 6), Place({}), kBlack);
    b.Add(BevelBoxShape({0.2f, 0.13f, 0.01f}, 0.003f), Place(plate, {-12, 0, 0}),
          Color{0.92f, 0.86f, 0.3f, 1});
    // The backing is 1 cm larger each way and lies 4 mm forward of the plate, so from behind it
    // appears as a 5 mm black border. The four marks go 6 mm the other way, onto the rear face,
    // centred at x = -0.06, -0.02, 0.02 and 0.06.
    b.Add(BevelBoxShape({0.21f, 0.14f, 0.006f}, 0.002f), Place(plate + Vec3(0, 0, 0.004f), {-12, 0, 0}),
          kBlack);
    for (int i = 0; i < 4; ++i)
        b.Add(engine::BoxShape({0.025f, 0.05f, 0.004f}),
              Place(plate + Vec3(-0.06f + 0.04f * static_cast<float>(i), 0, -0.006f), {-12, 0, 0}), kBlack);
}

}  // namespace bike_exterior
