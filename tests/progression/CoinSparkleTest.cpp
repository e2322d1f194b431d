/*
 * Checks that coinsSpriteChange cycles an image through its pictures at a steady pace. The fixture
 * loads the spin pictures and hands the same list to the component, so a sprite can be turned back
 * into its index. A test records that index once a frame and then reduces the record to the order
 * of pictures and the length of each run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Graphic.h"
#include "progression/CoinRig.h"
#include "progression/coinsSpriteChange.h"

namespace {

using engine::Sprite;

class CoinSparkle : public coin_testing::CoinTest {
protected:
    CoinSparkle() {
        for (auto path : coin_art::kSpin) pictures.push_back(engine.resources().sprite(path));
        auto& coin = coinPicture(*canvas, "SpinningCoin", {0, 0, 0});
        coin.addComponent<coinsSpriteChange>().DiamondImages = pictures;
        image = coin.getComponent<engine::Image>();
    }
    int shown() const {
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (image->sprite == pictures[i]) return static_cast<int>(i);
        // A sprite outside the list gives -1, which fails the order check.
        return -1;
    }
    // The picture each frame for a while, by frame.
    std::vector<int> watch(int frameCount) {
        std::vector<int> seen;
        for (int i = 0; i < frameCount; ++i) {
            frames(1);
            seen.push_back(shown());
        }
        return seen;
    }

    std::vector<Sprite> pictures;
    engine::Image* image = nullptr;
};

// Round and round in order, each picture for 0.1 s (six frames, seven when a call lands a frame
// late), hidden or shown.
TEST_F(CoinSparkle, StepsThroughThePicturesInOrderOneEveryTenthOfASecondAndStartsOverAfterTheLast) {
    auto seen = watch(60);
    // The sprite is read straight from the image, so the record continues while the object is
    // inactive.
    image->gameObject().setActive(false);
    auto hidden = watch(30);
    seen.insert(seen.end(), hidden.begin(), hidden.end());

    ASSERT_EQ(seen.front(), 0);
    std::vector<int> order{seen.front()};
    int run = 0;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        ++run;
        if (seen[i] == seen[i - 1]) continue;
        // At the first change order holds only the starting picture, and that run is not measured.
        if (order.size() > 1) {
            EXPECT_GE(run, 6) << "frame " << i;
            EXPECT_LE(run, 7) << "frame " << i;
        }
        order.push_back(seen[i]);
        run = 0;
    }
    // 60 + 30 = 90 frames at seven frames a picture at most still show at least twelve pictures.
    ASSERT_GE(order.size(), 12u);
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i % pictures.size())) << i;
}

} // namespace
