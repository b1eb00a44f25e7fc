/*
 * Checks that the listed text getters look up the right keys, put their arguments in the right
 * places and follow the speed unit, and that the shipped string table can serve those look-ups.
 * One catalogue of calls drives two tests: against a generated table whose texts echo their keys,
 * and against the shipped table to see that the keys have text. Other tests install tiny tables of
 * their own or read the shipped one. The active table and Globals.speedUnit are shared state, so
 * the fixture unloads the table after a test and InMph puts the unit back after its call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FreshHolders.h"
#include "core/LanguageHelper.h"
#include "core/UtilityFormats.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizationTable.h"

namespace {

using LH = LanguageHelper;

// Runs one call with the unit set to Mph. The text has to be built before the earlier unit is put
// back, because the getters read the unit while they run. Without the restore, later calls in a
// catalogue loop would run in Mph too.
std::string InMph(const std::function<std::string()>& call) {
    const SpeedUnit before = Globals.speedUnit;
    Globals.speedUnit = SpeedUnit::Mph;
    std::string text = call();
    Globals.speedUnit = before;
    return text;
}

// One call of every getter, the key it must look up and the texts it must put in for "%1".."%3".
struct GetterCase {
    // Only a label for failure messages, so it may say more than the name, as in
    // "GetMissionDistanceText in Mph".
    const char* getter;
    // Wrapped in a function so that the getter runs when a test invokes it, after the test's table
    // is installed, and not while the catalogue is being built.
    std::function<std::string()> call;
    // Not unique across rows: GetEveningText and GetTimeOfDayText(Evening) both expect "Evening".
    std::string key;
    // Final text in placeholder order, so number formatting is checked as well: 12000 is expected
    // as "12000" from GetTotalKeysText but as "12,000" from GetMessageUnlockNeedKeyAndCashText.
    // With fewer than three entries the remaining placeholders must stay in the text unfilled.
    std::vector<std::string> args;
};

// Built on the first call and shared by both tests that walk it. A new getter is covered by them
// only once it has a row here, and a getter that chooses among keys needs a row for each choice,
// as GetLocationText has for its four locations.
const std::vector<GetterCase>& Catalogue() {
    static const std::vector<GetterCase> cases = {
        {"GetFirstLetterOfSecondText",
         [] { return LH::GetFirstLetterOfSecondText(); },
         "FirstLetterOfSecond",
         {}},
        {"GetTimeIsUpText", [] { return LH::GetTimeIsUpText(); }, "TimeIsUp", {}},
        {"GetCrashedText", [] { return LH::GetCrashedText(); }, "Crashed", {}},
        {"GetOkShortText", [] { return LH::GetOkShortText(); }, "OkShort", {}},
        {"GetHighScoreText", [] { return LH::GetHighScoreText(); }, "HighScore", {}},
        {"GetMissionText", [] { return LH::GetMissionText(); }, "Mission", {}},
        {"GetMissionCompletedText", [] { return LH::GetMissionCompletedText(); }, "MissionCompleted", {}},
        {"GetMessagePleaseWaitText", [] { return LH::GetMessagePleaseWaitText(); }, "MessagePleaseWait", {}},
        {"GetOkText", [] { return LH::GetOkText(); }, "Ok", {}},
        {"GetFeatureUnlockedText", [] { return LH::GetFeatureUnlockedText(); }, "FeatureUnlocked", {}},
        {"GetFeatureHornText", [] { return LH::GetFeatureHornText(); }, "FeatureHorn", {}},
        {"GetFeatureWheelieText", [] { return LH::GetFeatureWheelieText(); }, "FeatureWheelie", {}},
        {"GetFeatureReadyForSaleText",
         [] { return LH::GetFeatureReadyForSaleText(); },
         "FeatureReadyForSale",
         {}},
        {"GetFeatureLookText", [] { return LH::GetFeatureLookText(); }, "FeatureLook", {}},
        {"GetBikeReadyForSaleText", [] { return LH::GetBikeReadyForSaleText(); }, "BikeReadyForSale", {}},
        {"GetProgressText", [] { return LH::GetProgressText(); }, "Progress", {}},
        {"GetOvertakesLeftText", [] { return LH::GetOvertakesLeftText(); }, "OvertakesLeft", {}},
        {"GetComboLeftText", [] { return LH::GetComboLeftText(); }, "ComboLeft", {}},
        {"GetDistanceLeftText", [] { return LH::GetDistanceLeftText(); }, "DistanceLeft", {}},
        {"GetDoubleCashText", [] { return LH::GetDoubleCashText(); }, "DoubleCash", {}},
        {"GetEveningText", [] { return LH::GetEveningText(); }, "Evening", {}},
        {"GetNightText", [] { return LH::GetNightText(); }, "Night", {}},
        {"GetGoText", [] { return LH::GetGoText(); }, "Go", {}},
        {"GetSkipMissionText", [] { return LH::GetSkipMissionText(); }, "SkipMission", {}},
        {"GetNextText", [] { return LH::GetNextText(); }, "Next", {}},
        {"GetPlayText", [] { return LH::GetPlayText(); }, "Play", {}},
        {"GetInspectText", [] { return LH::GetInspectText(); }, "Inspect", {}},
        {"GetYesText", [] { return LH::GetYesText(); }, "Yes", {}},
        {"GetMissionFinishInTimeText", [] { return LH::GetMissionFinishInTimeText(); }, "Finish_in_Time", {}},
        {"GetMessageApplyColorText", [] { return LH::GetMessageApplyColorText(); }, "MessageApplyColor", {}},
        {"GetMessage_GGS_ErrorText", [] { return LH::GetMessage_GGS_ErrorText(); }, "Message_GGS_Error", {}},
        {"GetMessage_GGS_Error_ShortText",
         [] { return LH::GetMessage_GGS_Error_ShortText(); },
         "Message_GGS_Error_Short",
         {}},
        {"GetMessageMissionsCompletedText",
         [] { return LH::GetMessageMissionsCompletedText(); },
         "MessageMissionsCompleted",
         {}},
        {"GetFacebookLikeDescText", [] { return LH::GetFacebookLikeDescText(); }, "FacebookLikeDesc", {}},
        {"GetInstagramFollowDescText",
         [] { return LH::GetInstagramFollowDescText(); },
         "InstagramFollowDesc",
         {}},
        {"GetYoutubeSubscribeDescText",
         [] { return LH::GetYoutubeSubscribeDescText(); },
         "YoutubeSubscribeDesc",
         {}},
        {"GetWatchVideoDescCashText",
         [] { return LH::GetWatchVideoDescCashText(); },
         "WatchVideoDescCash",
         {}},
        {"GetWatchVideoDescGoldText",
         [] { return LH::GetWatchVideoDescGoldText(); },
         "WatchVideoDescGold",
         {}},
        {"GetAlreadyAwardedText", [] { return LH::GetAlreadyAwardedText(); }, "AlreadyAwarded", {}},
        {"GetWatchLaterText", [] { return LH::GetWatchLaterText(); }, "WatchLater", {}},
        {"GetGooglePlayText", [] { return LH::GetGooglePlayText(); }, "GooglePlay", {}},
        {"GetTakenText", [] { return LH::GetTakenText(); }, "Taken", {}},
        {"GetCloudText", [] { return LH::GetCloudText(); }, "Cloud", {}},
        {"GetLocalText", [] { return LH::GetLocalText(); }, "Local", {}},
        {"GetSaveText", [] { return LH::GetSaveText(); }, "Save", {}},
        {"GetLoadText", [] { return LH::GetLoadText(); }, "Load", {}},
        {"GetDeleteText", [] { return LH::GetDeleteText(); }, "Delete", {}},
        {"GetCloudLoadWarningText", [] { return LH::GetCloudLoadWarningText(); }, "CloudLoadWarning", {}},
        {"GetCloudSaveWarningText", [] { return LH::GetCloudSaveWarningText(); }, "CloudSaveWarning", {}},
        {"GetCloudDeleteWarningText",
         [] { return LH::GetCloudDeleteWarningText(); },
         "CloudDeleteWarning",
         {}},
        {"GetCloudLoadSuccessText", [] { return LH::GetCloudLoadSuccessText(); }, "CloudLoadSuccess", {}},
        {"GetCloudSaveSuccessText", [] { return LH::GetCloudSaveSuccessText(); }, "CloudSaveSuccess", {}},
        {"GetCloudDeleteSuccessText",
         [] { return LH::GetCloudDeleteSuccessText(); },
         "CloudDeleteSuccess",
         {}},
        {"GetCloudLoadFailText", [] { return LH::GetCloudLoadFailText(); }, "CloudLoadFail", {}},
        {"GetCloudSaveFailText", [] { return LH::GetCloudSaveFailText(); }, "CloudSaveFail", {}},
        {"GetTextFromKey", [] { return LH::GetTextFromKey("UpgradeNeeded"); }, "UpgradeNeeded", {}},
        {"GetGameModeText(Career)", [] { return LH::GetGameModeText(GameMode::Career); }, "Career", {}},
        {"GetGameModeText(Endless)", [] { return LH::GetGameModeText(GameMode::Endless); }, "Endless", {}},
        {"GetGameModeText(TimeTrial)",
         [] { return LH::GetGameModeText(GameMode::TimeTrial); },
         "TimeTrial",
         {}},
        {"GetGameModeText(Relax)", [] { return LH::GetGameModeText(GameMode::Relax); }, "Relax", {}},
        {"GetDifficultyModeText(OneWay)",
         [] { return LH::GetDifficultyModeText(DifficultyMode::OneWay); },
         "OneWay",
         {}},
        {"GetDifficultyModeText(TwoWay)",
         [] { return LH::GetDifficultyModeText(DifficultyMode::TwoWay); },
         "TwoWay",
         {}},
        {"GetLocationText(Highway)", [] { return LH::GetLocationText(Location::Highway); }, "Highway", {}},
        {"GetLocationText(Desert)", [] { return LH::GetLocationText(Location::Desert); }, "Desert", {}},
        {"GetLocationText(City)", [] { return LH::GetLocationText(Location::City); }, "City", {}},
        {"GetLocationText(Winter)", [] { return LH::GetLocationText(Location::Winter); }, "Winter", {}},
        {"GetTimeOfDayText(Noon)", [] { return LH::GetTimeOfDayText(TimeOfDay::Noon); }, "Noon", {}},
        {"GetTimeOfDayText(Evening)", [] { return LH::GetTimeOfDayText(TimeOfDay::Evening); }, "Evening", {}},
        {"GetTimeOfDayText(Night)", [] { return LH::GetTimeOfDayText(TimeOfDay::Night); }, "Night", {}},
        {"GetGraphicsQualityText(High)",
         [] { return LH::GetGraphicsQualityText(GraphicsQuality::High); },
         "High",
         {}},
        {"GetGraphicsQualityText(Medium)",
         [] { return LH::GetGraphicsQualityText(GraphicsQuality::Medium); },
         "Medium",
         {}},
        {"GetGraphicsQualityText(Low)",
         [] { return LH::GetGraphicsQualityText(GraphicsQuality::Low); },
         "Low",
         {}},
        {"GetLevelUpRewardDescText",
         [] { return LH::GetLevelUpRewardDescText(12000); },
         "LevelUpDesc",
         {"12000"}},
        {"GetMissionCompleteEarlyText",
         [] { return LH::GetMissionCompleteEarlyText(45); },
         "Complete_Early",
         {"45"}},
        {"GetMissionOvertakeText",
         [] { return LH::GetMissionOvertakeText(90, 12); },
         "Y_Overtakes_in_X_Secs",
         {"90", "12"}},
        {"GetMissionMaxComboText",
         [] { return LH::GetMissionMaxComboText(60, 7); },
         "Y_MaxCombo_in_X_Secs",
         {"60", "7"}},
        {"GetMissionDistanceText",
         [] { return LH::GetMissionDistanceText(90, 4); },
         "Y_Distance_in_X_Secs",
         {"90", "4"}},
        {"GetRequireLevelText", [] { return LH::GetRequireLevelText(14); }, "RequireLevel", {"14"}},
        {"GetMissionXText", [] { return LH::GetMissionXText(42); }, "MissionX", {"42"}},
        {"GetAwardGoldText", [] { return LH::GetAwardGoldText(2); }, "AwardGold", {"2"}},
        {"GetPowerNeededText", [] { return LH::GetPowerNeededText(1500); }, "PowerNeeded", {"1500"}},
        {"GetPowerRecommendedText",
         [] { return LH::GetPowerRecommendedText(-3); },
         "PowerRecommended",
         {"-3"}},
        {"GetMessageSkipMissionText",
         [] { return LH::GetMessageSkipMissionText("1,234"); },
         "MessageSkipMission",
         {"1,234"}},
        {"GetCloudDateText",
         [] { return LH::GetCloudDateText("2024-05-01 10:00"); },
         "CloudDate",
         {"2024-05-01 10:00"}},
        {"GetCloudTotalCashText",
         [] { return LH::GetCloudTotalCashText("12,000"); },
         "CloudTotalCash",
         {"12,000"}},
        {"GetCloudTotalGoldText", [] { return LH::GetCloudTotalGoldText("35"); }, "CloudTotalGold", {"35"}},
        {"GetCloudUnlockedBikesText",
         [] { return LH::GetCloudUnlockedBikesText("3"); },
         "CloudUnlockedBikes",
         {"3"}},
        {"GetCloudSummaryText",
         [] { return LH::GetCloudSummaryText("12,000", "35", "3"); },
         "CloudSummarySmallLetters",
         {"12,000", "35", "3"}},
        {"GetMissionDistanceText in Mph",
         [] { return InMph([] { return LH::GetMissionDistanceText(90, 4); }); },
         "Y_Distance_in_X_Secs_Miles",
         {"90", "2.5"}},
        {"GetBuyText", [] { return LH::GetBuyText(); }, "Buy", {}},
        {"GetUnlockText", [] { return LH::GetUnlockText(); }, "Unlock", {}},
        {"GetMessageQuitText", [] { return LH::GetMessageQuitText(); }, "MessageQuit", {}},
        {"GetMessageUnlockNeedKeyText",
         [] { return LH::GetMessageUnlockNeedKeyText(); },
         "MessageUnlockNeedKey",
         {}},
        {"GetMessageUnlockKeyFreeText",
         [] { return LH::GetMessageUnlockKeyFreeText(); },
         "MessageUnlockKeyFree",
         {}},
        {"GetMessageSpendKeyFailText",
         [] { return LH::GetMessageSpendKeyFailText(); },
         "MessageSpendKeyFail",
         {}},
        {"GetMessageSpendCashFailText",
         [] { return LH::GetMessageSpendCashFailText(); },
         "MessageSpendCashFail",
         {}},
        {"GetMessageSpendGoldFailText",
         [] { return LH::GetMessageSpendGoldFailText(); },
         "MessageSpendGoldFail",
         {}},
        {"GetMessageWatchVideoText", [] { return LH::GetMessageWatchVideoText(); }, "MessageWatchVideo", {}},
        {"GetQuitText", [] { return LH::GetQuitText(); }, "Quit", {}},
        {"GetWatchText", [] { return LH::GetWatchText(); }, "Watch", {}},
        {"GetVideoFailText", [] { return LH::GetVideoFailText(); }, "VideoFail", {}},
        {"GetGameCenterText", [] { return LH::GetGameCenterText(); }, "GameCenter", {}},
        {"GetSocialText", [] { return LH::GetSocialText(); }, "Social", {}},
        {"GetGuestText", [] { return LH::GetGuestText(); }, "Guest", {}},
        {"GetEndlessText", [] { return LH::GetEndlessText(); }, "Endless", {}},
        {"GetTimeTrialText", [] { return LH::GetTimeTrialText(); }, "TimeTrial", {}},
        {"GetOneWayText", [] { return LH::GetOneWayText(); }, "OneWay", {}},
        {"GetTwoWayText", [] { return LH::GetTwoWayText(); }, "TwoWay", {}},
        {"GetComingSoonText", [] { return LH::GetComingSoonText(); }, "ComingSoon", {}},
        {"GetDailyBonusReadySmallLettersText",
         [] { return LH::GetDailyBonusReadySmallLettersText(); },
         "DailyBonusReadySmallLetters",
         {}},
        {"GetGettingRustySmallLettersText",
         [] { return LH::GetGettingRustySmallLettersText(); },
         "GettingRustySmallLetters",
         {}},
        {"GetMissedYouSmallLettersText",
         [] { return LH::GetMissedYouSmallLettersText(); },
         "MissedYouSmallLetters",
         {}},
        {"GetCloudDeleteFailText", [] { return LH::GetCloudDeleteFailText(); }, "CloudDeleteFail", {}},
        {"GetCloudNoDataText", [] { return LH::GetCloudNoDataText(); }, "CloudNoData", {}},
        {"GetTotalKeysText", [] { return LH::GetTotalKeysText(12000); }, "TotalKeys", {"12000"}},
        {"GetAwardCashText", [] { return LH::GetAwardCashText(12000); }, "AwardCash", {"12000"}},
        {"GetMessageUnlockNeedKeyAndCashText",
         [] { return LH::GetMessageUnlockNeedKeyAndCashText(12000); },
         "MessageUnlockNeedKeyAndCash",
         {"12,000"}},
        {"GetMessageUnlockNeedCashText",
         [] { return LH::GetMessageUnlockNeedCashText(1234567); },
         "MessageUnlockNeedCash",
         {"1,234,567"}},
        {"GetMessageUnlockNeedKeyAndGoldText",
         [] { return LH::GetMessageUnlockNeedKeyAndGoldText(999); },
         "MessageUnlockNeedKeyAndGold",
         {"999"}},
        {"GetMessageUnlockNeedGoldText",
         [] { return LH::GetMessageUnlockNeedGoldText(-1000); },
         "MessageUnlockNeedGold",
         {"-1,000"}},
    };
    return cases;
}

// Keys that callers pass to GetTextFromKey: settings list items and the career map's warnings.
std::vector<std::string> KeysPassedByCallers() {
    std::vector<std::string> keys = {"UpgradeRecommended", "UpgradeNeeded", "NewBikeRecommended",
                                     "NewBikeNeeded"};
    // The enumerator's name is itself the key. Adding or renaming a value in one of these enums
    // therefore calls for a row of the same name in the shipped table, or the Chinese text test
    // fails.
    for (const auto& e : EnumEntries<SteeringType>()) keys.emplace_back(e.name);
    for (const auto& e : EnumEntries<ThrottleType>()) keys.emplace_back(e.name);
    for (const auto& e : EnumEntries<GearType>()) keys.emplace_back(e.name);
    for (const auto& e : EnumEntries<GraphicsQuality>()) keys.emplace_back(e.name);
    for (const auto& e : EnumEntries<SpeedUnit>()) keys.emplace_back(e.name);
    for (const auto& e : EnumEntries<MissionType>()) keys.emplace_back(e.name);
    return keys;
}

// Collects each '%' together with the byte after it. Being a set, the result ignores order and
// repetition, so "%2 before %1" and "%1, %2, %1" compare equal, which lets a translation reorder
// its sentence. A '%' at the very end is kept as "%" alone, since substr stops at the end of the
// text.
std::set<std::string> PlaceholdersIn(const std::string& text) {
    std::set<std::string> found;
    // The search resumes one byte on, not two, so that "%%1" gives both "%%" and "%1"; skipping
    // the pair would miss the real placeholder.
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
        found.insert(text.substr(at, 2));
    return found;
}

// Tests here either install a small table first or install none, in which case their first look-up
// brings in the shipped one. Unloading in TearDown keeps one test's table from answering the next
// test's look-ups.
class LanguageHelperTest : public FreshHolders {
  protected:
    void TearDown() override {
        engine::Localization::Unload();  // the next look-up reads the shipped table again
        FreshHolders::TearDown();
    }

    // Makes a table active from rows of three tab-separated columns, each ending in a newline; the
    // header is added here. Chinese is the first column and the default language, so the getters
    // return the middle column and the third is mostly filled with "unused".
    static void InstallTable(const std::string& rows) {
        std::string error;
        auto table = engine::LocalizationTable::Parse("Key\tChinese\tEnglish\n" + rows, "test.tsv", error);
        // A table that does not parse stops this helper before Install, with the parser's message
        // in the failure. ASSERT_TRUE returns without a value, so the helper has to stay void.
        ASSERT_TRUE(table) << error;
        engine::Localization::Install(std::move(*table));
    }

    // Gives the tests a parsed copy of the shipped file that they can search by key and language.
    // The static is filled once, on first use, and is separate from the table Localization holds,
    // so the Unload in TearDown leaves it intact for the next test.
    static const engine::LocalizationTable& ShippedTable() {
        static const engine::LocalizationTable table = [] {
            std::string error;
            // Drops any table already active, so that the Load below is checked from an empty
            // start.
            engine::Localization::Unload();
            EXPECT_TRUE(engine::Localization::Load(error)) << error;
            // Binary mode hands the parser the bytes as they are on disk, with no newline
            // translation on Windows.
            std::ifstream in(engine::Localization::TablePath(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            return *engine::LocalizationTable::Parse(text.str(), "strings.tsv", error);
        }();
        return table;
    }
};

// Because a text repeats its own key, a getter that asks for the wrong key gives itself away, and
// the bars between the placeholders show swapped or missing arguments. GetMissionOvertakeText(90,
// 12) must give "Y_Overtakes_in_X_Secs[90|12|%3]".
TEST_F(LanguageHelperTest, EveryGetterLooksUpItsOwnKeyAndFillsItsArgumentsInOrder) {
    // Each key's text names the key and shows all three placeholders.
    std::set<std::string> keys;
    std::string rows;
    for (const auto& c : Catalogue()) {
        // Rows of the catalogue can share a key, and only the first of them adds a table row, so
        // the table gets no duplicate keys.
        if (keys.insert(c.key).second) rows += c.key + "\t" + c.key + "[%1|%2|%3]\tunused\n";
    }
    InstallTable(rows);
    for (const auto& c : Catalogue()) {
        // Past the given arguments the expected piece is the placeholder itself: with args {"45"},
        // arg(0) is "45", arg(1) is "%2" and arg(2) is "%3".
        const auto arg = [&](size_t i) {
            return i < c.args.size() ? c.args[i] : "%" + std::to_string(i + 1);
        };
        EXPECT_EQ(c.call(), c.key + "[" + arg(0) + "|" + arg(1) + "|" + arg(2) + "]") << c.getter;
    }
}

// A missing key would not fail by itself in the game, because the getters then show the key as
// text. This test searches the shipped table directly, for the catalogue's keys and for those
// passed to GetTextFromKey.
TEST_F(LanguageHelperTest, EveryKeyTheGameLooksUpHasAChineseText) {
    const auto& table = ShippedTable();
    const int chinese = table.LanguageIndex("Chinese");
    ASSERT_EQ(chinese, 0) << "Chinese must be the table's default language";
    std::vector<std::string> keys = KeysPassedByCallers();
    for (const auto& c : Catalogue()) keys.push_back(c.key);
    for (const auto& key : keys) {
        // Find gives null for a key that is absent, so the pointer is tested before the text; an
        // empty cell counts as missing too.
        const std::string* text = table.Find(key, chinese);
        EXPECT_TRUE(text && !text->empty()) << "no Chinese text for \"" << key << "\"";
    }
}

// Guards translations: a placeholder dropped or added in one language would lose a number or show
// a bare "%2" to players. Only the sets are compared, as the two languages may name time and
// distance in opposite order.
TEST_F(LanguageHelperTest, EveryRowOfTheShippedTableHasEveryLanguageWithTheSamePlaceholders) {
    const auto& table = ShippedTable();
    // Fatal on purpose, since the look-ups below use the fixed indexes 0 for Chinese and 1 for
    // English.
    ASSERT_EQ(table.Languages(), (std::vector<std::string>{"Chinese", "English"}));
    for (const auto& key : table.Keys()) {
        const std::string& chinese = *table.Find(key, 0);
        const std::string& english = *table.Find(key, 1);
        EXPECT_FALSE(chinese.empty()) << key;
        EXPECT_FALSE(english.empty()) << key;
        EXPECT_EQ(PlaceholdersIn(chinese), PlaceholdersIn(english)) << key;
    }
}

// Installs no table and sets no language, so the first getter call loads the shipped file and the
// default language applies. The exact strings also cover the path from key through unit choice and
// number format to the finished text.
TEST_F(LanguageHelperTest, TheGameReadsChineseFromTheShippedTable) {
    EXPECT_EQ(LH::GetOkText(), "确定");
    EXPECT_EQ(LH::GetMissionDistanceText(90, 4), "90 秒内骑行 4 公里");
    EXPECT_EQ(InMph([] { return LH::GetMissionDistanceText(90, 4); }), "90 秒内骑行 2.5 英里");
    EXPECT_EQ(LH::GetMessageUnlockNeedCashText(12000), "解锁需要 12,000 现金。");
    EXPECT_EQ(engine::Localization::Language(), "Chinese");
}

// Pins what counts as a placeholder. Only "%1" to "%3" with a matching argument are replaced;
// everything else is copied. In "%%1" the first '%' stays and "%1" is filled, giving "%x", and
// "%12" is "%1" followed by a 2, giving "x2". An empty argument removes its placeholder.
TEST_F(LanguageHelperTest, PlaceholdersAreFilledOnceEachInOnePass) {
    const struct {
        const char* text;
        std::initializer_list<std::string_view> args;
        const char* filled;
    } cases[] = {
        {"%1 and %1 again", {"a"}, "a and a again"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1-%2-%3", {"a", "b", "c"}, "a-b-c"},
        // An argument's own placeholder text is shown as it is, not filled in turn.
        {"%1-%2", {"%2", "b"}, "%2-b"},
        {"%1|%2|%3", {"%3%2%1", "%1", "x"}, "%3%2%1|%1|x"},
        {"no placeholders", {"a", "b"}, "no placeholders"},
        {"%1 %2 %3", {"a"}, "a %2 %3"},
        {"%0 %4 %a % %%1 %12 %", {"x"}, "%0 %4 %a % %x x2 %"},
        {"x%1y", {""}, "xy"},
        {"在 %1 秒内", {"90"}, "在 90 秒内"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LH::FillPlaceholders(c.text, c.args), c.filled) << c.text;
}

// The unit selects a different key, not just a different number, so the miles text needs its own
// row. The overtake goal has no such row and must read the same in both units.
TEST_F(LanguageHelperTest, OnlyTheDistanceGoalSwitchesToItsMilesTextInMph) {
    InstallTable(
        "Y_Distance_in_X_Secs\tkm %1 %2\tunused\n"
        "Y_Distance_in_X_Secs_Miles\tmi %1 %2\tunused\n"
        "Y_Overtakes_in_X_Secs\tovertakes %1 %2\tunused\n");
    EXPECT_EQ(LH::GetMissionDistanceText(90, 4), "km 90 4");
    Globals.speedUnit = SpeedUnit::Mph;
    EXPECT_EQ(LH::GetMissionDistanceText(90, 4), "mi 90 2.5");  // 4 km = 2.485484 mi
    EXPECT_EQ(LH::GetMissionOvertakeText(90, 4), "overtakes 90 4");
    // Switching back takes effect on the next call with the table untouched, so the unit is read
    // anew and not remembered.
    Globals.speedUnit = SpeedUnit::Kmh;
    EXPECT_EQ(LH::GetMissionDistanceText(90, 4), "km 90 4");
}

// The row holds only "%2", which leaves the 60 seconds out and shows the distance alone. The
// conversion comes first and the rounding last: 1000 km is 621.371 miles, shown as "621.4". Zero
// still shows its decimal, and a negative distance keeps its sign.
TEST_F(LanguageHelperTest, MilesShowOneDecimalRoundedFromTheConvertedDistance) {
    InstallTable("Y_Distance_in_X_Secs_Miles\t%2\tunused\n");
    Globals.speedUnit = SpeedUnit::Mph;
    const struct {
        int km;
        const char* miles;
    } cases[] = {
        {0, "0.0"},  {1, "0.6"},    {2, "1.2"},      {4, "2.5"},
        {10, "6.2"}, {100, "62.1"}, {1000, "621.4"}, {-4, "-2.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(LH::GetMissionDistanceText(60, c.km), c.miles) << c.km;
}

// Grouping is chosen by the getter, not by the table: the four rows are the same bare "%1", yet
// 1234567 comes out as "1234567" from one getter and "1,234,567" from another. 999 and 1000 are
// the two sides of the first comma.
TEST_F(LanguageHelperTest, IntegersArePlainOrGroupedAsEachGetterShowsThem) {
    InstallTable(
        "AwardGold\t%1\tunused\n"
        "MissionX\t%1\tunused\n"
        "MessageUnlockNeedGold\t%1\tunused\n"
        "MessageUnlockNeedKeyAndCash\t%1\tunused\n");
    EXPECT_EQ(LH::GetAwardGoldText(1234567), "1234567");
    EXPECT_EQ(LH::GetAwardGoldText(-12000), "-12000");
    EXPECT_EQ(LH::GetMissionXText(0), "0");
    EXPECT_EQ(LH::GetMessageUnlockNeedGoldText(999), "999");
    EXPECT_EQ(LH::GetMessageUnlockNeedGoldText(1000), "1,000");
    EXPECT_EQ(LH::GetMessageUnlockNeedKeyAndCashText(1234567), "1,234,567");
}

// The fallback is the bare key. The 5 passed to GetRequireLevelText vanishes, because the key
// holds no placeholder to take it.
TEST_F(LanguageHelperTest, AKeyTheTableLacksShowsAsTheKey) {
    InstallTable("Ok\t确定\tOK\n");
    EXPECT_EQ(LH::GetRequireLevelText(5), "RequireLevel");
    EXPECT_EQ(LH::GetGameModeText(GameMode::Relax), "Relax");
}

}  // namespace
