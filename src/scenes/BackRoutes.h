#pragma once
#include <array>
#include <span>

#include "menus/BackKey.h"

// Where the back key goes on each screen: the panels it closes, top first, each by the button a
// player would tap; a panel without one holds the key until it goes by itself (a round's clock,
// the rating), and so does one whose button is not shown yet (the versus screen's Home, until the
// rival is found). With no panel open the screen's way back takes it: one screen back, or in a
// studio the question Home asks. The title screen opens its exit dialog itself; the logo, the
// splash and the loaders lead on by themselves.
namespace back_routes {

using Exit = BackKey::Exit;

// One screen's table from groups of rows that screens share, in the order given.
template <std::size_t... N>
constexpr auto joined(const Exit (&... groups)[N]) {
    std::array<Exit, (N + ...)> rows{};
    std::size_t at = 0;
    for (const auto group : {std::span<const Exit>(groups)...})
        for (const Exit& row : group) rows[at++] = row;
    return rows;
}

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
inline constexpr Exit kEventListPanels[] = {
    {"RatePanel", "Later"},
    {"LockedPanel", "Close"},
    {"HowToPanel", "Close"},
};
inline constexpr Exit kCompetitionOpened[] = {{"congoUnlockPanel", "Ok"}};
inline constexpr Exit kEventLocked[] = {{"EventUnlockPanel", "CloseBtn"}};
inline constexpr auto kFreeEventList = joined(kCompetitionOpened, kEventListPanels);
inline constexpr auto kChallengeEventList = joined(kEventLocked, kEventListPanels);
inline constexpr std::string_view kEventListWayBack = "HomeBtn";

// Both studios: the photo and the rewards over everything, then their questions, and under the
// screen's own panels the item offers and the sub-grid. The chest and its avatar offer are
// dismissed without the doubling, as "No thanks" does.
inline constexpr Exit kStudioRewards[] = {
    {"PhotoShutter", "CancelPhotoBtn"},
    {"UnlockAvatarPanel", "CrossBtnNewAvater"},
    {"ChestPanle", "NothanksBtn"},
};
inline constexpr Exit kStudioQuestions[] = {
    {"PermissionPanel", "NotNow"},
    {"PanelForImage", "PhotoCloseBtn"},
    {"NeedMoreCoinsPanel", "CloseNoticeBtn"},
    {"LeavePopup", "StayBtn"},
};
inline constexpr Exit kStudioOffers[] = {
    {"ItemsUnlockPanleOnVedioBtn", "crossbtn"},
    {"ItemsUnlockPanleOnCoins", "crossbtn"},
    {"SemiFinalGrid", "BackBtn"},
};

inline constexpr Exit kFreeCongratulation[] = {{"CongoPanel", "Continue"}};
inline constexpr Exit kFreeRating[] = {
    {"DescriptionPanel", "CloseBtn"},
    {"FailedPanel", "BackToStylingBtn"},
    {"RatingComments"},
};
inline constexpr auto kFreeStudio = joined(kStudioRewards, kFreeCongratulation, kStudioQuestions, kFreeRating, kStudioOffers);

// The results board goes on to the chest, so back never skips the reward.
inline constexpr Exit kCompetitionRound[] = {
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
};
inline constexpr auto kCompetitionStudio = joined(kStudioRewards, kStudioQuestions, kCompetitionRound, kStudioOffers);
inline constexpr std::string_view kStudioWayBack = "Homebtn";

} // namespace back_routes
