#include "ui/popups/shop/NUiGamePopUpDayPackage.h"

#include <cstdint>

#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/UiAnimation.h"

namespace {

// The layout gives the close button 8 and the not-today box 30, which the other tags leave free.
enum Tag {
    kCloseButton = 8,
    kTitle = 10,
    kSubtitle = 11,
    kFirstPicture = 14,
    kFirstReward = 16,
    kFirstName = 17,
    kBonusPicture = 20,
    kBonusReward = 22,
    kStoreNote = 25,
    kPrice = 28,
    kNotTodayCaption = 29,
    kNotTodayButton = 30,
    kNotTodayCheck = 31,
};

enum Text {
    kCash = 297,
    kPieces = 1122,
    kDayPackage = 1163,
    kToday = 1164,
    kStore = 1165,
    kNotToday = 1166,
    kContains = 1169,
    kFirstWeekday = 1601
};

constexpr int kBonusMotion = 7;
constexpr int kDaysInWeek = 7;

// The names of the kinds of reward that the package can centre on, from the first hero ticket on.
constexpr eREWARD_TYPE kFirstNamedType = eREWARD_TYPE::ClassTicket1;
constexpr int kRewardNames[] = {101, 102, 103, 104, 105, 1170, 1171, 0, 199};

// The server's kind is not checked, so it may lie at an int's limit: -1 for one without a name.
int NamedKind(eREWARD_TYPE type) {
    const std::int64_t index = std::int64_t{ToInt(type)} - ToInt(kFirstNamedType);
    return index >= 0 && index < std::ssize(kRewardNames) ? static_cast<int>(index) : -1;
}

std::string RewardKindName(eREWARD_TYPE type) {
    const int index = NamedKind(type);
    const int text = index >= 0 ? kRewardNames[index] : 0;
    return text == 0 ? std::string() : GameText(text);
}

// A day past the end of the week from the server reads as its last day, not as a word after the weekdays.
std::string Weekday(int week) {
    const int day = week < 2 ? kDaysInWeek - 1 : std::min(week - 2, kDaysInWeek - 1);
    return GameText(kFirstWeekday + day);
}

}  // namespace

void NUiGamePopUpDayPackage::CustomizeByType() {
    SetCaptions({{kTitle, kDayPackage}, {kSubtitle, kToday}, {kNotTodayCaption, kNotToday}, {kStoreNote, kStore}});
    if (g_pNGameConfig->GetLanguage() == eLANGUAGE_TYPE::Japanese) Hide(Find(kStoreNote));
    BindTap(kCloseButton, &NUiGamePopUpDayPackage::OnCloseUp);
    BindTap(kNotTodayButton, &NUiGamePopUpDayPackage::OnTodayNoUp);
}

void NUiGamePopUpDayPackage::UpdateInfo(Offer offer) {
    m_eOffer = offer;
    NMyInfo& me = *g_pNMyInfo;
    const stDayPackageInfo* package = offer == Offer::First    ? me.GetDayPackInfo()
                                      : offer == Offer::Second ? &me.m_DayPackageInfo2
                                                               : nullptr;
    if (!package || package->nID <= 0) return Close();

    const stDayPackageReward& first = package->Reward[0];
    const stDayPackageReward& bonus = package->Reward[1];
    // Only the kinds that the animation draws.
    if (const int motion = NamedKind(first.eType); motion >= 0) {
        PlayAnimation(Find(kFirstPicture), "weekshop.nani", motion);
    }
    PlayAnimation(Find(kBonusPicture), "weekshop.nani", kBonusMotion);
    Hide(Find(kNotTodayCheck));

    SetText(FindText(kFirstReward),
            FormatText("%s %s%s", Weekday(package->nWeek), FormatText("%d", first.nCount), GameText(kPieces)));
    SetText(FindText(kBonusReward),
            FormatText("%s %s%s", GameText(kCash), FormatText("%d", bonus.nCount), GameText(kPieces)));
    SetTextTable(FindText(kFirstName), kContains, RewardKindName(first.eType));
    NUiText* price = FindText(kPrice);
    SetFontName(price, NHelper::GetPriceFont());
    SetText(price, NHelper::GetCommaStringShopByDayPackage(package));
}

void NUiGamePopUpDayPackage::OnTodayNoUp() {
    m_bTodayNo = !m_bTodayNo;
    Show(Find(kNotTodayCheck), m_bTodayNo);
}

void NUiGamePopUpDayPackage::OnCloseUp() {
    if (m_bTodayNo) {
        if (m_eOffer == Offer::First) g_Http->SendNoDayPopupReq();
        if (m_eOffer == Offer::Second) g_Http->SendNoDayPopup2Req();
    }
    Close();
}
