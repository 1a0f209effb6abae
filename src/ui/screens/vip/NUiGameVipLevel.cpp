#include "ui/screens/vip/NUiGameVipLevel.h"

#include <algorithm>
#include <utility>

#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "data/RewardTables.h"
#include "data/ShopTables.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/screens/shop/Purchase.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kChargeButton = 5,
    kChargeCaption = 7,
    kOwnLevel = 9,
    kNextMark = 10,
    kNextLevel = 11,
    kNowCaption = 12,
    kGoal = 14,
    kProgressBar = 16,
    kProgress = 20,
    kGoalCaption = 21,
    kPackageAnimation = 28,
    kPackageContents = 29,
    kBuyCaption = 30,
    kBuyButton = 31,
    kPackagePrice = 34,
    kPackageFrame = 36,
    kPackageIcon = 37,
    kPackageTitle = 38,
    kShownPrice = 41,
    kPageFrame = 51,
    kPageIcon = 52,
    kPageTitle = 53,
    kNameArea = 54,
    kNameFrame = 55,
    kName = 56,
    kOwnFrame = 59,
    kOwnCaption = 60,
    kOwnIcon = 61,
    kOwnLevelText = 62,
    kRightButton = 63,
    kRightArrow = 64,
    kLeftButton = 65,
    kLeftArrow = 66,
};

enum Text {
    kTopLevel = 292,
    kVip = 1858,
    kNow = 1859,
    kCharge = 1860,
    kLevelWord = 1861,
    kPackageWord = 1862,
    kBuy = 1863,
    kNeeded = 1864,
    kLevelTooLow = 1866,
    kCash = 297,
};

constexpr float kGap = 5;
constexpr float kNamePadding = 10;

float TextEnd(const NUiText* text) {
    return text ? text->getPositionX() + GetTextSize(text).width : 0;
}

// A title: an icon, then the text after it, on a frame that ends with the text. Both lie on the frame.
void SetTitle(NUiPane* frame, const NUiPane* icon, NUiText* text, const std::string& words) {
    SetText(text, words);
    if (!icon || !text) return;
    text->setPositionX(icon->getPositionX() + icon->getContentSize().width * icon->getScaleX() + kGap);
    // The frame reaches a little past the text's end, so that the last letter does not touch its edge.
    SetWidth(frame, TextEnd(text) + 2 * kGap);
}

int LevelCount() {
    return g_pNTblVip->GetCount();
}

// A page of the chart's: the player's level from the server may lie past the last one.
int PageOf(int level) {
    return std::clamp(level, 0, std::max(LevelCount() - 1, 0));
}

}  // namespace

bool NUiGameVipLevel::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_vip_level.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;
    SetCaptions({{kGoalCaption, kNeeded}, {kNowCaption, kNow}, {kChargeCaption, kCharge}, {kBuyCaption, kBuy}});
    m_UiPaneVipPackageAni = Find(kPackageAnimation);
    m_UiBtnVipLevelRight = BindTap(kRightButton, &NUiGameVipLevel::OnRightUp);
    m_UiBtnVipLevelLeft = BindTap(kLeftButton, &NUiGameVipLevel::OnLeftUp);
    m_UiPaneRightAni = Find(kRightArrow);
    m_UiPaneLeftAni = Find(kLeftArrow);
    BindTap(kBuyButton, &NUiGameVipLevel::OnBuyVipLevelItemUp);
    BindTap(kChargeButton, &NUiGameVipLevel::OnGoChargeUp);
    // Not through the override, which would lead to the shop while the shop is opening this screen.
    NUiGame::SetUiVisible(false, parent);
    return true;
}

void NUiGameVipLevel::SetUiVisible(bool show, engine::Node* parent) {
    const bool wasVisible = isVisible();
    NUiGame::SetUiVisible(show, parent);
    if (show) {
        m_nSelectLevel = PageOf(g_pNMyInfo->m_nVipLevel);
        InitInfo();
    } else if (wasVisible && std::exchange(screens::Switchboard().m_bVipFromShop, false)) {
        // Only the way back leads to the shop; a screen that the player chose instead is not replaced by it.
        NUiGameLobbyMgr& switchboard = screens::Switchboard();
        if (switchboard.GetCurUiType() != eLOBBY_UI_TYPE::Hub) return;
        switchboard.m_bVipFromShop = true;
        switchboard.SetLobbyUiVisible(eLOBBY_UI_TYPE::Shop);
    }
}

void NUiGameVipLevel::InitInfo() {
    UpdateMyInfo();
    UpdateLevelInfo();
}

void NUiGameVipLevel::UpdateMyInfo() {
    const int level = g_pNMyInfo->m_nVipLevel;
    const TblVip* row = g_pNTblVip->GetRecord(level);
    if (!row) return;
    const bool top = g_pNTblVip->GetRecord(level + 1) == nullptr;

    NUiText* caption = FindText(kOwnCaption);
    NUiText* levelText = FindText(kOwnLevelText);
    SetTextTable(caption, kVip);
    SetText(levelText, FormatText("%d", level));
    if (NUiPane* icon = Find(kOwnIcon); caption && levelText && icon) {
        icon->setPositionX(TextEnd(caption) + kGap);
        levelText->setPositionX(icon->getPositionX() + icon->getContentSize().width + kGap);
        SetWidth(Find(kOwnFrame), TextEnd(levelText) + 2 * kGap);  // as a title's frame, past the text's end
    }

    SetText(FindText(kOwnLevel), FormatText("%d", level));
    SetText(FindText(kNextLevel), FormatText("%d", level + 1));
    Show({Find(kNextLevel), Find(kNextMark)}, !top);
    SetCommaNumber(FindText(kGoal), row->needExp);
    NUiText* progress = FindText(kProgress);
    if (top) {
        SetTextTable(progress, kTopLevel);
    } else {
        SetText(progress, FormatText("%d/%d", g_pNMyInfo->m_nVipExp, row->needExp));
    }
    SetRate(Find<NUiProgressBar>(kProgressBar), top ? 1.0f : SafeRate(g_pNMyInfo->m_nVipExp, row->needExp));
}

int NUiGameVipLevel::GetShownLevel() const {
    return std::max(m_nSelectLevel, 1);
}

void NUiGameVipLevel::UpdateLevelInfo() {
    const int level = GetShownLevel();
    SetTitle(Find(kPageFrame), Find(kPageIcon), FindText(kPageTitle), FormatText("%d %s", level, GameText(kLevelWord)));

    if (NUiText* name = FindText(kName)) {
        SetText(name, VipBenefits(level));
        WrapText(name);
        const float height = GetTextSize(name).height + kNamePadding;
        SetHeight(name, height);
        NUiPane* frame = Find(kNameFrame);
        SetHeight(frame, height);
        SetPositionY(frame, GetSize(Find(kNameArea)).height - height);
        // The name lies beside its frame rather than on it, so it moves with the frame.
        SetPositionY(name, GetPosition(frame).y);
    }

    const TblVip* row = g_pNTblVip->GetRecord(level);
    const TblPackage* package = row ? g_pNTblPackage->GetRecord(row->packageId) : nullptr;
    if (!package) return;
    SetTitle(Find(kPackageFrame), Find(kPackageIcon), FindText(kPackageTitle),
             FormatText("%d %s", level, GameText(kPackageWord)));
    m_AniVipPackage.Play(m_UiPaneVipPackageAni, "lobby_shop.nani", package->aniIndex);
    m_AniRight.Play(m_UiPaneRightAni, "ui_more_arrow.nani");
    m_AniLeft.Play(m_UiPaneLeftAni, "ui_more_arrow.nani");
    if (m_UiPaneLeftAni) m_UiPaneLeftAni->setScaleX(-1);
    NUiHelper::SetNormalPackageItemInfo(FindText(kPackageContents), package);
    SetCommaNumber(FindText(kShownPrice), row->shownPrice);
    SetCommaNumber(FindText(kPackagePrice), package->price);
    Show(m_UiBtnVipLevelLeft, level > 1);
    Show(m_UiBtnVipLevelRight, level < LevelCount() - 1);
    // An arrow that does not lie on its button still goes with it.
    Show(m_UiPaneLeftAni, level > 1);
    Show(m_UiPaneRightAni, level < LevelCount() - 1);
}

void NUiGameVipLevel::SetSelectLevel(int level) {
    if (level == m_nSelectLevel) return;
    m_nSelectLevel = PageOf(level);
    UpdateLevelInfo();
}

void NUiGameVipLevel::OnLeftUp() {
    SetSelectLevel(m_nSelectLevel - 1);
}

void NUiGameVipLevel::OnRightUp() {
    if (m_nSelectLevel <= 0) ++m_nSelectLevel;
    SetSelectLevel(m_nSelectLevel + 1);
}

void NUiGameVipLevel::OnBuyVipLevelItemUp() {
    const int level = GetShownLevel();
    const TblVip* row = g_pNTblVip->GetRecord(level);
    const TblPackage* package = row ? g_pNTblPackage->GetRecord(row->packageId) : nullptr;
    if (!package) return;
    if (g_pNMyInfo->m_nVipLevel < level) {
        return OfferShop(eLACKING::Cash, nullptr, kLevelTooLow, eLOBBY_UI_TYPE::VipLevel);
    }
    // No cash is checked here: the server refuses what the player cannot pay.
    AskToBuy(ePOPUP_TYPE::AskBuyVipPackage, package->name, kCash, package->price, package->packageId);
}

void NUiGameVipLevel::OnGoChargeUp() {
    NUiGameLobbyMgr& switchboard = screens::Switchboard();
    switchboard.m_eShopReturnType = eLOBBY_UI_TYPE::VipLevel;
    switchboard.ShowShop(NUiGameShop::kCashTab);
}
