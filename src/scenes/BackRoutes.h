#pragma once

#include "menus/BackKey.h"

// Where the back key goes on each screen: the panels it closes, top first, each by the button a
// player would tap; a panel without one holds the key until it goes by itself (a round's clock,
// the rating), and so does one whose button is not shown yet (the versus screen's Home, until the
// rival is found). With no panel open the screen's way back takes it: one screen back, or in a
// studio the question Home asks. The title screen opens its exit dialog itself; the logo, the
// splash and the loaders lead on by themselves.
namespace back_routes {

using Exit = BackKey::Exit;

inline constexpr std::string_view kChoiceWayBack = "MenuBtn";

inline constexpr Exit kHub[] = {
    {"giftPanle", "Cross"},
    {"RateUsCheckObj", "CloseBtn"},
    {"PermissionPanel", "DenyBtn"},
    {"PictureSelectionPanel", "CloseBtn"},
    {"ProfilePanel", "CloseBtn"},
};
inline constexpr std::string_view kHubWayBack = "HomeBtn";

// The free list congratulates on the competition opening; the competition's list has its locks.
inline constexpr Exit kFreeEventList[] = {
    {"congoUnlockPanel", "Ok"},
    {"RatePanel", "Later"},
    {"LockedPanel", "Close"},
    {"HowToPanel", "Close"},
};
inline constexpr Exit kChallengeEventList[] = {
    {"EventUnlockPanel", "CloseBtn"},
    {"RatePanel", "Later"},
    {"LockedPanel", "Close"},
    {"HowToPanel", "Close"},
};
inline constexpr std::string_view kEventListWayBack = "HomeBtn";

// The chest and its avatar offer are dismissed without the doubling, as "No thanks" does.
inline constexpr Exit kFreeStudio[] = {
    {"PhotoShutter", "CancelPhotoBtn"},
    {"UnlockAvatarPanel", "CrossBtnNewAvater"},
    {"ChestPanle", "NothanksBtn"},
    {"CongoPanel", "Continue"},
    {"PermissionPanel", "NotNow"},
    {"PanelForImage", "PhotoCloseBtn"},
    {"NeedMoreCoinsPanel", "CloseNoticeBtn"},
    {"LeavePopup", "StayBtn"},
    {"DescriptionPanel", "CloseBtn"},
    {"FailedPanel", "BackToStylingBtn"},
    {"RatingComments"},
    {"ItemsUnlockPanleOnVedioBtn", "crossbtn"},
    {"ItemsUnlockPanleOnCoins", "crossbtn"},
    {"SemiFinalGrid", "BackBtn"},
};

// The results board goes on to the chest, so back never skips the reward.
inline constexpr Exit kCompetitionStudio[] = {
    {"PhotoShutter", "CancelPhotoBtn"},
    {"UnlockAvatarPanel", "CrossBtnNewAvater"},
    {"ChestPanle", "NothanksBtn"},
    {"PermissionPanel", "NotNow"},
    {"PanelForImage", "PhotoCloseBtn"},
    {"NeedMoreCoinsPanel", "CloseNoticeBtn"},
    {"LeavePopup", "StayBtn"},
    {"NewCompititionPanle", "NewsBackBtn"},
    {"DescriptionPanel", "VersusHomeBtn"},
    {"SimpleDescription", "SimpleCloseBtn"},
    {"TimesUpPanel"},
    {"FailedPanel", "LeaveBtn"},
    {"FailedPopUpAfterTime", "LeaveBtn"},
    {"UndressedPanel", "OkBtn"},
    {"WantToSubmitPanelBeforeTime", "RestyleBtn"},
    {"PanelForWait"},
    {"SubmittingPanel", "NextbtnMultiEvent"},
    {"ItemsUnlockPanleOnVedioBtn", "crossbtn"},
    {"ItemsUnlockPanleOnCoins", "crossbtn"},
    {"SemiFinalGrid", "BackBtn"},
};
inline constexpr std::string_view kStudioWayBack = "Homebtn";

} // namespace back_routes
