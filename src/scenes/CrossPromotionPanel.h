#pragma once
#include "engine/GameObject.h"

// The menu's card that promotes one of the developer's other apps: "CrossPromotion" with its
// SelfCrossPromotionHandler holds the card "PromoWindow" with the icon "PromoImage", its frame
// "OkBtn" and "PlayBtn". The card shows only while there is an app to show.
engine::GameObject& buildCrossPromotionPanel(engine::GameObject& menu, engine::Vec3 position);
