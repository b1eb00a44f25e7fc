/*
 * Turns localisation keys into finished display text. The simplest getters pass a fixed key to
 * Text, the enum getters use the value's declared name as the key, and the others fetch a template
 * and insert their arguments through FillPlaceholders. Nothing is cached here, so each call looks
 * its text up again. Apart from the localisation lookup, the only shared state read is
 * Globals.speedUnit, which selects the distance template. Amounts reach the templates as bare
 * digits from Plain, through a Utility helper, or as text the caller has already formatted.
 */
#include "core/LanguageHelper.h"

#include "core/Globals.h"
#include "core/UtilityFormats.h"
#include "engine/ui/Localization.h"

namespace {

// Each getter below reaches the localisation through this one lookup. No fallback is added, so a
// key that is missing from the data shows whatever Get returns for it.
std::string Text(std::string_view key) { return engine::Localization::Get(key); }

// Digits only, with no grouping: 12500 becomes "12500", and a negative number keeps its minus
// sign.
std::string Plain(int value) { return std::to_string(value); }

}  // namespace

// Scans the template once from left to right, copying characters and replacing %1 to %3 with the
// argument of that number. Inserted text goes straight to the output and is not scanned again, so
// an argument that itself contains %2 stays as it is. A translation may reorder, repeat or omit
// placeholders: "%2 / %1" with {"60", "15"} gives "15 / 60".
std::string LanguageHelper::FillPlaceholders(std::string_view text,
                                             std::initializer_list<std::string_view> args) {
    std::string out;
    // The template's length is only a first estimate; the string still grows when the arguments
    // are longer than their placeholders.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test must come before text[i + 1] is read, so a % at the very end is copied
        // as plain text. Only one digit is taken: "%12" means argument 1 followed by a literal 2,
        // and %0 or %4 is not a placeholder.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3') {
            const size_t index = static_cast<size_t>(text[i + 1] - '1');
            // A placeholder without an argument falls through to the plain copy below, so %3 with
            // two arguments stays "%3" in the result.
            if (index < args.size()) {
                // initializer_list has no subscript operator, so the argument is reached through
                // its begin pointer.
                out += args.begin()[index];
                // Steps onto the digit, and the loop's own increment then passes it. Without this,
                // "%1" filled with "60" would come out as "601".
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string LanguageHelper::GetFirstLetterOfSecondText() { return Text("FirstLetterOfSecond"); }
std::string LanguageHelper::GetTimeIsUpText() { return Text("TimeIsUp"); }
std::string LanguageHelper::GetCrashedText() { return Text("Crashed"); }
std::string LanguageHelper::GetOkShortText() { return Text("OkShort"); }
std::string LanguageHelper::GetHighScoreText() { return Text("HighScore"); }
std::string LanguageHelper::GetMissionText() { return Text("Mission"); }
std::string LanguageHelper::GetMissionCompletedText() { return Text("MissionCompleted"); }
std::string LanguageHelper::GetMessagePleaseWaitText() { return Text("MessagePleaseWait"); }
std::string LanguageHelper::GetOkText() { return Text("Ok"); }
std::string LanguageHelper::GetFeatureUnlockedText() { return Text("FeatureUnlocked"); }
std::string LanguageHelper::GetFeatureHornText() { return Text("FeatureHorn"); }
std::string LanguageHelper::GetFeatureWheelieText() { return Text("FeatureWheelie"); }
std::string LanguageHelper::GetFeatureReadyForSaleText() { return Text("FeatureReadyForSale"); }
std::string LanguageHelper::GetFeatureLookText() { return Text("FeatureLook"); }
std::string LanguageHelper::GetBikeReadyForSaleText() { return Text("BikeReadyForSale"); }
std::string LanguageHelper::GetProgressText() { return Text("Progress"); }
std::string LanguageHelper::GetOvertakesLeftText() { return Text("OvertakesLeft"); }
std::string LanguageHelper::GetComboLeftText() { return Text("ComboLeft"); }
std::string LanguageHelper::GetDistanceLeftText() { return Text("DistanceLeft"); }
std::string LanguageHelper::GetDoubleCashText() { return Text("DoubleCash"); }
std::string LanguageHelper::GetEveningText() { return Text("Evening"); }
std::string LanguageHelper::GetNightText() { return Text("Night"); }
std::string LanguageHelper::GetGoText() { return Text("Go"); }
std::string LanguageHelper::GetSkipMissionText() { return Text("SkipMission"); }
std::string LanguageHelper::GetNextText() { return Text("Next"); }
std::string LanguageHelper::GetPlayText() { return Text("Play"); }
std::string LanguageHelper::GetInspectText() { return Text("Inspect"); }
std::string LanguageHelper::GetYesText() { return Text("Yes"); }
// This key is spelt with underscores and differs from the method name, so keys cannot be derived
// from the getter names.
std::string LanguageHelper::GetMissionFinishInTimeText() { return Text("Finish_in_Time"); }
std::string LanguageHelper::GetMessageApplyColorText() { return Text("MessageApplyColor"); }
std::string LanguageHelper::GetMessage_GGS_ErrorText() { return Text("Message_GGS_Error"); }
std::string LanguageHelper::GetMessage_GGS_Error_ShortText() { return Text("Message_GGS_Error_Short"); }
std::string LanguageHelper::GetMessageMissionsCompletedText() { return Text("MessageMissionsCompleted"); }
std::string LanguageHelper::GetFacebookLikeDescText() { return Text("FacebookLikeDesc"); }
std::string LanguageHelper::GetInstagramFollowDescText() { return Text("InstagramFollowDesc"); }
std::string LanguageHelper::GetYoutubeSubscribeDescText() { return Text("YoutubeSubscribeDesc"); }
std::string LanguageHelper::GetWatchVideoDescCashText() { return Text("WatchVideoDescCash"); }
std::string LanguageHelper::GetWatchVideoDescGoldText() { return Text("WatchVideoDescGold"); }
std::string LanguageHelper::GetAlreadyAwardedText() { return Text("AlreadyAwarded"); }
std::string LanguageHelper::GetWatchLaterText() { return Text("WatchLater"); }
std::string LanguageHelper::GetGooglePlayText() { return Text("GooglePlay"); }
std::string LanguageHelper::GetTakenText() { return Text("Taken"); }
std::string LanguageHelper::GetCloudText() { return Text("Cloud"); }
std::string LanguageHelper::GetLocalText() { return Text("Local"); }
std::string LanguageHelper::GetSaveText() { return Text("Save"); }
std::string LanguageHelper::GetLoadText() { return Text("Load"); }
std::string LanguageHelper::GetDeleteText() { return Text("Delete"); }
std::string LanguageHelper::GetCloudLoadWarningText() { return Text("CloudLoadWarning"); }
std::string LanguageHelper::GetCloudSaveWarningText() { return Text("CloudSaveWarning"); }
std::string LanguageHelper::GetCloudDeleteWarningText() { return Text("CloudDeleteWarning"); }
std::string LanguageHelper::GetCloudLoadSuccessText() { return Text("CloudLoadSuccess"); }
std::string LanguageHelper::GetCloudSaveSuccessText() { return Text("CloudSaveSuccess"); }
std::string LanguageHelper::GetCloudDeleteSuccessText() { return Text("CloudDeleteSuccess"); }
std::string LanguageHelper::GetCloudLoadFailText() { return Text("CloudLoadFail"); }
std::string LanguageHelper::GetCloudSaveFailText() { return Text("CloudSaveFail"); }

// For keys chosen at run time; the caller's key is looked up unchanged.
std::string LanguageHelper::GetTextFromKey(std::string_view key) { return Text(key); }
// The enumerator's declared name is the key: GameMode::Endless looks up "Endless", the same entry
// GetEndlessText uses. Renaming an enumerator in this or the next four getters therefore changes
// the key, and the localisation data must follow. A value the enum does not name yields an empty
// key.
std::string LanguageHelper::GetGameModeText(GameMode gameMode) { return Text(EnumName(gameMode)); }
std::string LanguageHelper::GetDifficultyModeText(DifficultyMode difficultyMode) {
    return Text(EnumName(difficultyMode));
}
std::string LanguageHelper::GetLocationText(Location location) { return Text(EnumName(location)); }
std::string LanguageHelper::GetTimeOfDayText(TimeOfDay timeOfDay) { return Text(EnumName(timeOfDay)); }
std::string LanguageHelper::GetGraphicsQualityText(GraphicsQuality graphicsQuality) {
    return Text(EnumName(graphicsQuality));
}

// Plain returns a temporary string, and the argument list holds only a view of it. That works
// because the temporary lives until the return expression ends, and FillPlaceholders has copied
// the characters by then. Storing such a list for later use would leave its views dangling.
std::string LanguageHelper::GetLevelUpRewardDescText(int level) {
    return FillPlaceholders(Text("LevelUpDesc"), {Plain(level)});
}
std::string LanguageHelper::GetMissionCompleteEarlyText(int time) {
    return FillPlaceholders(Text("Complete_Early"), {Plain(time)});
}
// time fills %1 and value fills %2, although the key names Y before X. Templates rely on this
// order, so swapping the arguments would exchange the two numbers on screen.
std::string LanguageHelper::GetMissionOvertakeText(int time, int value) {
    return FillPlaceholders(Text("Y_Overtakes_in_X_Secs"), {Plain(time), Plain(value)});
}
std::string LanguageHelper::GetMissionMaxComboText(int time, int value) {
    return FillPlaceholders(Text("Y_MaxCombo_in_X_Secs"), {Plain(time), Plain(value)});
}
// For Mph, value is converted by KmToMiles and put into a template of its own, so the unit wording
// can differ. Any other unit inserts the integer as it is. In both cases time stays %1 and the
// distance %2.
std::string LanguageHelper::GetMissionDistanceText(int time, int value) {
    if (Globals.speedUnit == SpeedUnit::Mph) {
        const std::string miles = Utility::FixedToStr(Utility::KmToMiles(static_cast<float>(value)), 1);
        return FillPlaceholders(Text("Y_Distance_in_X_Secs_Miles"), {Plain(time), miles});
    }
    return FillPlaceholders(Text("Y_Distance_in_X_Secs"), {Plain(time), Plain(value)});
}
std::string LanguageHelper::GetRequireLevelText(int level) {
    return FillPlaceholders(Text("RequireLevel"), {Plain(level)});
}
std::string LanguageHelper::GetMissionXText(int missionId) {
    return FillPlaceholders(Text("MissionX"), {Plain(missionId)});
}
std::string LanguageHelper::GetAwardGoldText(int gold) {
    return FillPlaceholders(Text("AwardGold"), {Plain(gold)});
}
std::string LanguageHelper::GetPowerNeededText(int power) {
    return FillPlaceholders(Text("PowerNeeded"), {Plain(power)});
}
std::string LanguageHelper::GetPowerRecommendedText(int power) {
    return FillPlaceholders(Text("PowerRecommended"), {Plain(power)});
}
// gold arrives as text and is inserted unchanged, so its number format is the caller's choice. The
// cloud getters below treat their arguments the same way.
std::string LanguageHelper::GetMessageSkipMissionText(std::string_view gold) {
    return FillPlaceholders(Text("MessageSkipMission"), {gold});
}
std::string LanguageHelper::GetCloudDateText(std::string_view dateStr) {
    return FillPlaceholders(Text("CloudDate"), {dateStr});
}
std::string LanguageHelper::GetCloudTotalCashText(std::string_view totalCash) {
    return FillPlaceholders(Text("CloudTotalCash"), {totalCash});
}
std::string LanguageHelper::GetCloudTotalGoldText(std::string_view totalGold) {
    return FillPlaceholders(Text("CloudTotalGold"), {totalGold});
}
std::string LanguageHelper::GetCloudUnlockedBikesText(std::string_view unlockedBikeCount) {
    return FillPlaceholders(Text("CloudUnlockedBikes"), {unlockedBikeCount});
}
// Cash fills %1, gold %2 and the bike count %3. Three is the most FillPlaceholders recognises, so
// a fourth argument would not appear unless its digit test were widened too.
std::string LanguageHelper::GetCloudSummaryText(std::string_view totalCash, std::string_view totalGold,
                                                std::string_view unlockedBikeCount) {
    return FillPlaceholders(Text("CloudSummarySmallLetters"), {totalCash, totalGold, unlockedBikeCount});
}

std::string LanguageHelper::GetBuyText() { return Text("Buy"); }
std::string LanguageHelper::GetUnlockText() { return Text("Unlock"); }
std::string LanguageHelper::GetMessageQuitText() { return Text("MessageQuit"); }
std::string LanguageHelper::GetMessageUnlockNeedKeyText() { return Text("MessageUnlockNeedKey"); }
std::string LanguageHelper::GetMessageUnlockKeyFreeText() { return Text("MessageUnlockKeyFree"); }
std::string LanguageHelper::GetMessageSpendKeyFailText() { return Text("MessageSpendKeyFail"); }
std::string LanguageHelper::GetMessageSpendCashFailText() { return Text("MessageSpendCashFail"); }
std::string LanguageHelper::GetMessageSpendGoldFailText() { return Text("MessageSpendGoldFail"); }
std::string LanguageHelper::GetMessageWatchVideoText() { return Text("MessageWatchVideo"); }
std::string LanguageHelper::GetQuitText() { return Text("Quit"); }
std::string LanguageHelper::GetWatchText() { return Text("Watch"); }
std::string LanguageHelper::GetVideoFailText() { return Text("VideoFail"); }
std::string LanguageHelper::GetGameCenterText() { return Text("GameCenter"); }
std::string LanguageHelper::GetSocialText() { return Text("Social"); }
std::string LanguageHelper::GetGuestText() { return Text("Guest"); }
// This and the OneWay getter use the same keys that GetGameModeText and GetDifficultyModeText
// derive from the enumerators, so a change to either entry shows in both places.
std::string LanguageHelper::GetEndlessText() { return Text("Endless"); }
std::string LanguageHelper::GetTimeTrialText() { return Text("TimeTrial"); }
std::string LanguageHelper::GetOneWayText() { return Text("OneWay"); }
std::string LanguageHelper::GetTwoWayText() { return Text("TwoWay"); }
std::string LanguageHelper::GetComingSoonText() { return Text("ComingSoon"); }
std::string LanguageHelper::GetDailyBonusReadySmallLettersText() {
    return Text("DailyBonusReadySmallLetters");
}
std::string LanguageHelper::GetGettingRustySmallLettersText() { return Text("GettingRustySmallLetters"); }
std::string LanguageHelper::GetMissedYouSmallLettersText() { return Text("MissedYouSmallLetters"); }
std::string LanguageHelper::GetCloudDeleteFailText() { return Text("CloudDeleteFail"); }
std::string LanguageHelper::GetCloudNoDataText() { return Text("CloudNoData"); }
std::string LanguageHelper::GetTotalKeysText(int totalKeys) {
    return FillPlaceholders(Text("TotalKeys"), {Plain(totalKeys)});
}
// The reward goes in as bare digits, so 5000 reads "5000" whatever the template around it says.
std::string LanguageHelper::GetAwardCashText(int cash) {
    return FillPlaceholders(Text("AwardCash"), {Plain(cash)});
}
// The amounts in this and the next three getters are formatted by Utility::IntToStr instead of
// Plain, so a change to that helper alters these messages but not the award texts above.
std::string LanguageHelper::GetMessageUnlockNeedKeyAndCashText(int needed) {
    return FillPlaceholders(Text("MessageUnlockNeedKeyAndCash"), {Utility::IntToStr(needed)});
}
std::string LanguageHelper::GetMessageUnlockNeedCashText(int needed) {
    return FillPlaceholders(Text("MessageUnlockNeedCash"), {Utility::IntToStr(needed)});
}
std::string LanguageHelper::GetMessageUnlockNeedKeyAndGoldText(int needed) {
    return FillPlaceholders(Text("MessageUnlockNeedKeyAndGold"), {Utility::IntToStr(needed)});
}
std::string LanguageHelper::GetMessageUnlockNeedGoldText(int needed) {
    return FillPlaceholders(Text("MessageUnlockNeedGold"), {Utility::IntToStr(needed)});
}
