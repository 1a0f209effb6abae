// What the city panel says about a city of the player's, an enemy's, or a special one.
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "data/HeroTables.h"
#include "data/WorldTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/HeroTexts.h"

namespace {

// Tags of the widgets in the panel's layout, by which Find and FindText look them up, so a number
// changed here needs the same change in the layout. The first two belong to no single face:
// ShowCityTitle fills them for each kind of city. The rest fall into the own, enemy and special
// faces, of which ShowCityFace shows at most one.
enum Tag {
    kCityLevel = 74,
    kCityName = 75,

    kOwnFace = 76,
    kTaxCaption = 80,
    kTax = 82,
    kTaxLimitCaption = 84,
    kTaxLimit = 86,
    kGrowButton = 87,
    kCanGrow = 88,
    kCannotGrow = 89,
    kGrowPrice = 91,
    kGrowCaption = 92,
    kOwnDropsCaption = 96,
    kOwnClearCount = 97,
    kOwnBossPortrait = 102,
    kOwnDropSlot = 103,

    kEnemyFace = 108,
    kGuardianPane = 109,
    kGuardianCaption = 112,
    kGuardianName = 113,
    kGuardianPortrait = 115,
    kGuardianGrade = 119,
    kRewardCaption = 122,
    kReward = 124,
    kEnemyDropsCaption = 128,
    kEnemyClearCount = 129,
    kEnemyBossPortrait = 134,
    kEnemyDropSlot = 135,
    kBattleLevelPane = 153,
    kBattleLevel = 155,

    kSpecialFace = 140,
    kSpecialPicture = 141,
    kSpecialTip = 142,
    // The caption of the enemy's battle button.
    kSpecialTime = 145,
};

// From a drop slot's pane.
enum DropTagOffset { kDropIcon = 2, kDropGrade = 4, kNextDropSlot = 10000 };

// Ids in the text table. kBattle is the resting caption of the enemy's battle button, put back
// whenever no countdown applies, and kDrops serves both the own and the enemy face.
enum Text {
    kTaxPerCollection = 71,
    kTaxStored = 73,
    kRewardGold = 78,
    kGuardian = 79,
    kBattle = 80,
    kMaxLevel = 292,
    kSecondSpecialTip = 637,
    kFirstSpecialTip = 638,
    kStage = 1930,
    kDrops = 1962,
    kGrow = 1963,
    kClearCount = 1964,
};

// Slot i takes this frame plus i, so slot 2 shows frame 286. The icons have to follow one another
// in slot order.
constexpr int kFirstDropFrame = 284;
// Both the value that specialPictureKind is compared with and the frame that is then shown.
constexpr int kSecondSpecialPicture = 1;
constexpr engine::Color3 kOwnNameColor{249, 225, 128};
constexpr engine::Color3 kEnemyNameColor{255, 127, 127};

}  // namespace

// Has to run before ShowCityFace, since the Update methods write through the pointers found here.
// The battle and sweep buttons that ShowCityFace also switches come from InitCityInfo and
// InitSweep.
void NUiGameWorldMap::InitCityFaces() {
    SetCaptions({{kTaxCaption, kTaxPerCollection},
                 {kTaxLimitCaption, kTaxStored},
                 {kGrowCaption, kGrow},
                 {kOwnDropsCaption, kDrops},
                 {kGuardianCaption, kGuardian},
                 {kRewardCaption, kRewardGold},
                 {kEnemyDropsCaption, kDrops},
                 {kSpecialTime, kBattle}});
    m_UiTextCityLevel = FindText(kCityLevel);
    m_UiTextCityName = FindText(kCityName);

    m_UiPaneMyCityInfo = Find(kOwnFace);
    m_UiTextMyCityGetTax = FindText(kTax);
    m_UiTextMyCitySumTax = FindText(kTaxLimit);
    m_UiTextMyCityExp = FindText(kGrowPrice);
    BindTap(kGrowButton, &NUiGameWorldMap::OnApplyPopularUp);
    m_UiPaneMyBattleMobIcon = Find(kOwnBossPortrait);
    InitDropSlots(m_MyDropItems, kOwnDropSlot);

    m_UiPaneEnemyCityInfo = Find(kEnemyFace);
    m_UiTextEnmeyCityReward = FindText(kReward);
    m_EnemyBoss.m_UiTextName = FindText(kGuardianName);
    m_EnemyBoss.m_CharSlot.Bind(*this, {.pane = kGuardianPane, .portrait = kGuardianPortrait, .grade = kGuardianGrade});
    m_UiPaneEnemyMobIcon = Find(kEnemyBossPortrait);
    InitDropSlots(m_EnemyDropItems, kEnemyDropSlot);
    m_UiPaneBattleLv = Find(kBattleLevelPane);
    // ShowCityFace brings it back for an open city only.
    Hide(m_UiPaneBattleLv);
    m_UiTextBattleLv = FindText(kBattleLevel);

    m_UiPaneSpecialCityInfo = Find(kSpecialFace);
    m_UiPaneSpecialCityImg = Find(kSpecialPicture);
    m_UiTextSpecialCityTip = FindText(kSpecialTip);
    // This is the caption of the battle button, so UpdateEnemyCityInfo and ShowSpecialTime write
    // to one and the same widget.
    m_UiTextSpecailTime = FindText(kSpecialTime);
}

// Builds a row of drop slots from the one pane in the layout. Each slot is looked up with the
// first pane's tags, because the scope returned by AddRow stands for that slot's own widgets. For
// paneTag 103 the icon is 105 and the grade 107, whichever slot is being filled.
void NUiGameWorldMap::InitDropSlots(DropSlots& slots, int paneTag) {
    NUiPane* first = Find(paneTag);
    for (int i = 0; i < SizeOf(slots); ++i) {
        const WidgetScope widgets = AddRow(first, i, kNextDropSlot);
        stUiDropItem& slot = slots[i];
        slot.m_UiPane = widgets.GetRootPane();
        slot.m_UiPaneIcon = widgets.Find(paneTag + kDropIcon);
        slot.m_Grade.m_UiPaneImg = widgets.Find(paneTag + kDropGrade);
        // Slots stand edge to edge: with the first at x 10 and 50 wide, slot 2 lands at 110. Slot
        // 0 gets the x it already had, so reading the first pane again on each pass is harmless.
        SetPositionX(slot.m_UiPane, GetPosition(first).x + static_cast<float>(i) * GetSize(first).width);
        SetFrame(slot.m_UiPaneIcon, kFirstDropFrame + i);
    }
}

// An open city pairs the enemy's face with the player's own battle button, while a taken or
// special one uses the enemy's button. A city in none of the four states gets no face, no button
// and no sound.
void NUiGameWorldMap::ShowCityFace(const stCityInfo& info) {
    const bool own = info.nState == CityState::Owned;
    const bool open = info.nState == CityState::Open;
    const bool taken = info.nState == CityState::Taken;
    const bool special = info.nState == CityState::Special;
    Show({m_UiPaneMyCityInfo, m_UiBtnSweep}, own);
    // Visibility is set before the face is filled, because UpdateEnemyCityInfo hides this pane
    // again for a taken city until the server has answered. Showing it afterwards would reveal the
    // previous city's hero.
    Show(m_UiPaneEnemyCityInfo, open || taken);
    Show(m_UiPaneSpecialCityInfo, special);
    Show(m_UiBtnMyBattle, own || open);
    Show(m_UiBtnEnemyBattle, taken || special);
    Show(m_UiPaneBattleLv, open);

    if (own) {
        UpdateMyCityInfo(info.nID);
    } else if (open || taken || special) {
        special ? UpdateSpecilCityInfo(info.nID) : UpdateEnemyCityInfo(info.nID);
        g_pNStage->PlayEffectSound("FX_Enemyselect");
    }
}

// The two labels are shared by all faces, so the colour is set on each call; otherwise the last
// city's colour would stay.
void NUiGameWorldMap::ShowCityTitle(const stCityInfo& info, engine::Color3 nameColor) {
    SetText(m_UiTextCityLevel, GetLevelText(info.nLevel));
    SetText(m_UiTextCityName, MapName(info.nID));
    SetFontColor(m_UiTextCityName, nameColor);
}

void NUiGameWorldMap::ShowClearCount(int tag, const stCityInfo& info) {
    SetTextTable(FindText(tag), kClearCount, info.nCount, g_pNMyInfo->m_nCityMaxBattleCount, g_pNMyInfo->m_nVipLevel);
}

// The table row has to hold at least as many grades as there are slots.
void NUiGameWorldMap::ShowDrops(const DropSlots& slots, const TblMap& row) {
    for (int i = 0; i < SizeOf(slots); ++i) NUiHelper::SetGradeIcon(slots[i].m_Grade, row.dropGrade[i], row.gradeStep);
}

// ---- The player's own ----

void NUiGameWorldMap::UpdateMyCityInfo(int mapId) {
    const stCityInfo* info = g_pNMyInfo->GetCityInfo(mapId);
    const TblMap* row = g_pNTblMap->GetRecord(mapId);
    // Stays null when the city is unknown, so the test below covers all three pointers and info
    // may be dereferenced after it.
    const TblCityLevel* level = info ? g_pNTblCityLevel->GetRecord(info->nLevel) : nullptr;
    if (!row || !level) return;

    ShowCityTitle(*info, kOwnNameColor);
    SetCommaNumber(m_UiTextMyCityGetTax, level->taxPerCollection);
    SetCommaNumber(m_UiTextMyCitySumTax, level->taxLimit);

    // At the top level there is no next price, so the price label says so instead. With
    // maxCityLevel 10, level 9 still shows needPoint and level 10 shows the text.
    const bool belowMax = info->nLevel < row->maxCityLevel;
    belowMax ? SetCommaNumber(m_UiTextMyCityExp, level->needPoint) : SetTextTable(m_UiTextMyCityExp, kMaxLevel);
    // Having exactly the price is enough: with needPoint 100, a popularity of 100 enables the
    // button and 99 does not.
    const bool canGrow = belowMax && g_pNMyInfo->m_nPopular >= level->needPoint;
    ShowEither(canGrow, Find(kCanGrow), Find(kCannotGrow));
    SetTouchEnabled(Find(kGrowButton), canGrow);

    ShowClearCount(kOwnClearCount, *info);
    NUiHelper::SetCharImg(m_UiPaneMyBattleMobIcon, row->bossHeroId);
    ShowDrops(m_MyDropItems, *row);
}

// The count goes into the shared record first, because UpdateMyCityInfo reads it back from there.
// An unknown city is ignored.
void NUiGameWorldMap::UpdateWorldMapPieceCountMapID(int mapId, int count) {
    stCityInfo* info = g_pNMyInfo->GetCityInfo(mapId);
    if (!info) return;
    info->nCount = count;
    UpdateMyCityInfo(mapId);
}

// ---- Open, or taken by another player ----

void NUiGameWorldMap::UpdateEnemyCityInfo(int mapId) {
    const stCityInfo* info = g_pNMyInfo->GetCityInfo(mapId);
    const TblMap* row = g_pNTblMap->GetRecord(mapId);
    if (!info || !row) return;

    ShowCityTitle(*info, kEnemyNameColor);
    if (m_UiBarEnemyCityExp && m_UiTextEnemyCityExp) {
        const TblCityLevel* level = g_pNTblCityLevel->GetRecord(info->nLevel);
        const float rate = level ? SafeRate(info->nExp, level->needPoint) : 1;
        SetRate(m_UiBarEnemyCityExp, rate);
        SetText(m_UiTextEnemyCityExp, FormatText("%d%%", static_cast<std::int64_t>(rate * 100)));
    }
    SetText(m_UiTextEnmeyCityReward, NHelper::GetCommaString(row->rewardGold));

    // No player's id means that the city is still held by the guardian from the map table.
    if (info->nTUID < 1) {
        ShowGuardian(*row);
        SetText(m_UiTextBattleLv, FormatText("%s {color;250;225;128;%d}", GameText(kStage), mapId));
    } else {
        // A nickname may be in any script, and this font has them all.
        SetFontName(m_EnemyBoss.m_UiTextName, NHelper::GetFontName(eLANGUAGE_TYPE::Korean));
        SetText(m_EnemyBoss.m_UiTextName, info->strTNick);
        // Only the nickname is known so far. The face stays hidden until the reply brings the
        // hero, though the reward, boss and drops below are filled in meanwhile.
        Hide(m_UiPaneEnemyCityInfo);
        g_Http->SendGetCIDInfoReq(info->nTUID);
    }

    // A special city looked at earlier may have left its countdown in this caption.
    SetTextTable(m_UiTextSpecailTime, kBattle);
    NUiHelper::SetCharImg(m_UiPaneEnemyMobIcon, row->bossHeroId);
    ShowClearCount(kEnemyClearCount, *info);
    ShowDrops(m_EnemyDropItems, *row);
}

// A negative bossHeroId stands for no guardian and is never looked up. Without a hero record the
// guardian's widgets keep what they had.
void NUiGameWorldMap::ShowGuardian(const TblMap& row) {
    const TblHero* hero = row.bossHeroId >= 0 ? g_pNTblHero->GetRecord(row.bossHeroId) : nullptr;
    if (!hero) return;

    // Undoes the font that a taken city's nickname sets on the same label.
    SetFontName(m_EnemyBoss.m_UiTextName, NHelper::GetFontName());
    if (const std::string name = HeroName(hero->heroId); !name.empty()) SetText(m_EnemyBoss.m_UiTextName, name);
    ShowEnemyHero(hero->heroId, hero->defaultGrade, g_pNMyInfo->m_nUserLevel);
    if (NUiText* power = m_EnemyBoss.m_UiTextBattlePow) {
        power->SetText(BattlePowerText(NHelper::GetBattlePower(hero->heroId, row.bossLevel)));
    }
}

// Second half of showing a taken city, after SendGetCIDInfoReq. With no hero the face stays
// hidden. The battle power comes from the player's actual hero here, not from a hero id and a
// table level as in ShowGuardian.
void NUiGameWorldMap::UpdateEnemyCityInfoByServer(const stCharInfo* hero, int level) {
    if (!hero) return;
    Show(m_UiPaneEnemyCityInfo);
    ShowEnemyHero(hero->nID, hero->nGrade, level);
    if (NUiText* power = m_EnemyBoss.m_UiTextBattlePow) power->SetText(BattlePowerText(NHelper::GetBattlePower(*hero)));
}

void NUiGameWorldMap::ShowEnemyHero(int heroId, int grade, int level) {
    const stCharSlotUi& slot = m_EnemyBoss.m_CharSlot;
    SetText(slot.m_UiTextLevel, GetLevelText(level));
    NUiHelper::SetCharImg(slot.m_UiPaneCharImg, heroId);
    NUiHelper::SetGradeIcon(slot.m_Grade, grade);
}

// ---- Special ----

void NUiGameWorldMap::UpdateSpecilCityInfo(int mapId) {
    const stCityInfo* info = g_pNMyInfo->GetCityInfo(mapId);
    const TblMap* row = g_pNTblMap->GetRecord(mapId);
    if (!info || !row) return;

    ShowCityTitle(*info, kEnemyNameColor);
    // Any other kind falls back to frame 0 and the first tip, so picture and tip always change
    // together.
    const bool second = row->specialPictureKind == kSecondSpecialPicture;
    SetFrame(m_UiPaneSpecialCityImg, second ? kSecondSpecialPicture : 0);
    SetTextTable(m_UiTextSpecialCityTip, second ? kSecondSpecialTip : kFirstSpecialTip);
    ShowSpecialTime(info->nState == CityState::Special ? info->fEventTimeSec : 0);
}

// Refreshes just the caption, for the city whose id OpenCityInfo last gave to the stage.
void NUiGameWorldMap::UpdateSpecailCityTime() {
    if (const stCityInfo* info = g_pNMyInfo->GetCityInfo(g_pNStage->GetMapID())) ShowSpecialTime(info->fEventTimeSec);
}

// OnGoBattleReadyUp refuses a special city by the same test, above zero, so the caption turns back
// to the battle text just when a tap begins to work. Fractions are cut off: 59.9 is shown as 59
// seconds.
void NUiGameWorldMap::ShowSpecialTime(float seconds) {
    SetText(m_UiTextSpecailTime,
            seconds > 0 ? NHelper::GetConvertSecToTime(static_cast<int>(seconds), false) : GameText(kBattle));
}
