#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

// The player's statistics on the hub: earnings, wins, rounds, coins, the average rating and the
// rank with its badge. Re-read from the store each time the panel shows.
class ProfilePanelTovel final : public engine::Behaviour<ProfilePanelTovel> {
public:
    static constexpr std::string_view kTypeName = "ProfilePanelTovel";

    engine::Ref<engine::Text> TotalEarnedCoins, TotalWins, TotalMultiLevelPlayed, TotalLevel, TotalMultiOutOf;
    engine::Ref<engine::Text> Totalcoins, Totalcoins2, TotalCoinsMulti, TotalScore, TotalRating, Tagtxt, Levelcount;
    engine::Ref<engine::Image> MyPic, TagImage;
    std::vector<engine::Sprite> Photos;     // avatar picture n at n - 1
    std::vector<engine::Sprite> TagsImages; // one badge per rank, "Immature" first
    std::string TagName;
    std::string TagLevel;

    void onEnable() override;

    static engine::FieldTable fieldTable();

private:
    void showAvatar();
    void showRank(int levelPlayed);
};
