/*
 * Decides what an enemy leaves behind and looks after the dropped items until they are done.
 * CreateDropItem picks the drop from the hero table, CreateGold splits an amount into coins, and
 * CreateItem puts each item both in the game layer and in m_vecItem. The toss starts only after
 * that, when the item is fired with its value. Update steps the listed items and lets go of those
 * that are no longer live.
 */
#include "battle/stage/NItemMgr.h"

#include <algorithm>
#include <utility>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NObject_Item.h"
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/Random.h"
#include "ui/toolkit/animation/NVrAniAction.h"

NItemMgr* const g_pNItemMgr = NItemMgr::GetInstance();

namespace {

constexpr int kGoldSpreadPercent = 10;
constexpr int kCoinValue = 50;
constexpr int kGoldPerPropHit = 1;
// The chart's amount may be any int: past this many coins the last one carries the rest.
constexpr int kMaxCoins = 100;
// The largest float below 2^31, so that the spread amount converts to an int.
constexpr float kLargestTotal = 2147483520.0f;

bool IsLastBossDown(const NObject_Character& enemy) {
    return enemy.IsDie() && enemy.GetMonsterRank() == MonsterRank::Boss &&
           !g_pNCharMgr->GetIsMoreBoss(enemy.GetHeroID(), enemy.getTag());
}

}  // namespace

std::string_view NItemMgr::GetItemFileName(eDROP_ITEM_TYPE type) {
    switch (type) {
        case eDROP_ITEM_TYPE::Gold: return "coin_gold.nani";
        case eDROP_ITEM_TYPE::Box: return "bossdrop.nani";
    }
    return {};
}

bool NItemMgr::Init() {
    // Parsed once before the fight, so that the first coin of a kill does not stall a frame.
    for (const eDROP_ITEM_TYPE type : {eDROP_ITEM_TYPE::Gold, eDROP_ITEM_TYPE::Box}) {
        const std::string fileName(GetItemFileName(type));
        g_pNStage->AddPreLoadNani(fileName, NVrAniAction::preLoadVrANi(fileName).get());
    }
    return true;
}

void NItemMgr::ClearItemList() {
    // The member list is emptied before the loop, so a Clear that reaches back to the manager
    // cannot disturb it. The old vector keeps the items referenced until the loop ends.
    for (NObject_Item* item : std::exchange(m_vecItem, {})) item->Clear();
}

void NItemMgr::Update(float dt) {
    for (NObject_Item* item : m_vecItem) {
        item->Update(dt);
        if (!item->IsLive()) item->Clear();
    }
    // Removal waits for a second pass, because erasing inside the loop would invalidate its
    // iterators.
    std::erase_if(m_vecItem, [](const NObject_Item* item) { return !item->IsLive(); });
}

void NItemMgr::CreateDropItem(NObject_Character* source) {
    const TblHero* row = source && source->IsEnemy() ? g_pNTblHero->GetRecord(source->GetHeroID()) : nullptr;
    if (!row) return;
    // Boxes do not depend on the drop roll, so they come before it, one for each entry in the
    // stage's drop list.
    if (ModeIs(eGAME_MODE::World) && IsLastBossDown(*source)) CreateBox(source, SizeOf(g_pNStage->GetDropItems()));

    if (RandomBelow(100) > row->dropRate) return;
    if (source->IsDie()) {
        if (row->dropKind == DropKind::Gold) CreateGold(source, row->dropGold);
    } else if (row->charKind == CharKind::Breakable) {
        CreateGold(source, kGoldPerPropHit);
    }
}

void NItemMgr::CreateGold(NObject_Character* source, int amount) {
    if (!source || amount <= 0) return;
    const float spread = NHelper::GetRandomSum(static_cast<float>(amount), -kGoldSpreadPercent, kGoldSpreadPercent);
    // A spread of 0.9 would be cut to 0, so the result is raised to 1. The upper limit is applied
    // before the cast, because converting a float beyond the int range is undefined.
    const int total = std::max(1, static_cast<int>(std::min(spread, kLargestTotal)));
    for (int left = total, made = 1; left > 0; ++made) {
        NObject_Item* coin = CreateItem(eDROP_ITEM_TYPE::Gold, source->getPosition(), source);
        // Without a coin the amount left would never shrink, so going on would not end the loop.
        if (!coin) return;
        // A total of 120 makes coins of 50, 50 and 20. A total of 10000 makes 99 coins of 50, and
        // the hundredth carries the other 5050.
        const int value = made < kMaxCoins ? std::min(left, kCoinValue) : left;
        coin->FireGoldInit(value);
        left -= value;
    }
}

void NItemMgr::CreateBox(NObject_Character* source, int count) {
    if (!source) return;
    for (; count > 0; --count) {
        if (NObject_Item* box = CreateItem(eDROP_ITEM_TYPE::Box, source->getPosition(), source)) box->FireBoxInit();
    }
}

NObject_Item* NItemMgr::CreateItem(eDROP_ITEM_TYPE type, engine::Vec2 position, const NObject* source) {
    // Without the layer the item would have no parent, yet it would still be listed and stepped.
    if (!GetItemLayer()) return nullptr;
    const auto item = engine::Make<NObject_Item>();
    item->InitObjectItem(type);
    item->SetZpos(source ? source->GetZpos() - 1 : 0);
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(position);
    item->setTag(g_pNMapMgr->GetGameLayerNewTag());

    if (const std::string_view fileName = GetItemFileName(type); !fileName.empty()) {
        item->SetAniVrAction(NVrAniAction::create(std::string(fileName), item));
        item->PlayVrMotion(0);
        // The anchor is a share of the content size, so centring the item needs the size of its
        // animation.
        if (const NVrAniAction* player = item->GetAniVrAction()) item->setContentSize(player->GetContentSize().size);
    }
    g_pNMapMgr->AddGameObject(item);
    AddItemList(item);
    return item;
}

void NItemMgr::AddItemList(NObject_Item* item) {
    if (item) m_vecItem.emplace_back(item);
}

// No test for the type is needed: a box holds 0, and a coin gives up its value when it pays out.
int NItemMgr::GetLiveGold() const {
    int gold = 0;
    for (const NObject_Item* item : m_vecItem) gold += item->GetGold();
    return gold;
}

engine::Node* NItemMgr::GetItemLayer() const {
    return g_pNMapMgr->GetCharNode();
}

// Looks among the children of the game layer, not in m_vecItem. Characters draw their tags from
// the same counter, and a character's tag gives null here.
NObject_Item* NItemMgr::GetItemAtTag(int tag) const {
    return g_pNMapMgr->GetGameObject<NObject_Item>(tag);
}

// An index holds only until items are next removed, as those behind them then move up.
NObject_Item* NItemMgr::GetItemIdx(int index) const {
    const auto* item = AtOrNull(m_vecItem, index);
    return item ? item->get() : nullptr;
}
