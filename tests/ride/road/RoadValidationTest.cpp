// The road data checks: the laying order the road follows, and the faults that would make a part
// jump from under the bike or the group search spin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ride/road/RoadValidation.h"

namespace {

using engine::GameObject;

// Part objects by name, and groups made of them.
struct Parts {
    // The groups hold handles to these objects, so a Parts has to outlive the groups made from it.
    // Each object sits behind its own pointer and keeps its address when the vector grows.
    std::vector<std::unique_ptr<GameObject>> owned;
    // A name asked for again gives back the same object, not a second one of that name, because
    // the checks are about one object taking two slots.
    engine::Handle<GameObject> operator()(const std::string& name) {
        for (auto& o : owned)
            if (o->name == name) return o.get();
        owned.push_back(std::make_unique<GameObject>(name));
        return owned.back().get();
    }
    // Group("A", 5) gives AS, then A0 to A4, then AE, which is seven slots when the loop count is
    // 1.
    RoadGroup Group(const std::string& name, int inner, int loop = 1,
                    GraphicsQuality tier = GraphicsQuality::Low, bool tunnel = false) {
        RoadGroup g;
        g.groupName = name;
        g.loopCount = loop;
        g.requiredGfxQuality = tier;
        g.hasTunnel = tunnel;
        g.startingRoadPart = (*this)(name + "S");
        for (int i = 0; i < inner; ++i) g.innerRoadParts.push_back((*this)(name + std::to_string(i)));
        g.endingRoadPart = (*this)(name + "E");
        return g;
    }
};

std::string Names(const std::vector<const GameObject*>& order) {
    std::string s;
    for (const GameObject* o : order) s += (s.empty() ? "" : " ") + o->name;
    return s;
}

TEST(RoadLayingOrder, InnerPartsLoopThenTheEndingAndTheNextGroupsStart) {
    Parts p;
    const std::vector<RoadGroup> groups{p.Group("A", 6, 2), p.Group("B", 5)};
    // A fills 1 + 2 * 6 + 1 = 14 slots, so 17 slots reach three parts into B and show the change
    // of group.
    EXPECT_EQ(Names(road::RoadLayingOrder(groups, GraphicsQuality::Low, 0, 17)),
              "AS A0 A1 A2 A3 A4 A5 A0 A1 A2 A3 A4 A5 AE BS B0 B1");
    // The loop brings A0 back six slots after its first turn, which is far enough apart to pass.
    EXPECT_TRUE(road::ValidateRoadGroups(groups, GraphicsQuality::Low).empty());
}

TEST(RoadLayingOrder, GroupsAboveTheQualityAreSkipped) {
    Parts p;
    const std::vector<RoadGroup> groups{p.Group("A", 5), p.Group("H", 5, 1, GraphicsQuality::High),
                                        p.Group("M", 5, 1, GraphicsQuality::Medium)};
    // Each group here is seven slots long, so slots eight and nine tell which group came next. At
    // Low both H and M are passed over and the order wraps round to A itself.
    EXPECT_EQ(Names(road::RoadLayingOrder(groups, GraphicsQuality::Low, 0, 9)), "AS A0 A1 A2 A3 A4 AE AS A0");
    EXPECT_EQ(Names(road::RoadLayingOrder(groups, GraphicsQuality::Medium, 0, 9)),
              "AS A0 A1 A2 A3 A4 AE MS M0");
    EXPECT_EQ(Names(road::RoadLayingOrder(groups, GraphicsQuality::High, 0, 9)),
              "AS A0 A1 A2 A3 A4 AE HS H0");
}

TEST(RoadValidation, FaultsAreNamed) {
    struct Case {
        const char* what;
        std::vector<RoadGroup> (*make)(Parts&);
        GraphicsQuality quality;
        const char* expect;  // part of the first problem
    };
    // The makers capture nothing, so they fit the plain function pointer. They get the Parts from
    // the caller, which keeps the objects alive after the maker returns.
    const Case cases[] = {
        {"no groups", [](Parts&) { return std::vector<RoadGroup>{}; }, GraphicsQuality::Low,
         "no road groups"},
        {"an empty inner list",
         [](Parts& p) {
             return std::vector<RoadGroup>{p.Group("A", 5), p.Group("B", 0)};
         },
         GraphicsQuality::Low, "no inner parts"},
        {"only high groups at low quality",
         [](Parts& p) { return std::vector<RoadGroup>{p.Group("A", 5, 1, GraphicsQuality::High)}; },
         GraphicsQuality::Low, "no group is used"},
        {"every group has the tunnel",
         [](Parts& p) { return std::vector<RoadGroup>{p.Group("T", 6, 1, GraphicsQuality::Low, true)}; },
         GraphicsQuality::Low, "no group to start with"},
        {"a short group looped: its parts come back within five slots",
         [](Parts& p) {
             // The order runs BS B0 B1 B2 B0, so B0 returns after three slots.
             return std::vector<RoadGroup>{p.Group("A", 5), p.Group("B", 3, 2)};
         },
         GraphicsQuality::Low, "is laid again"},
        {"one group alone: its start follows its own end too soon",
         [](Parts& p) {
             auto g = p.Group("A", 5);
             // The last inner part is also the ending, so two slots in a row name the same object.
             g.endingRoadPart = g.innerRoadParts[4];
             return std::vector<RoadGroup>{g};
         },
         GraphicsQuality::Low, "'A4' is laid again 1 slots later"},
        {"a part shared by two groups next to each other",
         [](Parts& p) {
             auto a = p.Group("A", 5), b = p.Group("B", 5);
             // A4 is laid, then AE, then A4 again as the start of B, two slots later.
             b.startingRoadPart = a.innerRoadParts[4];
             return std::vector<RoadGroup>{a, b};
         },
         GraphicsQuality::Low, "'A4' is laid again"},
        {"a missing ending part",
         [](Parts& p) {
             auto g = p.Group("A", 5);
             g.endingRoadPart = nullptr;
             return std::vector<RoadGroup>{g};
         },
         GraphicsQuality::Low, "no ending part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Parts p;
        const auto problems = road::ValidateRoadGroups(c.make(p), c.quality);
        // Stops the test here when nothing was found, since front() on an empty vector is
        // undefined. Only the first problem is compared, so a case may raise further ones.
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.front().find(c.expect), std::string::npos) << problems.front();
    }
}

TEST(RoadValidation, TheFirstGroupSearchSkipsTunnelsShortListsAndHigherTiers) {
    Parts p;
    const std::vector<RoadGroup> groups{p.Group("T", 6, 1, GraphicsQuality::Low, true), p.Group("S", 4),
                                        p.Group("H", 6, 1, GraphicsQuality::High), p.Group("A", 5)};
    // The indices are T 0, S 1, H 2 and A 3. T has the tunnel, S has four inner parts where five
    // are enough, and H is above Low, which leaves A. At High the search already stops at H.
    EXPECT_EQ(road::FirstRoadGroup(groups, GraphicsQuality::Low, 0), 3);
    EXPECT_EQ(road::FirstRoadGroup(groups, GraphicsQuality::High, 0), 2);
    // 7 modulo 4 groups is 3, so this search begins at A.
    EXPECT_EQ(road::FirstRoadGroup(groups, GraphicsQuality::Low, 7), 3);  // any start wraps round
    EXPECT_EQ(road::FirstRoadGroup({}, GraphicsQuality::Low, 0), -1);
}

}  // namespace
