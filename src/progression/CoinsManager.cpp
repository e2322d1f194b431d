/*
 * Keeps a queue of hidden coins, filled once at start, and sends some of them flying for each
 * burst. A coin leaves the queue when it takes off and rejoins it when its tween completes, so
 * coins in flight cannot be picked twice. Without a template the queue stays empty and bursts show
 * nothing.
 */
#include "progression/CoinsManager.h"

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "progression/TemplateCopy.h"

void CoinsManager::start() {
    auto* coin = animatedCoin.get();
    if (!coin) return;
    for (int i = 0; i < maxCoins; ++i) {
        auto& pooled = progression::copyTemplate(*coin, gameObject());
        pooled.setActive(false);
        coinsQueue.push(&pooled);
    }
}

void CoinsManager::Animate(engine::Vec3 position, int amount) {
    auto* goal = target.get();
    if (!goal) return;
    auto& random = engine().random();
    for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
        engine::Ref<engine::GameObject> coin = coinsQueue.front();
        coinsQueue.pop();
        auto* flying = coin.get();
        // A coin that no longer exists is dropped from the pool and still uses up one of the
        // amount.
        if (!flying) continue;
        flying->setActive(true);
        flying->setPosition({position.x + random.range(-spread, spread), position.y, position.z});
        engine()
            .tweens()
            .move(*flying, goal->position(), random.range(minAnimDuration, maxAnimDuration))
            .ease(easeType)
            .onComplete([this, coin] {
                // The reference is checked again on landing, as the coin may have gone during its
                // flight.
                if (auto* landed = coin.get()) {
                    landed->setActive(false);
                    coinsQueue.push(coin);
                }
            })
            .owner(*this);
    }
}

engine::FieldTable CoinsManager::fieldTable() {
    using C = CoinsManager;
    return {engine::field("maxCoins", &C::maxCoins), engine::field("minAnimDuration", &C::minAnimDuration),
            engine::field("maxAnimDuration", &C::maxAnimDuration), engine::field("spread", &C::spread)};
}
