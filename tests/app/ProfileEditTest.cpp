/*
 * Checks how PlanProfileEdit turns NAME=VALUE assignments into writes, each a storage key and the
 * text to save, or refuses them with an error. The kind of value allowed follows from what the
 * profile holds now or, for a value not saved yet, from the type of its field. The tests look at
 * the returned plan and save nothing.
 */
#include <gtest/gtest.h>

#include "app/ProfileEdit.h"
#include "core/SaveConstants.h"

namespace {
// A profile as the dump gives it: a whole number, a float, a flag, a text, a date in ticks.
ProfileDump CurrentProfile() {
    // Leaves out totalCash, everRatedMe and lifetimeWheelieTimer on purpose of the cases below,
    // which use them as values not saved yet. Adding one here would move its case to the other
    // path and put a "now" part in its error.
    ProfileDump dump;
    dump.values = {{"firstTimeTheGameOpened", "638712864000000000"},
                   {"hasAgreedTerms", "False"},
                   {"language", "Chinese"},
                   {"level", "1"},
                   {"lifetimeMaxSpeed", "12.5"},
                   {"sensitivity", "0.5"}};
    return dump;
}
}  // namespace

// An index becomes part of the key: motorIsOwned#3 ends in 3, the y of position 3 ends in 31 (the
// index, then 1 for y), and mission#1_7 ends in _1_7. Flags are accepted in any of the cases shown
// but written as True or False, while 300 for a float stays 300. The long date must keep its last
// digit, which a trip through a double would lose.
TEST(ProfileEdit, ValuesAreWrittenInTheSavedFormUnderTheGamesKeys) {
    struct Case {
        const char* assignment;
        std::string key;
        const char* value;
    };
    const std::string cash(SaveConstants::totalCash), owned(SaveConstants::motorIsOwned);
    const Case cases[] = {
        {"level=12", std::string(SaveConstants::level), "12"},
        {"totalCash=5000", cash, "5000"},  // not in the profile yet: a whole number
        {"hasAgreedTerms=TRUE", std::string(SaveConstants::hasAgreedTerms), "True"},
        {"hasAgreedTerms=false", std::string(SaveConstants::hasAgreedTerms), "False"},
        {"sensitivity=0.25", std::string(SaveConstants::sensitivity), "0.25"},
        {"lifetimeMaxSpeed=300", std::string(SaveConstants::lifetimeMaxSpeed), "300"},
        {"language=English", std::string(SaveConstants::language), "English"},
        {"firstTimeTheGameOpened=638712864000000001", std::string(SaveConstants::firstTimeTheGameOpened),
         "638712864000000001"},
        // clang-format off
        {"motorIsOwned#3=true", owned + "3", "True"},
        {"motorSelectedColorThumbPosition#3.y=0.5", std::string(SaveConstants::motorSelectedColorThumbPosition) + "31", "0.5"},
        {"mission#1_7=3", std::string(SaveConstants::mission) + "_1_7", "3"},
        // Not in the profile yet: the holder field's type decides.
        {"lifetimeWheelieTimer=2.5", std::string(SaveConstants::lifetimeWheelieTimer), "2.5"},
        {"everRatedMe=true", std::string(SaveConstants::everRatedMe), "True"},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        std::string error;
        auto writes = PlanProfileEdit(CurrentProfile(), {c.assignment}, error);
        // Stops the test on a refusal, since the lines below read from the plan.
        ASSERT_TRUE(writes) << error;
        ASSERT_EQ(writes->size(), 1u);
        EXPECT_EQ((*writes)[0].logicalKey, c.key);
        EXPECT_EQ((*writes)[0].value, c.value);
    }
}

// A name must have an index exactly when its value is stored by index: level#3 and a bare
// motorIsOwned are both unknown. 99999999999 is refused for level because it is above 2147483647,
// the largest 32-bit whole number. The error quotes the current value, as in "now 1", only when
// the profile has one.
TEST(ProfileEdit, UnknownNamesAndBadValuesAreRefusedByName) {
    struct Case {
        const char* assignment;
        const char* error;
    };
    const Case cases[] = {
        // clang-format off
        {"nothing=1", "no saved value is named 'nothing'"},
        {"level#3=1", "no saved value is named 'level#3'"},
        {"motorIsOwned=true", "no saved value is named 'motorIsOwned'"},
        {"motorIsOwned#x=true", "no saved value is named 'motorIsOwned#x'"},
        {"motorSelectedColorThumbPosition#3.w=1", "no saved value is named 'motorSelectedColorThumbPosition#3.w'"},
        {"mission#1=3", "no saved value is named 'mission#1'"},
        {"level=12.5", "level holds a whole number (now 1), not '12.5'"},
        {"level=99999999999", "level holds a whole number (now 1), not '99999999999'"},
        {"level=", "level holds a whole number (now 1), not ''"},
        {"hasAgreedTerms=1", "hasAgreedTerms holds true or false (now False), not '1'"},
        {"sensitivity=half", "sensitivity holds a number (now 0.5), not 'half'"},
        {"=5", "not NAME=VALUE: '=5'"},
        {"totalCash=lots", "totalCash holds a whole number, not 'lots'"},
        {"everRatedMe=yes", "everRatedMe holds true or false, not 'yes'"},
        {"motorIsOwned#3=yes", "motorIsOwned#3 holds true, false or a number, not 'yes'"},
        {"level", "not NAME=VALUE: 'level'"},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        std::string error;
        // A good assignment before the bad one is not written either.
        EXPECT_FALSE(PlanProfileEdit(CurrentProfile(), {"totalCash=5000", c.assignment}, error));
        // Compares the start of the error. It must be about the second assignment, as the first is
        // good.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}
