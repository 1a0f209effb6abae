/*
 * Holds what the player has selected and keeps the open views in step with it. The single
 * selection refreshes the popup or the inventory that shows it, while the list of picked items
 * changes silently and leaves any redrawing to its callers. How many items may be picked follows
 * from the inventory's sub-state at that moment. The node getters at the end look for an open hero
 * popup first and fall back on the inventory.
 */
#include "core/Containers.h"
#include "core/NLobby.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollBase.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/item/NUiGamePopUpUseItem.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using SubState = NUiGameInven::eSUB_STATE;

constexpr int kMaxSelection = 10;
constexpr int kMaxMergeMaterials = 1;

struct HeroPopUp {
    ePOPUP_TYPE type;
    // Finds the node for the wings inside the popup.
    int wingTag;
};

// The popups that show a hero over the inventory, foremost first.
constexpr HeroPopUp kHeroPopUps[] = {
    {ePOPUP_TYPE::CharInfo, 60},
    {ePOPUP_TYPE::UpgradeResult, 15},
    {ePOPUP_TYPE::HeroEnhance, 9},
};

const HeroPopUp* FindOpenHeroPopUp() {
    // The table's order decides when several are open: with CharInfo over HeroEnhance, CharInfo is
    // found.
    return FindIf(kHeroPopUps, [](const HeroPopUp& popUp) { return g_pNPopUpMgr->GetPopUp(popUp.type) != nullptr; });
}

int SelectionLimit(SubState state) {
    switch (state) {
        case SubState::Enhance: return NLobby::kMaxEnhanceMaterials;
        case SubState::Sum:
        case SubState::OverEn: return kMaxMergeMaterials;
        default: return kMaxSelection;
    }
}

}  // namespace

// The same serial again refreshes what shows it, as the item itself may have changed.
void NLobby::SetSelectItemSID(int serial) {
    m_nSelectItemSID = serial;

    // An open popup takes the refresh for itself; the inventory is then not updated.
    if (auto* popUp = g_pNPopUpMgr->GetPopUp<NUiGamePopUpUseItem>()) {
        popUp->ReUpdateList();
        popUp->UpdateSlot();
    } else if (NUiGameInven* inventory = screens::LobbyInventory()) {
        inventory->UpdateItemInfo();
        inventory->UpdateStatus();
        if (auto* list = inventory->getUiScrollItem()) list->ReUpdateList();
    }
}

void NLobby::SetSelectEquipItemSlot(int slot) {
    // Unlike the item's serial, an unchanged slot causes no refresh.
    if (slot == m_nSelectEquipItemSlot) return;
    m_nSelectEquipItemSlot = slot;
    if (NUiGameInven* inventory = m_pLobbyMgr->getUiGameInven()) inventory->UpdateLeftItemInfo();
}

int NLobby::GetSelectItemSID(int index) const {
    return AtOr(m_vecSelectItemSID, index, kNoSelection);
}

bool NLobby::GetIsSelectItemSID(int serial) const {
    return Contains(m_vecSelectItemSID, serial);
}

bool NLobby::AddSelectItemSID(int serial) {
    const NUiGameInven* inventory = m_pLobbyMgr->getUiGameInven();
    // Without an inventory the state counts as Hero, so the general limit of 10 applies.
    const SubState state = inventory ? inventory->GetSubState() : SubState::Hero;
    // When selling, the selected item itself may be picked too; in other states it is the one
    // being worked on.
    if (serial == m_nSelectItemSID && state != SubState::Sell) return false;
    // The size is compared before adding: in Enhance the fifth item still fits (4 < 5) and a sixth
    // is refused.
    return SizeOf(m_vecSelectItemSID) < SelectionLimit(state) && AddUnique(m_vecSelectItemSID, serial);
}

bool NLobby::DeleteSelectItemSID(int serial) {
    return EraseBy(m_vecSelectItemSID, std::identity{}, serial);
}

bool NLobby::DeleteSelectItemIdx(int index) {
    // Keeps a bad index away from `erase`, which does not check. After a removal the later items
    // move down by one, so indexes held by a caller shift.
    if (!AtOrNull(m_vecSelectItemSID, index)) return false;
    m_vecSelectItemSID.erase(m_vecSelectItemSID.begin() + index);
    return true;
}

// The pointer leads into the vector, so it must not be kept across adding or clearing results.
const NLobby::stGotchaResult* NLobby::GetGotchaResult(int index) const {
    return AtOrNull(m_vecGotchaResult, index);
}

bool NLobby::GetIsWorldCloudID(int cloudId) const {
    return Contains(m_vecWorldCloudID, cloudId);
}

engine::Node* NLobby::GetLobbyInvenEnhanceNode() const {
    // Here the popup itself is the carrier, whereas the wings have a tagged node inside it.
    if (const HeroPopUp* popUp = FindOpenHeroPopUp()) return g_pNPopUpMgr->GetPopUp(popUp->type);
    const NUiGameInven* inventory = m_pLobbyMgr->getUiGameInven();
    return inventory ? inventory->getUiPaneLeftHeroLayout() : nullptr;
}

engine::Node* NLobby::GetLobbyWingNode() const {
    if (const HeroPopUp* popUp = FindOpenHeroPopUp()) {
        return g_pNPopUpMgr->GetPopUp(popUp->type)->GetFindTagUi(popUp->wingTag);
    }
    const NUiGameInven* inventory = m_pLobbyMgr->getUiGameInven();
    return inventory ? inventory->getUiPaneStatusWing() : nullptr;
}
