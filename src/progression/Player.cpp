#include "progression/Player.h"

#include "engine/Engine.h"
#include "progression/TemplateCopy.h"

void Player::ShowCoinsAnim() { burst(gameObject().position(), kPopUpSeconds); }

void Player::onTriggerEnter(engine::BoxCollider2D& other) {
    auto& caught = other.gameObject();
    if (caught.tag != kCoinTag) return;
    burst(caught.position(), kCaughtPopUpSeconds);
    caught.destroy();
}

void Player::burst(engine::Vec3 at, float popUpSeconds) {
    if (auto* manager = coinsManager.get()) manager->Animate(at, kBurstCoins);
    auto* popUp = numberPopUp.get();
    if (!popUp) return;
    // Beside its template, so it draws where the template would; a template at the root goes
    // under the player.
    auto* under = popUp->parent() ? popUp->parent() : &gameObject();
    auto& shown = progression::copyTemplate(*popUp, *under);
    shown.setPosition(at);
    shown.setActive(true);
    engine().scheduler().after(*this, popUpSeconds, [copy = engine::Ref<engine::GameObject>(shown)] {
        if (auto* gone = copy.get()) gone->destroy();
    });
}
