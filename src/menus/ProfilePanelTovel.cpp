/*
 * Fills the profile panel from the stored preferences whenever it is enabled, so reopening it
 * shows fresh numbers. onEnable writes the avatar, totals and averages, then passes the level
 * count to showRank, which turns the rank title into a number and a badge. Its one write to the
 * store is a zero for a missing TotalWins.
 */
#include "menus/ProfilePanelTovel.h"

#include <algorithm>
#include <iterator>

#include "core/AvatarChoice.h"
#include "core/RankLadder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

// Both overloads skip an empty reference, so the panel may lack some labels.
void write(const engine::Ref<engine::Text>& text, int value) {
    if (auto* t = text.get()) t->text = std::to_string(value);
}

void write(const engine::Ref<engine::Text>& text, std::string_view value) {
    if (auto* t = text.get()) t->text = value;
}

} // namespace

void ProfilePanelTovel::onEnable() {
    auto& prefs = engine().prefs();
    showAvatar();
    if (!prefs.hasKey("TotalWins")) prefs.setInt("TotalWins", 0);
    write(TotalEarnedCoins, prefs.getInt("EarnedCoins"));
    write(TotalWins, prefs.getInt("TotalWins"));
    for (auto& text : {TotalMultiLevelPlayed, TotalMultiOutOf}) write(text, prefs.getInt("MultiLevelPlayed"));
    const int levelPlayed = prefs.getInt("LevelPlayed");
    write(TotalLevel, levelPlayed);
    for (auto& text : {Totalcoins, Totalcoins2}) write(text, prefs.getInt("TotalCoins"));
    write(TotalCoinsMulti, prefs.getInt("EarnedCoinsMulti"));
    // Guards the divisions against zero; with no level played both labels keep the text they had.
    // A total of 14 over 4 levels shows 3.
    if (levelPlayed > 0) {
        // Integer division truncates toward zero, as the averages are shown.
        write(TotalRating, prefs.getInt("TotalFreeModeRatings") / levelPlayed);
        write(TotalScore, prefs.getInt("TotalScoring") / levelPlayed);
    }
    showRank(levelPlayed);
}

void ProfilePanelTovel::showAvatar() {
    const int number = shownAvatarNumber(engine().prefs());
    auto* picture = MyPic.get();
    // Returning here also leaves the placeholder visible, since it is hidden only once a photo is
    // in place.
    if (!picture || number < 1 || number > static_cast<int>(Photos.size())) return;
    picture->sprite = Photos[number - 1];
    picture->gameObject().setActive(true);
    if (auto* placeholder = picture->gameObject().child(0)) placeholder->setActive(false);
}

// Before her first rated look she holds the ladder's first title, with its badge and number 1.
// A title outside the ladder (none yet) leaves the badge and its number as they were.
void ProfilePanelTovel::showRank(int levelPlayed) {
    TagName = levelPlayed <= 0 ? std::string(rank_ladder::kRanks[0]) : engine().prefs().getString(rank_ladder::kKey);
    write(Tagtxt, TagName);
    const auto* rank = std::find(std::begin(rank_ladder::kRanks), std::end(rank_ladder::kRanks), TagName);
    if (rank == std::end(rank_ladder::kRanks)) return;
    // Titles are numbered from 1: the third one gives number 3 and TagsImages[2]. If there are
    // fewer badges than titles the badge stays, but the number is still written.
    const int number = static_cast<int>(rank - std::begin(rank_ladder::kRanks)) + 1;
    TagLevel = std::to_string(number);
    if (auto* badge = TagImage.get(); badge && number <= static_cast<int>(TagsImages.size())) badge->sprite = TagsImages[number - 1];
    write(Levelcount, TagLevel);
}

engine::FieldTable ProfilePanelTovel::fieldTable() {
    using P = ProfilePanelTovel;
    return {engine::field("TagName", &P::TagName), engine::field("TagLevel", &P::TagLevel)};
}
