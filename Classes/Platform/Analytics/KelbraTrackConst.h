// The numbers by which the tracking server knows the game's ad places and promotion buttons.
#pragma once

// The values are a contract with the server, so each is written out and new entries mustn't shift
// old ones. The gap between 16 and 20 is part of that.
enum KelbraTrackConst : int {
    TrackDramaBanner = 1,
    TrackLevelSceneBanner = 2,
    TrackMiniGameBanner = 3,
    TrackChooseUserHBanner = 4,
    TrackChangeClothesHBanner = 5,
    TrackTaskIntroHBanner = 6,
    TrackMiniGameMainPageHBanner = 7,
    TrackTaskIntroNative = 8,
    TrackMiniGameReminderNative = 9,
    TrackMiniGameOverNative = 10,
    TrackMiniGamePauseNative = 11,
    TrackStartNativeFirst = 12,
    TrackStartNativeSecond = 13,
    TrackTaskIntroInterstitial = 14,
    TrackDisplayInterfaceInterstitial = 15,
    TrackMiniGameOverInterstitial = 16,
    TrackMiniGameReminderHBanner = 20,
    TrackMiniGamePauseHBanner = 21,
    // Here and in the daily bonus pair the second place has the lower number, the reverse of the
    // native start pair, 12 and 13.
    TrackDiamondVideoSecond = 22,
    TrackDiamondVideoFirst = 23,
    TrackDailyBonusVideoSecond = 24,
    TrackDailyBonusVideoFirst = 25,
    TrackNativeExit = 26,
    TrackNativeWellDone = 999,
};
