// The families' shapes and engines, and the 26 bikes: one row each, in garage order.
#include <cmath>

#include "assets/models/BikeModels.h"

namespace {
using engine::Color;
using F = BikeFamily;

// clang-format off
const BikeFamilySpec kFamilies[] = {
    // family        wheel  base  eye y  eye z  pitch  head y head z  bars              grip  rise   back   front                   dash                        tank  size                 tank y tank z seat  hw    front  rpm    idle  gears spacing
    {F::Scooter,     0.26f, 1.30f, 1.50f, -0.28f, 14,  0.98f, 0.40f, BikeBars::Flat,     0.33f, 0.03f, 0.02f, BikeFront::LegShield,   BikeDash::AnalogSpeed,      false, {0, 0, 0},           0,     0,     0.78f, 0.38f, 0.95f, 9500,  1500, 4, 1.40f},
    {F::Naked,       0.31f, 1.42f, 1.52f, -0.32f, 12,  1.00f, 0.50f, BikeBars::Riser,    0.38f, 0.07f, 0.06f, BikeFront::Headlamp,    BikeDash::AnalogPair,       true,  {0.40f, 0.24f, 0.56f}, 0.90f, 0.12f, 0.82f, 0.42f, 1.06f, 11000, 1200, 5, 1.30f},
    {F::Cruiser,     0.33f, 1.65f, 1.38f, -0.60f, 10,  1.00f, 0.62f, BikeBars::PullBack, 0.45f, 0.16f, 0.22f, BikeFront::Headlamp,    BikeDash::TankSpeed,        true,  {0.46f, 0.26f, 0.74f}, 0.86f, 0.10f, 0.68f, 0.48f, 1.20f, 8500,  900,  5, 1.28f},
    {F::Sport,       0.31f, 1.42f, 1.38f, -0.14f, 13,  0.98f, 0.52f, BikeBars::ClipOn,   0.33f, -0.06f, 0.02f, BikeFront::Fairing,    BikeDash::AnalogRpmDigital, true,  {0.42f, 0.24f, 0.50f}, 0.90f, 0.12f, 0.84f, 0.40f, 1.05f, 12500, 1300, 6, 1.22f},
    {F::Superbike,   0.31f, 1.40f, 1.32f, -0.06f, 13,  0.96f, 0.54f, BikeBars::ClipOn,   0.31f, -0.08f, 0.02f, BikeFront::FullFairing, BikeDash::Digital,         true,  {0.40f, 0.26f, 0.48f}, 0.92f, 0.14f, 0.86f, 0.38f, 1.04f, 14500, 1500, 6, 1.20f},
};

// prefab             family       engine sound           paint                         trim                          top-gear ratio
const BikeModel kModels[] = {
    {"Brindle110",      F::Scooter,   "engine_single_small", {0.93f, 0.90f, 0.82f, 1}, {0.55f, 0.35f, 0.2f, 1},  4.36f},
    {"Mossrunner125",   F::Scooter,   "engine_single_small", {0.45f, 0.62f, 0.38f, 1}, {0.9f, 0.9f, 0.86f, 1},   4.20f},
    {"Quillback150",    F::Scooter,   "engine_single_small", {0.30f, 0.65f, 0.80f, 1}, {0.95f, 0.95f, 0.95f, 1}, 3.92f},
    {"Saltfinch200",    F::Scooter,   "engine_single_small", {0.85f, 0.22f, 0.18f, 1}, {0.12f, 0.12f, 0.12f, 1}, 3.67f},
    {"Larkspur250",     F::Naked,     "engine_single",       {0.95f, 0.55f, 0.08f, 1}, {0.1f, 0.1f, 0.1f, 1},    4.00f},
    {"Cinderwisp300",   F::Naked,     "engine_single",       {0.25f, 0.25f, 0.27f, 1}, {0.85f, 0.15f, 0.1f, 1},  3.78f},
    {"Gristmill350",    F::Naked,     "engine_single",       {0.20f, 0.38f, 0.22f, 1}, {0.8f, 0.7f, 0.45f, 1},   3.58f},
    {"Kestrine400",     F::Naked,     "engine_single",       {0.90f, 0.90f, 0.92f, 1}, {0.1f, 0.3f, 0.8f, 1},    3.31f},
    {"Cobbleback450",   F::Naked,     "engine_twin",         {0.55f, 0.10f, 0.12f, 1}, {0.9f, 0.9f, 0.9f, 1},    3.16f},
    {"Thistledown500",  F::Naked,     "engine_twin",         {0.50f, 0.30f, 0.65f, 1}, {0.15f, 0.15f, 0.15f, 1}, 3.02f},
    {"Marrowind550",    F::Naked,     "engine_twin",         {0.85f, 0.80f, 0.15f, 1}, {0.1f, 0.1f, 0.1f, 1},    2.83f},
    {"Duskwing600",     F::Cruiser,   "engine_twin",         {0.10f, 0.10f, 0.12f, 1}, {0.75f, 0.55f, 0.2f, 1},  2.09f},
    {"Brackenridge650", F::Cruiser,   "engine_twin",         {0.45f, 0.08f, 0.08f, 1}, {0.92f, 0.88f, 0.78f, 1}, 2.01f},
    {"Flintmoor700",    F::Cruiser,   "engine_twin",         {0.18f, 0.30f, 0.50f, 1}, {0.85f, 0.85f, 0.9f, 1},  1.90f},
    {"Halcyra750",      F::Sport,     "engine_triple",       {0.10f, 0.35f, 0.85f, 1}, {0.95f, 0.95f, 0.95f, 1}, 2.66f},
    {"Sablequill800",   F::Sport,     "engine_triple",       {0.12f, 0.12f, 0.13f, 1}, {0.95f, 0.5f, 0.05f, 1},  2.57f},
    {"Ironfern850",     F::Sport,     "engine_triple",       {0.35f, 0.60f, 0.15f, 1}, {0.1f, 0.1f, 0.1f, 1},    2.45f},
    {"Stormwhistle900", F::Sport,     "engine_triple",       {0.80f, 0.80f, 0.82f, 1}, {0.8f, 0.1f, 0.1f, 1},    2.37f},
    {"Glasswing950",    F::Sport,     "engine_triple",       {0.05f, 0.55f, 0.60f, 1}, {0.95f, 0.95f, 0.95f, 1}, 2.30f},
    {"Rookhaven1000",   F::Superbike, "engine_four",         {0.85f, 0.08f, 0.08f, 1}, {0.95f, 0.95f, 0.95f, 1}, 2.52f},
    {"Nightmarrow1050", F::Superbike, "engine_four",         {0.08f, 0.08f, 0.10f, 1}, {0.6f, 0.1f, 0.7f, 1},    2.45f},
    {"Tundrafox1100",   F::Superbike, "engine_four",         {0.92f, 0.92f, 0.94f, 1}, {0.2f, 0.4f, 0.85f, 1},   2.35f},
    {"Copperhelm1150",  F::Superbike, "engine_four",         {0.70f, 0.40f, 0.18f, 1}, {0.1f, 0.1f, 0.1f, 1},    2.29f},
    {"Wildreed1200",    F::Superbike, "engine_four",         {0.30f, 0.75f, 0.20f, 1}, {0.1f, 0.1f, 0.1f, 1},    2.21f},
    {"Starveil1250",    F::Superbike, "engine_four",         {0.10f, 0.20f, 0.55f, 1}, {0.95f, 0.8f, 0.2f, 1},   2.15f},
    {"Aurelion1300",    F::Superbike, "engine_four",         {0.85f, 0.70f, 0.25f, 1}, {0.1f, 0.1f, 0.1f, 1},    2.05f},
};
// clang-format on

const std::vector<BikeModel> kModelList(std::begin(kModels), std::end(kModels));
}  // namespace

// The names are string literals, so callers may keep the pointer and must not free it.
const char* BikeFamilyName(BikeFamily family) {
    switch (family) {
        case F::Scooter:
            return "scooter";
        case F::Naked:
            return "naked";
        case F::Cruiser:
            return "cruiser";
        case F::Sport:
            return "sport";
        case F::Superbike:
            return "superbike";
    }
    // Reached only by a value outside the five enumerators, so the result is still a valid string.
    return "bike";
}

// The reference points into the static table and stays valid for the whole run.
const BikeFamilySpec& FamilySpec(BikeFamily family) {
    // Rows are matched by their family field, not by position, so kFamilies may be reordered
    // freely. If two rows named the same family, the first would win.
    for (const BikeFamilySpec& spec : kFamilies)
        if (spec.family == family) return spec;
    // A family without a row silently gets the scooter's shape and engine, so a new enumerator
    // needs its own row.
    return kFamilies[0];
}

// The order of this list matters beyond display: LayoutOf finds a bike's index here by prefab and
// uses it to pick the row of kLooks. Inserting, removing or moving a bike means doing the same
// there, or later bikes take on their neighbours' looks. The vector is filled during static
// initialisation, so another file's static initialiser must not rely on it.
const std::vector<BikeModel>& BikeModels() { return kModelList; }

// Works down from the table's top-gear ratio, multiplying by the family's spacing once for each
// gear below the top. Brindle110 has 4 gears, spacing 1.40 and top ratio 4.36, which gives 0, 0,
// 11.96, 8.55, 6.10, 4.36.
std::vector<float> GearRatiosOf(const BikeModel& model) {
    const BikeFamilySpec& spec = FamilySpec(model.family);
    // The two zeros hold the reverse and neutral places, so first gear is at index 2 and the list
    // has gears + 2 entries.
    std::vector<float> ratios{0, 0};
    // The exponent falls from gears - 1 for first gear to 0 for the top one, so ratios shrink as
    // the gears rise.
    for (int gear = 0; gear < spec.gears; ++gear)
        ratios.push_back(model.topGearRatio *
                         std::pow(spec.gearSpacing, static_cast<float>(spec.gears - 1 - gear)));
    // This relies on the family having at least one gear; with none, back() would be the neutral
    // entry.
    ratios.back() = model.topGearRatio;  // exactly the table's value, whatever pow rounds to
    return ratios;
}

// Larkspur250, with ratio 4.00, turns 16.5 x 100 x 4 = 6600 rpm at 100 km/h. The result is not
// capped at the family's maximum, so a caller can compare it with the limit.
float TopGearRpm(const BikeModel& model, float kmh) {
    return kmh * 6 * model.topGearRatio * kFinalGearRatio * 0.5f;
}

// Solves TopGearRpm's formula for speed at the family's maximum rpm. Both write out the same
// factors, so a change to the gearing formula must be made in both, or the dial's end no longer
// fits the engine.
float SpeedScaleOf(const BikeModel& model) {
    // The top-gear ratio is a divisor here and must not be zero. For Larkspur250 this is 11000 /
    // 66, about 166.7 km/h.
    const float flatOut =
        FamilySpec(model.family).maxEngineRpm / (6 * model.topGearRatio * kFinalGearRatio * 0.5f);
    // Rounding up keeps the scale's end at or above that speed: 166.7 / 20 is 8.33, which becomes
    // 9 and gives 180. An exact multiple of 20 stays unchanged, leaving no spare room on the dial.
    return std::ceil(flatOut / 20) * 20;
}
