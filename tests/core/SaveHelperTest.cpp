/*
 * Checks how SaveHelper turns typed values into text and back, mostly on an in-memory store that
 * the fixture installs as the global prefs. A save writes a main and a control copy under
 * scrambled names, and a load gives the value only if both copies agree and their text parses;
 * otherwise the caller's default comes back. The damage tests save through SaveHelper, change the
 * store directly, then load with a default unlike the saved value. The last two tests cover a file
 * store read by a second instance and the bookkeeping for unusable values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/SaveHelper.h"
#include "core/StringEncryptor.h"
#include "core/XOREncryptionDecryption.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FilePrefsStore.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "support/TempDir.h"

namespace {

// googletest builds a new fixture for each test, so each one starts with an empty store_. The
// prefs pointer is global and outlives the fixture, so TearDown clears it before store_ is
// destroyed.
class SaveHelperTest : public testing::Test {
  protected:
    void SetUp() override { engine::SetPrefs(&store_); }
    void TearDown() override { engine::SetPrefs(nullptr); }

    // Overwrites the main copy of key with the scrambled form of text.
    void PutMainCopy(std::string_view key, std::string_view text) {
        // The control copy is left alone, so a key saved earlier with another text now has two
        // copies that disagree.
        store_.SetString(StringEncryptor::EncryptStr(key), StringEncryptor::EncryptStr(text));
    }

    engine::MemoryPrefsStore store_;
};

}  // namespace

TEST_F(SaveHelperTest, ValuesRoundTrip) {
    SaveHelper::SaveString("h5tr7ew6qg", "English");
    SaveHelper::SaveString("emptytext", "");
    SaveHelper::SaveInt("bvbbfgt46c", -123456);
    // The exact comparison below works because 0.7 has few digits. Floats are stored with seven
    // significant digits, so a longer one would come back rounded.
    SaveHelper::SaveFloat("bnvczqq123", 0.7f);
    SaveHelper::SaveFloat("inf", std::numeric_limits<float>::infinity());
    SaveHelper::SaveBool("yghb66rwqb", true);
    SaveHelper::SaveBool("7yu7640vbh", false);
    SaveHelper::SaveVec3("qqrrbb09xx7", 1.5f, -2.0f, 1e-5f);

    EXPECT_EQ(SaveHelper::LoadString("h5tr7ew6qg", "Chinese"), "English");
    // An empty string is a saved value in its own right: HasKey sees it, and the load returns it
    // instead of the default.
    EXPECT_TRUE(SaveHelper::HasKey("emptytext"));
    EXPECT_EQ(SaveHelper::LoadString("emptytext", "default"), "");
    EXPECT_EQ(SaveHelper::LoadInt("bvbbfgt46c", 0), -123456);
    EXPECT_EQ(SaveHelper::LoadFloat("bnvczqq123", 0.5f), 0.7f);
    EXPECT_EQ(SaveHelper::LoadFloat("inf", 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(SaveHelper::LoadBool("yghb66rwqb", false));
    EXPECT_FALSE(SaveHelper::LoadBool("7yu7640vbh", true));
    EXPECT_EQ(SaveHelper::LoadVec3("qqrrbb09xx7", 0, 0, 0), engine::Vec3(1.5f, -2.0f, 1e-5f));
}

TEST_F(SaveHelperTest, EachValueIsTwoScrambledEntriesAndSavingDoesNotFlush) {
    SaveHelper::SaveInt("totalcash1", 250);
    const std::string mainName = StringEncryptor::EncryptStr("totalcash1");
    const std::string controlName = StringEncryptor::EncryptStrControl("totalcash1");
    ASSERT_EQ(store_.Entries().size(), 2u);
    EXPECT_EQ(store_.GetString(mainName, ""), StringEncryptor::EncryptStr("250"));
    EXPECT_EQ(store_.GetString(controlName, ""), StringEncryptor::EncryptStrControl("250"));
    for (const auto& [name, value] : store_.Entries()) {
        // Scrambling makes two characters out of each one: the ten of totalcash1 give 20, and the
        // three of 250 give 6.
        EXPECT_EQ(name.size(), 20u);
        EXPECT_EQ(value.size(), 6u);
        for (const char c : name + value) EXPECT_GE(XOREncryptionDecryption::GetNFromB64(c), 0) << c;
    }
    EXPECT_EQ(store_.FlushCount(), 0);

    EXPECT_TRUE(SaveHelper::WriteToDisc());
    EXPECT_EQ(store_.FlushCount(), 1);
}

TEST_F(SaveHelperTest, CopiesThatAreMissingOrDisagreeLoadTheDefault) {
    const struct {
        const char* what;
        std::string deletedName;
    } cases[] = {
        {"control copy deleted", StringEncryptor::EncryptStrControl("experience")},
        {"main copy deleted", StringEncryptor::EncryptStr("experience")},
    };
    // The save at the top of each pass writes both copies again, which undoes the deletion of the
    // pass before.
    for (const auto& c : cases) {
        SaveHelper::SaveInt("experience", 900);
        store_.DeleteKey(c.deletedName);
        EXPECT_FALSE(SaveHelper::HasKey("experience")) << c.what;
        EXPECT_EQ(SaveHelper::LoadInt("experience", -1), -1) << c.what;
    }

    SaveHelper::SaveInt("experience", 900);
    // Main now says 999999 while control still says 900. Neither copy wins: the key counts as
    // absent and the load gives -1.
    PutMainCopy("experience", "999999");
    EXPECT_FALSE(SaveHelper::HasKey("experience"));
    EXPECT_EQ(SaveHelper::LoadInt("experience", -1), -1);

    EXPECT_EQ(SaveHelper::LoadInt("neversaved", 7), 7);
    EXPECT_EQ(SaveHelper::LoadString("neversaved", "x"), "x");

    // The next save writes both copies again.
    SaveHelper::SaveInt("experience", 901);
    EXPECT_EQ(SaveHelper::LoadInt("experience", -1), 901);
}

TEST_F(SaveHelperTest, AgreedTextThatDoesNotParseLoadsTheDefault) {
    // Both copies agree here, so HasKey is true. It tells that a text is stored, not that the text
    // fits the type being loaded.
    SaveHelper::SaveString("k", "not a number");
    EXPECT_TRUE(SaveHelper::HasKey("k"));
    EXPECT_EQ(SaveHelper::LoadInt("k", 3), 3);
    EXPECT_EQ(SaveHelper::LoadFloat("k", 0.25f), 0.25f);
    EXPECT_TRUE(SaveHelper::LoadBool("k", true));
    // A comma is not a decimal separator, and the text is refused whole: the load gives 0.25, not
    // 1 from the leading digit.
    SaveHelper::SaveString("k", "1,5");
    EXPECT_EQ(SaveHelper::LoadFloat("k", 0.25f), 0.25f);
    // An integer load does not cut off a fraction: 12.5 gives the default 3, not 12.
    SaveHelper::SaveString("k", "12.5");
    EXPECT_EQ(SaveHelper::LoadInt("k", 3), 3);
}

TEST_F(SaveHelperTest, BoolLoadIgnoresLetterCaseAndBlanks) {
    const struct {
        const char* stored;
        bool expected;
    } cases[] = {{"True", true}, {"tRuE", true}, {"  TRUE ", true}, {"false", false}, {"\tFALSE\n", false}};
    for (const auto& c : cases) {
        SaveHelper::SaveString("flag", c.stored);
        // The default is the opposite of the expected answer, so a text that failed to parse could
        // not pass by luck.
        EXPECT_EQ(SaveHelper::LoadBool("flag", !c.expected), c.expected) << c.stored;
    }
}

TEST_F(SaveHelperTest, NumbersAreStoredInTheirFixedTextForms) {
    SaveHelper::SaveFloat("f", 1.2345678e8f);
    // The float nearest to this literal is 123456784, but its text reads back as 123456800: digits
    // past the seventh are lost.
    EXPECT_EQ(SaveHelper::LoadString("f", ""), "1.234568E+08");
    SaveHelper::SaveFloat("f", std::nanf(""));
    EXPECT_EQ(SaveHelper::LoadString("f", ""), "NaN");
    EXPECT_TRUE(std::isnan(SaveHelper::LoadFloat("f", 0)));
    SaveHelper::SaveInt("i", -5);
    EXPECT_EQ(SaveHelper::LoadString("i", ""), "-5");
    SaveHelper::SaveBool("b", true);
    EXPECT_EQ(SaveHelper::LoadString("b", ""), "True");
}

TEST_F(SaveHelperTest, VectorComponentsLoadOneByOne) {
    // A vector is three float entries whose keys end in 0, 1 and 2. Only paint1, the y part,
    // exists here, so x and z each take their own default, 7 and 9.
    SaveHelper::SaveFloat("paint1", 0.25f);
    EXPECT_EQ(SaveHelper::LoadVec3("paint", 7, 8, 9), engine::Vec3(7, 0.25f, 9));
}

TEST_F(SaveHelperTest, ColourKeepsRgbOnlyAndLoadsOpaque) {
    SaveHelper::SaveColor("tint", 0.1f, 0.2f, 0.3f, 0.4f);
    // Three channels with two copies each make six entries. Alpha has none, so neither the saved
    // 0.4 nor the default's 0.5 shows up in the load.
    EXPECT_EQ(store_.Entries().size(), 6u);
    EXPECT_TRUE(SaveHelper::HasKey("tintr") && SaveHelper::HasKey("tintg") && SaveHelper::HasKey("tintb"));
    EXPECT_EQ(SaveHelper::LoadColor("tint", 0, 0, 0, 0.5f), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(SaveHelper::LoadColor("nocolour", 0.5f, 0.6f, 0.7f, 0.0f),
              engine::Color(0.5f, 0.6f, 0.7f, 1.0f));
}

TEST_F(SaveHelperTest, DatesKeepTheirKindThroughTheirBinaryForm) {
    engine::ManualWallClock clock(0, 2 * 3600);  // two hours east of UTC
    engine::SetWallClock(&clock);
    const int64_t ticks = 639'000'000'000'000'000;
    const engine::DateTime dates[] = {
        {ticks, engine::DateTimeKind::Utc},
        {ticks, engine::DateTimeKind::Unspecified},
        {ticks, engine::DateTimeKind::Local},
    };
    // A date one tick after the start cannot be mistaken for any of the saved ones.
    const engine::DateTime fallback(1, engine::DateTimeKind::Utc);
    for (const engine::DateTime& date : dates) {
        SaveHelper::SaveDateTime("0987mnbv1q", date);
        EXPECT_EQ(SaveHelper::LoadDateTime("0987mnbv1q", fallback), date) << int(date.Kind());
    }
    // A local date is kept as UTC ticks with kind 2: a negative number.
    EXPECT_EQ(SaveHelper::LoadString("0987mnbv1q", "")[0], '-');

    SaveHelper::SaveString("0987mnbv1q", "yesterday");
    EXPECT_EQ(SaveHelper::LoadDateTime("0987mnbv1q", fallback), fallback);
    // Every bit of -1 is set, so the top two bits, which hold the kind, read 3.
    SaveHelper::SaveString("0987mnbv1q", "-1");  // kind 3 does not exist
    EXPECT_EQ(SaveHelper::LoadDateTime("0987mnbv1q", fallback), fallback);
    // The clock is a local of this test, so the global pointer must let go of it before the test
    // returns.
    engine::SetWallClock(nullptr);
}

TEST_F(SaveHelperTest, NonAsciiTextIsKeptWithQuestionMarks) {
    // The two UTF-8 bytes of the one letter become a single question mark. Both copies lose the
    // letter in the same way, so they still agree.
    SaveHelper::SaveString("name", "Espa\xC3\xB1ol");
    EXPECT_TRUE(SaveHelper::HasKey("name"));
    EXPECT_EQ(SaveHelper::LoadString("name", ""), "Espa?ol");
}

TEST_F(SaveHelperTest, DeleteAllKeysEmptiesTheStore) {
    SaveHelper::SaveInt("a", 1);
    SaveHelper::SaveInt("b", 2);
    SaveHelper::DeleteAllKeys();
    EXPECT_TRUE(store_.Entries().empty());
    EXPECT_EQ(SaveHelper::LoadInt("a", 0), 0);
}

TEST(SaveHelperOnDisk, ProfileSurvivesARestart) {
    TempDir dir;
    {
        engine::FilePrefsStore store(dir.Path());
        engine::SetPrefs(&store);
        SaveHelper::SaveInt("level", 12);
        SaveHelper::SaveFloat("volume", 0.7f);
        SaveHelper::SaveString("language", "English");
        EXPECT_TRUE(SaveHelper::WriteToDisc());
    }
    // A second store on the same directory has to get its values from what the first one wrote, as
    // the two share no memory.
    engine::FilePrefsStore reloaded(dir.Path());
    engine::SetPrefs(&reloaded);
    EXPECT_EQ(SaveHelper::LoadInt("level", 1), 12);
    EXPECT_EQ(SaveHelper::LoadFloat("volume", 0), 0.7f);
    EXPECT_EQ(SaveHelper::LoadString("language", ""), "English");
    engine::SetPrefs(nullptr);
}

// A value that can never load again (a copy missing, the two disagreeing) is dropped from the
// store, so later saves stop carrying it, and every unusable value asks for its group to be saved;
// a good value or one never saved asks for nothing.
TEST_F(SaveHelperTest, AnUnusableValueIsDroppedAndNotedForRepair) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        // True when neither copy is in the store after the load. That also holds for the never
        // saved case, where there was nothing to drop.
        bool dropped;
        bool repair;
    };
    const std::string mainName = StringEncryptor::EncryptStr("totalcash1");
    const std::string controlName = StringEncryptor::EncryptStrControl("totalcash1");
    const Case cases[] = {
        {"good", [] {}, false, false},
        {"never saved", [&] { store_.DeleteAll(); }, true, false},
        {"control copy missing", [&] { store_.DeleteKey(controlName); }, true, true},
        {"main copy missing", [&] { store_.DeleteKey(mainName); }, true, true},
        {"copies disagree", [&] { PutMainCopy("totalcash1", "900"); }, true, true},
        {"not a number", [&] { SaveHelper::SaveString("totalcash1", "lots"); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store_.DeleteAll();
        SaveHelper::SaveInt("totalcash1", 250);
        // Taking the note before the damage keeps the check at the end about this case's load
        // alone.
        SaveHelper::TakeRepairs();
        c.damage();
        const int loaded = SaveHelper::LoadInt("totalcash1", 7);
        // The condition groups as (repair or dropped) ? 7 : 250. The text "lots" is not dropped,
        // since its copies agree, but it still loads as 7.
        EXPECT_EQ(loaded, c.repair || c.dropped ? 7 : 250);
        EXPECT_EQ(!store_.HasKey(mainName) && !store_.HasKey(controlName), c.dropped);
        EXPECT_EQ(SaveHelper::TakeRepairs(), c.repair);
    }
}
