// The career table, transcribed row by row.
#include "core/CareerMissions.h"

namespace {

// Short names so that each row reads like the design table: goal, road kind, place, light.
constexpr MissionType F = MissionType::Finish_in_Time;
// For overtakes, Y is the target column and X the seconds on the clock: row 4 of world 0 asks for
// 10 overtakes in 40 s.
constexpr MissionType O = MissionType::Y_Overtakes_in_X_Secs;
constexpr MissionType C = MissionType::Y_MaxCombo_in_X_Secs;
constexpr MissionType D = MissionType::Y_Distance_in_X_Secs;
// Road kinds, not counts: each row passes one of these two between the place and the time of day.
constexpr DifficultyMode one = DifficultyMode::OneWay;
constexpr DifficultyMode two = DifficultyMode::TwoWay;
constexpr Location Highway = Location::Highway;
constexpr Location Desert = Location::Desert;
constexpr Location City = Location::City;
constexpr Location Winter = Location::Winter;
constexpr TimeOfDay Noon = TimeOfDay::Noon;
constexpr TimeOfDay Evening = TimeOfDay::Evening;
constexpr TimeOfDay Night = TimeOfDay::Night;

}  // namespace

// A mission is known by its position: the trailing comment gives its index, and its career number
// is index + 1 in world 0 and index + 43 in world 1. Inserting, removing or moving a row shifts
// the number of the missions behind it. Gold and difficulty never fall from one row to the next,
// even across the two worlds. Many neighbouring columns are plain numbers, so two swapped values
// still compile; check a new row against the column list.
std::vector<std::vector<Mission>> BuildCareerMissions() {
    // Sized up front so that both worlds exist before rows are added. world0 and world1 refer to
    // its elements and stay valid because only the inner vectors grow.
    std::vector<std::vector<Mission>> worlds(kCareerWorldCount);
    // clang-format off
    // goal, km, checkpoints, s per checkpoint, s on the clock, target, location, road kind,
    // time of day, gold, cash, s left for the star, difficulty
    auto& world0 = worlds[0];
    // Read as: finish 3 km on a one-way City road at noon, with 40 s on the clock and 2
    // checkpoints of 30 s, 40 + 2 * 30 = 100 s in all. It pays 1 gold and 500 cash, the star needs
    // 20 s left, and the difficulty is 15.
    world0.emplace_back(F, 3,  2, 30, 40,  -1,  City,    one, Noon,    1,   500,    20, 15);  // 0
    world0.emplace_back(F, 2,  1, 30, 30,  -1,  Highway, one, Evening, 1,   750,    15, 20);  // 1
    world0.emplace_back(F, 2,  1, 25, 30,  -1,  Highway, two, Noon,    1,   1000,   10, 25);  // 2
    // A finish row may carry a target as well, 3 here against -1 above, so the kind of goal must
    // be read from the first column and not from the target.
    world0.emplace_back(F, 5,  4, 22, 35,  3,   City,    one, Evening, 1,   1000,   20, 30);  // 3
    // The star asks for 10 of the 40 s to be left, so the 10 overtakes must be done within 30 s.
    // Overtake, combo and distance rows all have 2 checkpoints; only finish rows vary, from 1 to
    // 6.
    world0.emplace_back(O, 3,  2, 10, 40,  10,  Desert,  one, Night,   1,   1000,   10, 30);  // 4
    world0.emplace_back(O, 3,  2, 10, 65,  20,  Highway, one, Evening, 1,   1000,   10, 35);  // 5
    world0.emplace_back(D, 2,  2, 10, 50,  3,   Highway, two, Noon,    1,   1200,   10, 40);  // 6
    // The target does not follow the km column: here it is 5 for 4 km, while row 14 has 3 for 6
    // km.
    world0.emplace_back(D, 4,  2, 10, 90,  5,   Highway, one, Noon,    2,   1500,   15, 45);  // 7
    world0.emplace_back(F, 3,  2, 20, 25,  3,   Highway, two, Evening, 2,   1500,   15, 50);  // 8
    world0.emplace_back(F, 4,  1, 40, 45,  3,   Desert,  one, Noon,    2,   1500,   20, 55);  // 9
    world0.emplace_back(F, 6,  5, 18, 30,  3,   City,    one, Noon,    2,   2000,   20, 60);  // 10
    world0.emplace_back(F, 7,  2, 40, 50,  3,   City,    one, Evening, 2,   2000,   20, 65);  // 11
    world0.emplace_back(D, 4,  2, 10, 75,  3,   Desert,  one, Night,   2,   2000,   20, 70);  // 12
    world0.emplace_back(O, 3,  2, 10, 65,  25,  Desert,  two, Evening, 3,   2500,   10, 75);  // 13
    world0.emplace_back(D, 6,  2, 10, 110, 3,   Highway, two, Noon,    3,   3000,   20, 80);  // 14
    // The first combo goal: a combo of 8 within 45 s, or within 35 s for the star.
    world0.emplace_back(C, 2,  2, 10, 45,  8,   City,    one, Noon,    3,   3500,   10, 85);  // 15
    world0.emplace_back(D, 2,  2, 10, 40,  3,   Highway, two, Evening, 3,   4000,   10, 90);  // 16
    world0.emplace_back(F, 5,  3, 15, 36,  -1,  Desert,  one, Evening, 3,   4500,   15, 95);  // 17
    world0.emplace_back(D, 8,  2, 10, 130, 3,   Desert,  one, Night,   4,   5000,   25, 100);  // 18
    world0.emplace_back(O, 3,  2, 10, 50,  20,  Highway, one, Night,   4,   5500,   5,  105);  // 19
    world0.emplace_back(O, 3,  2, 30, 90,  50,  Highway, one, Noon,    4,   6000,   20, 110);  // 20
    // The first Winter mission. The clock starts at only 20 s, and the 5 checkpoints of 14 s add
    // up to 70 s, for 90 s in all.
    world0.emplace_back(F, 6,  5, 14, 20,  -1,  Winter,  one, Noon,    5,   6000,   15, 115);  // 21
    world0.emplace_back(F, 4,  2, 18, 25,  -1,  Winter,  two, Noon,    5,   6500,   15, 120);  // 22
    world0.emplace_back(F, 8,  6, 15, 25,  -1,  Winter,  two, Evening, 5,   7000,   20, 125);  // 23
    world0.emplace_back(F, 10, 2, 45, 55,  -1,  Winter,  one, Night,   5,   7000,   20, 130);  // 24
    world0.emplace_back(F, 3,  2, 12, 18,  -1,  Highway, one, Evening, 5,   8000,   5,  135);  // 25
    world0.emplace_back(F, 10, 6, 15, 40,  -1,  Highway, one, Noon,    6,   8000,   20, 140);  // 26
    // From here on distance rows have -1 as their target, so only overtake and combo rows carry a
    // positive one.
    world0.emplace_back(D, 6,  2, 30, 80,  -1,  Desert,  two, Noon,    6,   10000,  10, 145);  // 27
    world0.emplace_back(C, 3,  2, 30, 50,  20,  Desert,  two, Noon,    6,   10000,  10, 150);  // 28
    world0.emplace_back(C, 3,  2, 30, 70,  30,  Highway, one, Evening, 6,   12000,  10, 155);  // 29
    world0.emplace_back(D, 8,  2, 30, 100, -1,  Winter,  one, Noon,    8,   12000,  20, 160);  // 30
    world0.emplace_back(O, 3,  2, 30, 100, 60,  Winter,  one, Evening, 8,   12000,  20, 165);  // 31
    world0.emplace_back(F, 5,  2, 18, 25,  -1,  Winter,  two, Evening, 8,   15000,  15, 170);  // 32
    world0.emplace_back(C, 3,  2, 30, 75,  40,  Winter,  one, Noon,    10,  15000,  10, 175);  // 33
    world0.emplace_back(D, 6,  2, 30, 70,  -1,  Highway, one, Night,   10,  15000,  15, 180);  // 34
    // The only overtake row whose km column is not 3.
    world0.emplace_back(O, 10, 2, 30, 120, 85,  Highway, one, Noon,    10,  20000,  20, 185);  // 35
    world0.emplace_back(D, 10, 2, 30, 100, -1,  Highway, one, Noon,    12,  20000,  15, 190);  // 36
    // Difficulty rises by 10 here instead of the usual 5, and again at rows 40 and 41.
    world0.emplace_back(O, 3,  2, 30, 80,  50,  Desert,  two, Evening, 12,  25000,  10, 200);  // 37
    world0.emplace_back(F, 12, 2, 40, 46,  -1,  City,    one, Noon,    15,  25000,  20, 205);  // 38
    world0.emplace_back(F, 15, 5, 25, 35,  -1,  Desert,  one, Evening, 15,  30000,  20, 210);  // 39
    world0.emplace_back(F, 12, 1, 55, 65,  -1,  City,    two, Evening, 15,  35000,  20, 220);  // 40
    world0.emplace_back(F, 18, 6, 28, 30,  -1,  Highway, two, Night,   18,  40000,  20, 230);  // 41

    auto& world1 = worlds[1];
    // Gold and difficulty carry on from the end of world 0 (18 to 20, 230 to 235), but cash drops
    // from 40000 to 22000 and climbs again from there.
    world1.emplace_back(F, 12, 3, 28, 38,  -1,  Winter,  one, Noon,    20,  22000,  20, 235);  // 0
    world1.emplace_back(F, 15, 5, 20, 32,  -1,  Winter,  one, Evening, 20,  25000,  15, 240);  // 1
    world1.emplace_back(F, 12, 1, 50, 65,  -1,  Winter,  two, Evening, 22,  25000,  20, 240);  // 2
    world1.emplace_back(F, 12, 6, 18, 30,  -1,  Winter,  two, Night,   22,  28000,  15, 245);  // 3
    world1.emplace_back(O, 3,  2, 10, 85,  60,  Winter,  one, Noon,    25,  30000,  10, 245);  // 4
    world1.emplace_back(O, 3,  2, 10, 100, 70,  Highway, one, Noon,    25,  30000,  15, 250);  // 5
    world1.emplace_back(D, 8,  2, 30, 75,  -1,  Highway, one, Evening, 25,  32000,  10, 250);  // 6
    world1.emplace_back(D, 15, 2, 30, 150, -1,  Desert,  two, Evening, 28,  35000,  15, 255);  // 7
    world1.emplace_back(O, 3,  2, 10, 140, 100, Desert,  one, Noon,    28,  35000,  20, 255);  // 8
    world1.emplace_back(F, 14, 2, 40, 50,  -1,  Desert,  one, Night,   28,  38000,  20, 260);  // 9
    world1.emplace_back(C, 3,  2, 30, 100, 50,  Highway, one, Noon,    30,  40000,  15, 260);  // 10
    world1.emplace_back(F, 18, 6, 20, 34,  -1,  Highway, one, Evening, 30,  40000,  20, 260);  // 11
    world1.emplace_back(F, 20, 3, 40, 55,  -1,  Desert,  two, Evening, 30,  42000,  20, 265);  // 12
    // The only row where a checkpoint is worth more than the starting clock: 90 s plus one
    // checkpoint of 100 s makes 190 s.
    world1.emplace_back(F, 20, 1, 100, 90,  -1,  Highway, two, Night,   35,  45000,  20, 265);  // 13
    world1.emplace_back(O, 3,  2, 10, 50,  30,  Highway, one, Noon,    35,  48000,  10, 270);  // 14
    world1.emplace_back(O, 3,  2, 10, 100, 80,  Desert,  one, Noon,    40,  50000,  20, 270);  // 15
    world1.emplace_back(D, 18, 2, 30, 150, -1,  Highway, one, Evening, 40,  50000,  25, 275);  // 16
    world1.emplace_back(F, 12, 6, 14, 19,  -1,  City,    two, Evening, 40,  50000,  20, 275);  // 17
    world1.emplace_back(F, 18, 5, 26, 35,  -1,  City,    two, Night,   45,  55000,  20, 275);  // 18
    world1.emplace_back(O, 3,  2, 10, 120, 100, Highway, one, Noon,    45,  55000,  20, 280);  // 19
    // Runs over 12 km, where the other combo rows have 2 or 3.
    world1.emplace_back(C, 12, 2, 40, 120, 60,  City,    one, Noon,    50,  58000,  20, 280);  // 20
    world1.emplace_back(D, 14, 2, 30, 120, -1,  City,    one, Evening, 50,  60000,  20, 280);  // 21
    world1.emplace_back(D, 22, 2, 30, 210, -1,  City,    two, Evening, 50,  65000,  25, 285);  // 22
    world1.emplace_back(F, 18, 2, 48, 58,  -1,  Highway, one, Night,   55,  70000,  20, 285);  // 23
    world1.emplace_back(F, 22, 4, 38, 42,  -1,  City,    two, Evening, 55,  75000,  20, 290);  // 24
    world1.emplace_back(F, 26, 6, 28, 33,  -1,  City,    one, Noon,    60,  80000,  25, 290);  // 25
    world1.emplace_back(O, 3,  2, 10, 90,  80,  Highway, one, Noon,    65,  85000,  20, 295);  // 26
    world1.emplace_back(D, 20, 2, 30, 160, -1,  Desert,  one, Evening, 65,  85000,  25, 295);  // 27
    world1.emplace_back(F, 12, 6, 12, 22,  -1,  Desert,  two, Evening, 70,  90000,  20, 300);  // 28
    world1.emplace_back(F, 18, 5, 24, 34,  -1,  Highway, two, Night,   75,  90000,  20, 300);  // 29
    // 120 overtakes in 120 s is one a second; with 20 s left for the star it becomes 120 in 100 s,
    // or 1.2 a second.
    world1.emplace_back(O, 3,  2, 10, 120, 120, Highway, one, Noon,    75,  100000, 20, 305);  // 30
    world1.emplace_back(D, 15, 2, 30, 120, -1,  City,    one, Evening, 80,  100000, 20, 305);  // 31
    world1.emplace_back(D, 25, 2, 30, 220, -1,  City,    two, Evening, 85,  100000, 25, 310);  // 32
    world1.emplace_back(F, 18, 2, 45, 55,  -1,  City,    one, Night,   85,  110000, 20, 310);  // 33
    world1.emplace_back(F, 22, 4, 35, 40,  -1,  Desert,  two, Evening, 90,  120000, 20, 315);  // 34
    // Index 35 + 43 = 78, the last career mission, with the longest distance and the highest
    // rewards of the table. Its time adds up to 40 + 6 * 30 = 220 s.
    world1.emplace_back(F, 31, 6, 30, 40,  -1,  City,    one, Noon,    100, 150000, 25, 320);  // 35
    // clang-format on
    return worlds;
}
