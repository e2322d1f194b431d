#pragma once
#include <string_view>

// The names the game opens its scenes by, letter for letter. The logo intro and the splash are
// opened by build index (0 and 1); their names only label them.
namespace scene_names {

inline constexpr std::string_view LogoIntro = "LogoIntro";
inline constexpr std::string_view Splash = "Splash";
inline constexpr std::string_view EventSelection = "EventSelection";
inline constexpr std::string_view MainMenu = "MainMenuTovel";
inline constexpr std::string_view Hub = "MainSelectionTovel";
inline constexpr std::string_view FreeModeList = "SelectionFreeMode";
inline constexpr std::string_view ChallengeList = "SelectionMultiEvents";
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view Loading2 = "Loading2";
inline constexpr std::string_view FreeStudio = "Zevevurirorar Erodidoza";
inline constexpr std::string_view FreePaintStudio = "Zevevurirorar Erodidoza Paint";
inline constexpr std::string_view ChallengeStudio = "Multi-Zevevurirorar Erodidoza Events";

} // namespace scene_names
