// The game's localised texts: the one place that names the keys of the localisation table
// (engine::Localization, assets/text/strings.tsv). Each getter looks up one key, or the name of an
// enumeration value, in the table's current language and fills the placeholders "%1", "%2" and
// "%3" with its arguments. Other code looks keys up only through GetTextFromKey.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Enums.h"

class LanguageHelper {
  public:
    LanguageHelper() = delete;

    // Replaces "%1", "%2", "%3" in text by args[0], args[1], args[2] in one pass, so an argument
    // that itself holds a placeholder is kept as it is. A placeholder with no argument stays.
    static std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args);

    // Texts of fixed keys.
    static std::string GetFirstLetterOfSecondText();
    static std::string GetTimeIsUpText();
    static std::string GetCrashedText();
    static std::string GetOkShortText();
    static std::string GetHighScoreText();
    static std::string GetMissionText();
    static std::string GetMissionCompletedText();
    static std::string GetMessagePleaseWaitText();
    static std::string GetOkText();
    static std::string GetFeatureUnlockedText();
    static std::string GetFeatureHornText();
    static std::string GetFeatureWheelieText();
    static std::string GetFeatureReadyForSaleText();
    static std::string GetFeatureLookText();
    static std::string GetBikeReadyForSaleText();
    static std::string GetProgressText();
    static std::string GetOvertakesLeftText();
    static std::string GetComboLeftText();
    static std::string GetDistanceLeftText();
    static std::string GetDoubleCashText();
    static std::string GetEveningText();
    static std::string GetNightText();
    static std::string GetGoText();
    static std::string GetSkipMissionText();
    static std::string GetNextText();
    static std::string GetPlayText();
    static std::string GetInspectText();
    static std::string GetYesText();
    static std::string GetMissionFinishInTimeText();
    static std::string GetMessageApplyColorText();
    static std::string GetMessage_GGS_ErrorText();
    static std::string GetMessage_GGS_Error_ShortText();
    static std::string GetMessageMissionsCompletedText();
    static std::string GetFacebookLikeDescText();
    static std::string GetInstagramFollowDescText();
    static std::string GetYoutubeSubscribeDescText();
    static std::string GetWatchVideoDescCashText();
    static std::string GetWatchVideoDescGoldText();
    static std::string GetAlreadyAwardedText();
    static std::string GetWatchLaterText();
    static std::string GetGooglePlayText();
    static std::string GetTakenText();
    static std::string GetCloudText();
    static std::string GetLocalText();
    static std::string GetSaveText();
    static std::string GetLoadText();
    static std::string GetDeleteText();
    static std::string GetCloudLoadWarningText();
    static std::string GetCloudSaveWarningText();
    static std::string GetCloudDeleteWarningText();
    static std::string GetCloudLoadSuccessText();
    static std::string GetCloudSaveSuccessText();
    static std::string GetCloudDeleteSuccessText();
    static std::string GetCloudLoadFailText();
    static std::string GetCloudSaveFailText();

    // The text of the given key, or of an enumeration value's name.
    static std::string GetTextFromKey(std::string_view key);
    static std::string GetGameModeText(GameMode gameMode);
    static std::string GetDifficultyModeText(DifficultyMode difficultyMode);
    static std::string GetLocationText(Location location);
    static std::string GetTimeOfDayText(TimeOfDay timeOfDay);
    static std::string GetGraphicsQualityText(GraphicsQuality graphicsQuality);

    // Texts with placeholders; numbers are plain decimal integers unless noted.
    static std::string GetLevelUpRewardDescText(int level);
    static std::string GetMissionCompleteEarlyText(int time);
    static std::string GetMissionOvertakeText(int time, int value);
    static std::string GetMissionMaxComboText(int time, int value);
    // value is in km; with Globals.speedUnit Mph the miles text shows it in miles, one decimal.
    static std::string GetMissionDistanceText(int time, int value);
    static std::string GetRequireLevelText(int level);
    static std::string GetMissionXText(int missionId);
    static std::string GetAwardGoldText(int gold);
    static std::string GetPowerNeededText(int power);
    static std::string GetPowerRecommendedText(int power);
    // The string arguments are shown as the callers formatted them.
    static std::string GetMessageSkipMissionText(std::string_view gold);
    static std::string GetCloudDateText(std::string_view dateStr);
    static std::string GetCloudTotalCashText(std::string_view totalCash);
    static std::string GetCloudTotalGoldText(std::string_view totalGold);
    static std::string GetCloudUnlockedBikesText(std::string_view unlockedBikeCount);
    static std::string GetCloudSummaryText(std::string_view totalCash, std::string_view totalGold,
                                           std::string_view unlockedBikeCount);

    // Texts the game does not show at present.
    static std::string GetBuyText();
    static std::string GetUnlockText();
    static std::string GetMessageQuitText();
    static std::string GetMessageUnlockNeedKeyText();
    static std::string GetMessageUnlockKeyFreeText();
    static std::string GetMessageSpendKeyFailText();
    static std::string GetMessageSpendCashFailText();
    static std::string GetMessageSpendGoldFailText();
    static std::string GetMessageWatchVideoText();
    static std::string GetQuitText();
    static std::string GetWatchText();
    static std::string GetVideoFailText();
    static std::string GetGameCenterText();
    static std::string GetSocialText();
    static std::string GetGuestText();
    static std::string GetEndlessText();
    static std::string GetTimeTrialText();
    static std::string GetOneWayText();
    static std::string GetTwoWayText();
    static std::string GetComingSoonText();
    static std::string GetDailyBonusReadySmallLettersText();
    static std::string GetGettingRustySmallLettersText();
    static std::string GetMissedYouSmallLettersText();
    static std::string GetCloudDeleteFailText();
    static std::string GetCloudNoDataText();
    static std::string GetTotalKeysText(int totalKeys);
    static std::string GetAwardCashText(int cash);
    // needed is shown grouped by thousands ("12,000").
    static std::string GetMessageUnlockNeedKeyAndCashText(int needed);
    static std::string GetMessageUnlockNeedCashText(int needed);
    static std::string GetMessageUnlockNeedKeyAndGoldText(int needed);
    static std::string GetMessageUnlockNeedGoldText(int needed);
};
