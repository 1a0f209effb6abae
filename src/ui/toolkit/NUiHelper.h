// Fills the widget groups that many screens share from the game's charts. Any widget may be null, and is then skipped.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "core/enums/eREWARD_TYPE.h"
#include "ui/toolkit/SlotWidgets.h"

struct TblPackage;
struct stItemInfo;
enum class HpState;

class NUiHelper {
public:
    // Where a tip bubble sits relative to its button.
    enum class eTIP_POS_TYPE { AboveLeft, Above, AboveRight, BelowLeft, AboveFullWidth };

    NUiHelper() = delete;

    // ---- Pictures and slots (NUiHelper.cpp) ----

    // A negative grade hides the icon. `variant` is an item's grade step; heroes have 0.
    static void SetGradeIcon(const stGradeUi& icon, int grade, int variant = 0);
    // A hero id below 1 hides the portrait. The background's frame is the hero's grade.
    static void SetCharImg(NUiPane* portrait, int heroId, NUiPane* background = nullptr, int backgroundFrame = 0);
    // The portrait on its background, the stars and "Lv.7".
    static void SetCharSlot(const stCharSlotUi& slot, int heroId, int grade, int level);
    static void SetSkillIcon(NUiPane* icon, int iconId);
    static void SetClassPieceImg(NUiPane* icon, eREWARD_TYPE ticket);

    // The background shows behind an item, or, with `emptyBackground`, only while there is none.
    static void SetEquipItemImg(NUiPane* icon, int itemId, NUiPane* background = nullptr, bool emptyBackground = false);
    static void SetEquipItemEnLevel(NUiPane* background, NUiText* text, int level);
    // A null item empties the slot.
    static void SetEquipItemWithEnLevel(const stUiEquipSlot& slot, const stItemInfo* item, bool emptyBackground);

    // The two looks of a row of tabs; TabBar applies them by itself.
    static void SetStatusMenuType(std::span<const stMenuUi> tabs, int selected);
    static void SetInvenMenuType(std::span<const stMenuUi> tabs, int selected, bool resize);

    // True when the pieces are enough for the next grade. Does nothing unless there are both widgets.
    static bool SetPieceCount(NUiProgressBar* bar, NUiText* text, int grade, int need, int have);

    // ---- Rewards (NUiHelper_Rewards.cpp) ----

    // A negative count is not shown. `grade` is that of a whole hero.
    static void SetRewardItemInfo(const stUiRewardSlot& slot, eREWARD_TYPE type, int id, int count, bool small,
                                  int grade = -1);
    static void SetShopTip(NUiText* title, NUiText* body, eREWARD_TYPE type, int id);
    // One line for each of the package's contents.
    static void SetNormalPackageItemInfo(NUiText* text, const TblPackage* package);

    // ---- Motions (NUiHelper_Motions.cpp) ----

    // A won item pops into view.
    static void PlayItemShowAction(NUiPane* pane, std::function<void()> onEnd = {});
    // A portrait blinks while its hero is low on HP, and faster when it is critical.
    static void UpdateHpStateAction(HpState oldState, HpState newState, NUiPane* pane);
    // Shows the bubble beside the button, and fades it out so that it is gone after `seconds`.
    static void SetTip(const stUiTip& tip, const NUiButton* button, std::string_view text, std::function<void()> onEnd,
                       eTIP_POS_TYPE position, float seconds);
};
