#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace engine {
class Engine;
}

namespace services {

// What a house ad shows: one of the developer's other games, or one of the game's styling tips.
struct HouseAd {
    std::string heading; // which of the two it is, as the player reads it
    std::string title;
    std::string line;
    engine::Sprite picture;
    std::string link; // the game's store page; empty for a tip
};

// The studio's own content for the ad slots that no real network fills: the developer's other
// games from the cached cross-promotion catalogue (those with an icon), each in turn, while it
// has any and the catalogue is switched on; else the game's styling tips, in turn. It keeps its
// own turns rather than drawing from the game's random generator, so a seeded run plays on the
// same numbers whatever the ads showed.
class HouseAds {
public:
    HouseAd next(engine::Engine& engine);

private:
    const std::vector<HouseAd>& games(engine::Engine& engine);

    std::string shownCatalogue_; // the descriptor the games below were read from
    std::vector<HouseAd> games_;
    std::size_t nextGame_ = 0;
    std::size_t nextTip_ = 0;
};

} // namespace services
