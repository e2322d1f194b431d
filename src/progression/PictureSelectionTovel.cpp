/*
 * Keeps the avatar picker in step with the player's choice. Opening it ticks and shows the current
 * avatar and frees the unlocked pictures; a tap moves the tick, stores the number and redraws both
 * images. Picture numbers count from 1, the vectors from 0.
 */
#include "progression/PictureSelectionTovel.h"

#include "core/AvatarChoice.h"
#include "core/GameManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"

void PictureSelectionTovel::onEnable() {
    auto& prefs = engine().prefs();
    const int number = shownAvatarNumber(prefs);
    if (number > 0) {
        tick(number);
        show(number);
    }
    // With profileNo at 3, locks 0 to 2 are hidden and their buttons freed; a larger count stops
    // at the last lock.
    const int unlocked = prefs.getInt("profileNo");
    for (int j = 0; j < unlocked && j < static_cast<int>(locks.size()); ++j) {
        auto* lock = locks[j].get();
        if (!lock) continue;
        if (auto* picture = lock->parent())
            if (auto* button = picture->getComponent<engine::Button>()) button->interactable = true;
        lock->setActive(false);
    }
}

void PictureSelectionTovel::SelectPic(int number) {
    // The previous choice is not kept here, so the whole row is cleared before one tick is set.
    for (auto& mark : Ticks)
        if (auto* m = mark.get()) m->setActive(false);
    tick(number);
    GameManager::instance().PhotoNo = number;
    auto& prefs = engine().prefs();
    prefs.setInt("PicNo", number);
    show(number);
    if (auto* preview = MyPic.get())
        if (auto* placeholder = preview->gameObject().child(0)) placeholder->setActive(false);
    prefs.setInt("PicTrue", 1);
}

void PictureSelectionTovel::tick(int number) {
    if (number >= 1 && number <= static_cast<int>(Ticks.size()))
        if (auto* mark = Ticks[number - 1].get()) mark->setActive(true);
}

void PictureSelectionTovel::show(int number) {
    // Number 1 reads Photos[0]; a number outside the list leaves both images as they were.
    if (number < 1 || number > static_cast<int>(Photos.size())) return;
    for (auto& picture : {MyPic, ProfilePhotoOnBar})
        if (auto* p = picture.get()) p->sprite = Photos[number - 1];
}
