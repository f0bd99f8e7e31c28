// The names of the places where ads may show. They are part of the keys of the remote settings.
#pragma once

// Interstitials
inline constexpr const char* kCBLocationTaskIntro = "TaskIntro";
// The leading C is part of the key: loadCB would read isShow_CB_CDisplayInterfaceScreen, while the
// sticker name further down is DisplayInterface without it. Making the spellings alike would cut
// one of them off from its remote value, and the lookup would then give the default in the code.
inline constexpr const char* kCBLocationCDisplayInterface = "CDisplayInterface";
// The same text also names a native ad and a sticker place. The keys stay apart because
// QNADManager puts a prefix for the kind in front: isShow_CB_StartAnimationScreen,
// isShow_NativeAD_StartAnimationScreen and isOn_Stikeez_StartAnimationScreen.
inline constexpr const char* kCBLocationStartAnimation = "StartAnimation";
inline constexpr const char* kCBLocationAnimationIntroductionScene = "AnimationIntroductionScene";
// QNADManager appends Screen even to a name that ends in Scene, so the interstitial switch is
// isShow_CB_DisplaySceneScreen.
inline constexpr const char* kCBLocationDisplayScene = "DisplayScene";
inline constexpr const char* kCBLocationTaskIntroScene = "TaskIntroScene";
inline constexpr const char* kCBLocationColoringScene = "ColoringScene";
inline constexpr const char* kCBLocationDrawScene = "DrawScene";

// Transition banners
inline constexpr const char* kHbannerLocationChooseRoleToChangeClothes = "ChooseRoleToChangeClothes";
// When armed through willShowHBanner, one such name yields four keys: isOn_HBanner_,
// rate_HBanner_, time_HBannerShow_ and time_HBannerButtonDelay_, each followed by the name and
// Screen.
inline constexpr const char* kHbannerLocationChangeClothesToDrama = "ChangeClothesToDrama";
inline constexpr const char* kHbannerLocationTaskIntroToGame = "TaskIntroToGame";
inline constexpr const char* kHbannerLocationPetIntroToLevel = "PetIntroToLevel";
inline constexpr const char* kHbannerLocationTaskIntroToTask = "TaskIntroToTask";
inline constexpr const char* kHbannerLocationMiniGameToTask = "MiniGameToTask";
inline constexpr const char* kHbannerLocationMiniGameInnerBtn = "MiniGameInnerBtn";

// Native ads
inline constexpr const char* kNativeADLocationTaskIntro = "TaskIntro";
// For hasNativeAd the place's own switch, isShow_NativeAD_MiniGameScreen, is on by default but
// counts only once the general isShow_NativeAD is on, which is off by default.
inline constexpr const char* kNativeADLocationMiniGame = "MiniGame";
inline constexpr const char* kNativeADLocationStartAnimation = "StartAnimation";
inline constexpr const char* kNativeADLocationAnimationIntroductionScene = "AnimationIntroductionScene";
inline constexpr const char* kNativeADLocationTaskIntroScene = "TaskIntroScene";
inline constexpr const char* kNativeADLocationBack = "Back";

// Videos
inline constexpr const char* kLevelVideoLocationGiftGame1Level = "GiftGame1Level";
// The level number stands inside the text, before Level, so a name can't be made by appending a
// number to a common stem.
inline constexpr const char* kLevelVideoLocationGiftGame2Level = "GiftGame2Level";
inline constexpr const char* kLevelVideoLocationGiftGame3Level = "GiftGame3Level";
inline constexpr const char* kLevelVideoLocationGiftGame4Level = "GiftGame4Level";
inline constexpr const char* kLevelVideoLocationGiftGame5Level = "GiftGame5Level";
inline constexpr const char* kLevelVideoLocationGiftGame6Level = "GiftGame6Level";
// The suffix depends on the question asked: getIsVideoBtnShow reads
// isShow_VideoBtn_UnlockToolScreen, but getBonusAdType reads rate_VideoVsADInterstitial_UnlockTool
// without Screen.
inline constexpr const char* kUnlockToolLocationUnlockTool = "UnlockTool";
inline constexpr const char* kUnlockMiniGameLocationUnlockMiniGame = "UnlockMiniGame";

// Sticker ads
inline constexpr const char* kStikeezLocationStartScene = "StartScene";
// Given to QNADManager::showMCAdStickee, a sticker name selects a switch, isOn_Stikeez_, and a
// delay, time_StikeezShow_. A place the server doesn't know is on, with a delay of 0.
inline constexpr const char* kStikeezLocationChangeClothesScene = "ChangeClothesScene";
inline constexpr const char* kStikeezLocationFaceSpaScene = "FaceSpaScene";
inline constexpr const char* kStikeezLocationFootSpaScene = "FootSpaScene";
inline constexpr const char* kStikeezLocationBackSpaScene = "BackSpaScene";
inline constexpr const char* kStikeezLocationHairSalonScene = "HairSalonScene";
inline constexpr const char* kStikeezLocationDisplayInterface = "DisplayInterface";
inline constexpr const char* kStikeezLocationStartAnimation = "StartAnimation";
inline constexpr const char* kStikeezLocationAnimationIntroductionScene = "AnimationIntroductionScene";
inline constexpr const char* kStikeezLocationSubMapScene = "SubMapScene";
inline constexpr const char* kStikeezLocationTaskIntroScene = "TaskIntroScene";
inline constexpr const char* kStikeezLocationAlbumScene = "AlbumScene";
inline constexpr const char* kStikeezLocationNurseDressupScene = "NurseDressupScene";
inline constexpr const char* kStikeezLocationPreCureWomanScene = "PreCureWomanScene";
inline constexpr const char* kStikeezLocationFootXRayScene = "FootXRayScene";
inline constexpr const char* kStikeezLocationFootTestScene = "FootTestScene";
inline constexpr const char* kStikeezLocationPreCureManScene = "PreCureManScene";
inline constexpr const char* kStikeezLocationNoseLaserScene = "NoseLaserScene";
inline constexpr const char* kStikeezLocationPreCureOldWomanScene = "PreCureOldWomanScene";
inline constexpr const char* kStikeezLocationMakeMedicineScene = "MakeMedicineScene";
inline constexpr const char* kStikeezLocationPreCureOldManScene = "PreCureOldManScene";
inline constexpr const char* kStikeezLocationMouthLaserScene = "MouthLaserScene";
inline constexpr const char* kStikeezLocationShopScene = "ShopScene";
inline constexpr const char* kStikeezLocationParkScene = "ParkScene";
inline constexpr const char* kStikeezLocationParkourScene = "ParkourScene";
inline constexpr const char* kStikeezLocationHomeScene = "HomeScene";
inline constexpr const char* kStikeezLocationSpaScene = "SpaScene";
inline constexpr const char* kStikeezLocationWakeUpScene = "WakeUpScene";

// Remote switches of the story
inline constexpr const char* kIsShowDramaHomeEveryTime = "isShow_DramaHome_EveryTime";
// The text already starts with isShow_, unlike the place names above. Passing it to a placement
// method would add a second prefix and Screen, and so read a different key.
inline constexpr const char* kIsShowDramaLevelEveryTime = "isShow_DramaLevel_EveryTime";
