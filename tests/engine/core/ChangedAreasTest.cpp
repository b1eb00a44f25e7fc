/*
 * Checks the record of which parts of a picture changed at which version. Writers note a rectangle
 * or a whole change under a version number, and a reader passes the version it last saw and the
 * current one to Since. The answer has two distinct forms: a list of parts to copy, perhaps empty,
 * or no list at all, meaning that the whole picture must be copied.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/ChangedAreas.h"

namespace {

using engine::ChangedAreas;
using engine::PixelRect;
using Areas = std::optional<std::vector<PixelRect>>;

}  // namespace

TEST(ChangedAreas, AReaderLearnsWhatChangedSinceItLookedOrThatItMustCopyTheWhole) {
    const PixelRect a{1, 2, 3, 4}, b{10, 0, 5, 5}, c{0, 0, 1, 1};
    struct Case {
        const char* what;
        void (*changes)(ChangedAreas&);
        // A plain function pointer takes only lambdas without captures, so the cases spell the
        // rectangles out again; those literals have to match a, b and c above, or the expected
        // lists no longer fit.
        uint64_t seen, current;
        Areas expected;
    } cases[] = {
        {"nothing since",
         [](ChangedAreas& c) {
             c.Note(2, {1, 2, 3, 4});
         },
         2, 2, std::vector<PixelRect>{}},
        {"one part",
         [](ChangedAreas& c) {
             c.Note(2, {1, 2, 3, 4});
         },
         1, 2, std::vector<PixelRect>{a}},
        {"two versions, both parts",
         [](ChangedAreas& c) {
             c.Note(2, {1, 2, 3, 4});
             c.Note(3, {10, 0, 5, 5});
         },
         1, 3, std::vector<PixelRect>{a, b}},
        {"only the part after what was seen",
         [](ChangedAreas& c) {
             c.Note(2, {1, 2, 3, 4});
             c.Note(3, {10, 0, 5, 5});
         },
         2, 3, std::vector<PixelRect>{b}},
        {"two parts in one version",
         [](ChangedAreas& c) {
             c.Note(2, {1, 2, 3, 4});
             c.Note(2, {0, 0, 1, 1});
         },
         1, 2, std::vector<PixelRect>{a, c}},
        {"a whole change since",
         [](ChangedAreas& c) {
             c.Note(2, {1, 2, 3, 4});
             c.NoteWhole(3);
             c.Note(4, {10, 0, 5, 5});
         },
         2, 4, std::nullopt},
        {"parts after a whole change that was seen",
         [](ChangedAreas& c) {
             c.NoteWhole(3);
             c.Note(4, {10, 0, 5, 5});
         },
         3, 4, std::vector<PixelRect>{b}},
        {"a version changed without a note",
         [](ChangedAreas& c) {
             c.Note(2, {1, 2, 3, 4});
         },
         1, 3, std::nullopt},
        {"a reader of another picture, ahead of this one",
         [](ChangedAreas& c) {
             c.Note(2, {1, 2, 3, 4});
         },
         5, 2, std::nullopt},
        {"an empty part changes nothing but the version",
         [](ChangedAreas& c) {
             // Zero wide, so there is nothing to copy, yet version 2 counts as noted: the answer
             // is an empty list and not nullopt.
             c.Note(2, {4, 4, 0, 7});
         },
         1, 2, std::vector<PixelRect>{}},
        {"further back than the notes reach",
         [](ChangedAreas& c) {
             for (uint64_t v = 2; v < 40; ++v) c.Note(v, {0, 0, 1, 1});
         },
         1, 39, std::nullopt},
        {"recent enough with many notes",
         [](ChangedAreas& c) {
             // The same 38 notes as before, versions 2 to 39, but a reader at 37 needs just the
             // last two.
             for (uint64_t v = 2; v < 40; ++v) c.Note(v, {0, 0, 1, 1});
         },
         37, 39, std::vector<PixelRect>{c, c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ChangedAreas areas;
        k.changes(areas);
        EXPECT_EQ(areas.Since(k.seen, k.current), k.expected);
    }
}
