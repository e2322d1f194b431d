/*
 * Puts the next house ad into the view's widgets and keeps it, so that OpenLink follows the ad on
 * show. A non-empty link alone marks a game.
 */
#include "services/HouseCard.h"

#include "engine/Engine.h"

namespace services {

void HouseCard::fill() {
    shown_ = source_->next(engine());
    parts_.heading->text = shown_.heading;
    parts_.title->text = shown_.title;
    parts_.line->text = shown_.line;
    parts_.picture->sprite = shown_.picture;
    const bool game = !shown_.link.empty();
    parts_.frame->setActive(game);
    parts_.action->setActive(game);
}

void HouseCard::OpenLink() {
    if (!shown_.link.empty()) engine().device().openUrl(shown_.link);
}

} // namespace services
