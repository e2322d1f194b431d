#include "progression/Economy.h"

#include <cstdint>

#include "engine/PrefStore.h"
#include "engine/Random.h"

namespace economy {

namespace {

constexpr int kCoinVideoReward = 100;
constexpr int kExtraTimePrice = 300;

// The balance has no cap; past the largest 32-bit value it wraps as the stored integer does,
// rather than being undefined.
int change(engine::PrefStore& prefs, int amount) {
    const auto total = static_cast<std::int32_t>(static_cast<std::int64_t>(coins(prefs)) + amount);
    prefs.setInt(kCoinsKey, total);
    return total;
}

bool spend(engine::PrefStore& prefs, int price) {
    if (coins(prefs) < price) return false;
    change(prefs, -price);
    return true;
}

} // namespace

int coins(const engine::PrefStore& prefs) { return prefs.getInt(kCoinsKey); }

int drawGiftBoxReward(engine::Random& random) { return random.range(300, 399); }

void payGiftBoxReward(engine::PrefStore& prefs, int reward) { change(prefs, reward); }

int multiplyGiftBoxReward(engine::PrefStore& prefs, int reward, int multiplier) {
    change(prefs, -reward);
    const int multiplied = reward * multiplier;
    change(prefs, multiplied);
    return multiplied;
}

void payWelcomeReward(engine::PrefStore& prefs, int reward) { change(prefs, reward); }

int payCoinVideo(engine::PrefStore& prefs) { return change(prefs, kCoinVideoReward); }

int payDoubleScore(engine::PrefStore& prefs, int scoring) {
    const int paid = 2 * scoring;
    change(prefs, paid);
    return paid;
}

bool buyItem(engine::PrefStore& prefs, int price) { return spend(prefs, price); }

bool buyExtraTime(engine::PrefStore& prefs) { return spend(prefs, kExtraTimePrice); }

} // namespace economy
