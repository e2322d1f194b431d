#include "progression/Economy.h"

#include <algorithm>
#include <cstdint>

#include "core/StoredNumbers.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"

namespace economy {

namespace {

constexpr int kCoinVideoReward = 100;

// The balance stops at the largest 32-bit value: a rich player never wraps round to a debt.
int change(engine::PrefStore& prefs, int amount) { return stored::add(prefs, kCoinsKey, amount); }

bool spend(engine::PrefStore& prefs, int price) {
    if (coins(prefs) < price) return false;
    change(prefs, -price);
    return true;
}

} // namespace

int coins(const engine::PrefStore& prefs) { return prefs.getInt(kCoinsKey); }

int drawGiftBoxReward(engine::Random& random) { return random.range(300, 399); }

void payGiftBoxReward(engine::PrefStore& prefs, int reward) { change(prefs, reward); }

// One write: taking the reward off and adding the multiplied one apart could lose both.
int multiplyGiftBoxReward(engine::PrefStore& prefs, int reward, int multiplier) {
    const auto multiplied = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{reward} * multiplier, INT32_MIN, INT32_MAX));
    change(prefs, stored::saturatingAdd(multiplied, -reward));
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
