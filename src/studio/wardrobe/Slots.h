#pragma once
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "studio/DressUpTovel.h"
#include "studio/PaintTools.h"
#include "studio/wardrobe/Wardrobe.h"

// The outfit slots of the studio, one row each: what the category bar offers, what an item tap
// puts on the model and records, what the strip's remove button takes off, how a locked item's
// preview is undone and what the judges look at. Apply, remove, restore, the reset of the round,
// the opponent's dressing and the tests read this table.
namespace wardrobe {

using Glows = std::vector<engine::Ref<engine::GameObject>>;
using Pictures = std::vector<engine::Sprite>;

// Where an apply counts the tap for the item-strip interstitial.
enum class Count { BeforeRecord, InRecord, AfterRecord };

// The sounds, sparkles and buzz a step ends with, in this order.
enum class Reward { None, Click, Task, Sparkles, Burst, FaceBurst, Buzz };
using Rewards = std::array<Reward, 4>;

// How `CloseGridBtn` puts the slot back when its category's preview ends.
enum class Restore {
    Reapply,   // the apply with the recorded item, or the remove
    Reshow,    // the recorded item's pictures, without the apply's moves; the remove if not worn
    Repaint,   // the recorded colour's highlight and its tool; the paint never left
    SideItems, // the side item applied last, or the remove of the one named by `side2`
};

// Which scenes a category's slot is the one offered in; picked and painted blush and lips share
// a category.
enum class Offered { Always, CompetitionScene, OtherScenes, PaintScene, OutsidePaintScene };

// What the competition's judges and the free-mode rating see in the slot.
enum class Judged { No, Dress, Shoes, Grooming };

struct Slot {
    std::string_view name;
    int category;
    Offered offered = Offered::Always;
    std::string_view apply{}, remove{}; // handler names; a painted slot's apply is the paint kit's
    bool Wardrobe::*worn;
    std::string_view wornName; // the check flag's field name
    int GameManager::*number;
    int base; // the stored value is n - base for item n
    Glows Wardrobe::*glows;
    Pictures Wardrobe::*pictures = nullptr; // one per item button; null where pictures come by path
    Judged judged = Judged::No;

    // Apply: `prepare` (the slot's own moves, exclusions included), highlight, `wear` (item n on
    // the model), then outside a preview the record block: number, flag, `recorded`, `rewards`.
    void (*prepare)(Wardrobe&, int n) = nullptr;
    void (*wear)(Wardrobe&, int n) = nullptr;
    Count count = Count::BeforeRecord;
    Rewards rewards{};
    void (*recorded)(Wardrobe&, int n) = nullptr;

    // Remove: `takeOff`, flag cleared, `removeSound`, highlights cleared, a buzz. A painted slot
    // also frees its colour buttons and forgets its number.
    void (*takeOff)(Wardrobe&) = nullptr;
    Reward removeSound = Reward::Click;
    bool hidesTools = false;
    const studio::PaintTool* paint = nullptr; // painted slots: their tool, colour buttons and layer

    Restore restore;
    void (*reshow)(Wardrobe&, int n) = nullptr; // Reshow: item n again; null: `wear`
    Rewards reshowRewards{};

    bool keepsNumber = false; // the number outlives the round (earrings)

    // The scene's names for the strip's item buttons and their highlights (picked slots), and the
    // buttons a tap locks for a moment.
    std::string_view buttonName{}, glowName{};
    Glows Wardrobe::*lockedButtons = nullptr;
};

std::span<const Slot> slots();
const Slot& slotNamed(std::string_view name);
// The slot of the category the player is in, as this scene offers it; null for none.
const Slot* offeredSlot(const Wardrobe& wardrobe, int category);
// Whether a slot offered so is offered in a studio of that mode.
bool offeredIn(Offered offered, StudioMode mode);

// Whether the player wears anything the judges count as that.
bool wears(const DressUpTovel& studio, Judged what);

// What the rows give the wardrobe: the slots' handlers and check flags on the controller's tables,
// and the round's fresh start.
engine::HandlerTable slotHandlers(Wardrobe& wardrobe);
engine::FieldTable slotFields(Wardrobe& wardrobe);
void takeAllOff(Wardrobe& wardrobe); // every check flag false
void forgetNumbers(GameManager& record); // every item number -1, but those a row keeps

} // namespace wardrobe
