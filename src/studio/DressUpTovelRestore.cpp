// Undoing the preview of a locked item: the open category's slot goes back to what was recorded
// before the preview. Run from the unlock panel, `isLockedClicked` is still set while the slot is
// re-applied, so nothing is recorded twice; run from the category bar it is already clear, and the
// re-applied choice is recorded again with its sounds.
#include <vector>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "studio/DressUpTovel.h"
#include "studio/WardrobeParts.h"
#include "studio/WardrobeSlots.h"

using namespace wardrobe;
using D = DressUpTovel;

namespace {

// Slots whose restore is their own apply with the recorded number, or their remove.
struct Reapply {
    // Compared with GameManager::SelectedState to find the row of the open category.
    int category;
    bool D::*worn;
    int GameManager::*number;
    void (D::*apply)(int);
    void (D::*remove)();
};

// These five slots record the tapped number itself, so it goes back into the apply unchanged:
// short dress 4 is stored as 4 and restored with SuitChange1(4). A slot that records n - 1 would
// come back one item too low if it were listed here.
constexpr Reapply kReapplied[] = {
    {0, &D::LahngaCheck, &GameManager::lahngaNo, &D::LahngaChange, &D::DeleteLahnga},
    {1, &D::SuitCheck, &GameManager::suitNo, &D::SuitChange1, &D::DeleteSuit},
    {8, &D::BgCheck, &GameManager::BgNo, &D::BgChange, &D::DeleteBg},
    {9, &D::SkinCheck, &GameManager::skinNo, &D::SkinToneChange, &D::DeleteSkin},
    {17, &D::haircheck, &GameManager::hairNo, &D::HairChange, &D::Deletewig},
};

// Painted slots: the chosen colour's highlight and its drag tool come back; the paint never left.
struct Repaint {
    int category;
    int GameManager::*number;
    std::vector<engine::Ref<engine::GameObject>> D::*glows;
    engine::Ref<engine::GameObject> D::*tool;
};

// There is no worn flag here; a negative number means no colour was chosen. Categories 10 and 16
// also have a case in CloseGridBtn's switch, used when blush or lips are picked instead of
// painted.
constexpr Repaint kRepainted[] = {
    {10, &GameManager::blushNo, &D::BlushGlow, &D::BlushTool},
    {11, &GameManager::eyeBrowNo, &D::EyeBrowGlow, &D::EyeBrowTool},
    {12, &GameManager::eyelashesNo, &D::EyeLashesGlow, &D::EyelashesTool},
    {13, &GameManager::eyeLinerNo, &D::eyeLinerGlow, &D::eyeLinerTool},
    {14, &GameManager::EyeShadeNo, &D::EyeShadsGlow, &D::EyeShadTool},
    {16, &GameManager::lipsNo, &D::LipsGlow, &D::LipstickTool},
};

// The array is taken by reference so that its length is deduced. The result points into the table,
// and null tells the caller to try the next way of restoring.
template <class Row, std::size_t N>
const Row* rowFor(const Row (&rows)[N], int category) {
    for (const Row& row : rows)
        if (row.category == category) return &row;
    return nullptr;
}

// The scene is recognised by its exact name, so renaming it there means changing it here. With no
// scene at all the answer is false and blush counts as painted.
bool inCompetitionScene(const DressUpTovel& studio) {
    auto* scene = studio.gameObject().scene();
    return scene && scene->name() == "Multi-Zevevurirorar Erodidoza Events";
}

} // namespace

void DressUpTovel::CloseGridBtn() {
    auto& record = GameManager::instance();
    const int category = record.SelectedState;
    // The competition offers picked blush and lips; the free studios paint them.
    const bool pickedBlush = category == 10 && inCompetitionScene(*this);
    // Lips are told apart by the FreeMode flag and blush by the scene name, so the two answers can
    // differ.
    const bool pickedLips = category == 16 && !record.FreeMode;

    // A slot that is not worn is removed; a worn one is put back only if its number was recorded.
    auto recorded = [this](bool worn, int number, void (D::*remove)()) {
        // Removal happens inside the call, so each case below holds just the way back. An item
        // that is worn but has a negative number is neither removed nor touched.
        if (!worn) (this->*remove)();
        return worn && number >= 0;
    };

    // The two tables are tried before the switch. The applies in the first one do their full work
    // again, including the exclusions between slots.
    if (auto* row = rowFor(kReapplied, category)) {
        if (this->*row->worn) (this->*row->apply)(record.*row->number);
        else (this->*row->remove)();
    } else if (auto* paint = rowFor(kRepainted, category); paint && !pickedBlush && !pickedLips) {
        if (int number = record.*paint->number; number >= 0) {
            // Records count from 0 and highlights from 1: a stored 2 lights the third colour.
            highlightItem(this->*paint->glows, number + 1);
            // bringUpTool puts the tool under this drawer, so showing the tool alone would not be
            // enough.
            setShown(DrwingObj, true);
            setShown(this->*paint->tool, true);
        }
    } else {
        switch (category) {
        case 3:
            if (recorded(ShoesCheck, record.shoesNo, &D::DeleteShoes)) {
                highlightItem(ShoesGlow, record.shoesNo + 1);
                setShown(Shoes, true);
                if (auto* shoes = imageOf(Shoes)) {
                    // Emptied first so that the tween to 1 draws the shoes in again, as
                    // ShoesChange does. The sprite is looked up with the stored number as it is,
                    // while the highlight needs one more: a stored 4 uses entry 4 and highlight 5.
                    shoes->fillAmount = 0;
                    shoes->sprite = entry(ShoesAssign, record.shoesNo);
                    engine().tweens().fill(*shoes, 1, kShoesDrawSeconds).owner(*this);
                }
                VibrationFunctionality();
            }
            break;
        case 6:
            if (recorded(BangelsCheck, record.BangelNo, &D::DeleteBangels)) {
                highlightItem(BangelGlow, record.BangelNo + 1);
                showPicture(Bangel, entry(BangelsAssign, record.BangelNo));
            }
            break;
        case 7:
            // Puts the bag back without going through BagsChange, so the side items are left as
            // they are.
            if (recorded(BagCheck, record.BagNo, &D::DeleteBags)) {
                FalseOther(BagsGlow);
                setShown(Bag, true);
                highlightItem(BagsGlow, record.BagNo + 1);
                setPicture(Bag, entry(BagsAssign, record.BagNo));
                restartAnimation(Bag);
                TaskPlay();
                VibrationFunctionality();
            }
            break;
        case 10:
            // Reached just for picked blush; in other scenes the repaint table has already taken
            // category 10.
            if (recorded(BlushCheck, record.blushNo, &D::DeleteBlush)) {
                highlightItem(BlushGlow, record.blushNo + 1);
                showPicture(Blush, entry(BlushAssign, record.blushNo));
            }
            break;
        case 15:
            // Removing a lens means putting the default one back, so the remove here is
            // SetDefualtLensFun.
            if (recorded(lanzCheck, record.lanzNo, &D::SetDefualtLensFun)) {
                highlightItem(EyeLansGlow, record.lanzNo + 1);
                setPicture(EyeLensePaint, entry(eyelansImages, record.lanzNo));
                setPicture(EyeLensePaint1, entry(eyelansImages, record.lanzNo));
                lanzCheck = true;
                VibrationFunctionality();
            }
            break;
        case 16:
            // Reached just outside FreeMode, where lips are picked; otherwise category 16 is
            // handled as paint.
            if (recorded(LipsCheck, record.lipsNo, &D::DeleteLips)) {
                highlightItem(LipsGlow, record.lipsNo + 1);
                setPicture(Lips, entry(LipsAssign, record.lipsNo));
            }
            break;
        case 21:
            if (recorded(EaringCheck, record.EaringNo, &D::DeleteEaring)) {
                FalseOther(EaringsGlow);
                // Shrunk to nothing before being shown, so the pop below grows from zero instead
                // of starting at the old size.
                if (auto* earrings = Earings.get()) earrings->localScale = {0, 0, 0};
                highlightItem(EaringsGlow, record.EaringNo + 1);
                setShown(Earings, true);
                // Back to the size the apply gives them, not to the picture's full size.
                if (auto* earrings = Earings.get())
                    engine().tweens().scale(*earrings, kEaringsScale, kEaringsPopSeconds).owner(*this);
                setPicture(Earings, entry(EaringAssign, record.EaringNo));
                VibrationFunctionality();
            }
            break;
        case 22:
            if (recorded(nacklaceCheck, record.nacklaceNo, &D::DeleteNacklace)) {
                highlightItem(NacklaceGlow, record.nacklaceNo + 1);
                showPicture(Nacklace, entry(NacklaceAssing, record.nacklaceNo));
                VibrationFunctionality();
            }
            break;
        case 23:
            // One category covers both side items, and side2 names the one applied last, previews
            // included. If side item 2 is previewed while none is worn, side2 is 2 and
            // SideItem2Check is false, so the last branch takes the preview off. Both numbers are
            // stored from 1 and go back unchanged.
            if (side2 == 2 && SideItem2Check) SideItems2Change(record.sideitem2No);
            else if (side2 == 1 && SideItemCheck) SideItemsChange(record.sideitemNo);
            else DeleteSideItemsFoRCheck();
            break;
        case 25:
            if (recorded(EyeShadecheck, record.EyeShadeNo, &D::DeleteEyeShade)) {
                highlightItem(EyeShadeGlow, record.EyeShadeNo + 1);
                setPicture(eyeShade, entry(EyeshadeAssign, record.EyeShadeNo));
                VibrationFunctionality();
            }
            break;
        case 27:
            // Brings back the picture and highlight without the burst that MaskChang plays.
            if (recorded(MaskCheck, record.maskno, &D::DeleteMask)) {
                highlightItem(MaskGlows, record.maskno + 1);
                showPicture(Mask, entry(MaskAssign, record.maskno));
                VibrationFunctionality();
            }
            break;
        default:
            break;
        }
    }
    // Cleared after the work above because the applies read it while they run. It is cleared for
    // categories without a branch too, so the next tap is recorded.
    record.isLockedClicked = false;
}
