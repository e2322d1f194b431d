#pragma once
#include <string_view>

namespace engine {
class PrefStore;
class Random;
}

// Every way the coin balance "TotalCoins" changes. Each operation reads the balance and writes
// the new one back at once, so the store is right whichever screen closes next. Spending checks
// the balance first, which is why it never goes below 0.
namespace economy {

inline constexpr std::string_view kCoinsKey = "TotalCoins";
inline constexpr int kDefaultItemPrice = 100;

int coins(const engine::PrefStore& prefs);

// The level-complete gift box: its reward is drawn when the chest opens and paid a moment later.
int drawGiftBoxReward(engine::Random& random);
void payGiftBoxReward(engine::PrefStore& prefs, int reward);
// Its double-reward video: the reward already paid becomes reward x multiplier. Returns the new
// reward, which is what the box counts as earned.
int multiplyGiftBoxReward(engine::PrefStore& prefs, int reward, int multiplier);

// The welcome gift box pays its configured reward on opening and the same again for its video.
void payWelcomeReward(engine::PrefStore& prefs, int reward);

// The coin video pays 100; returns the new balance.
int payCoinVideo(engine::PrefStore& prefs);
// The double-score video pays twice the round's score; returns what it paid.
int payDoubleScore(engine::PrefStore& prefs, int scoring);

// Too few coins: false, nothing spent (the caller opens its need-more-coins panel).
bool buyItem(engine::PrefStore& prefs, int price);
inline constexpr int kExtraTimePrice = 300;
bool buyExtraTime(engine::PrefStore& prefs);

} // namespace economy
