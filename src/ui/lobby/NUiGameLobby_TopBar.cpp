// The player's panel, the currencies, and the icons that move now and then.
#include <fmt/format.h>

#include <algorithm>

#include "core/BuildFlavour.h"
#include "core/NHelper.h"
#include "core/Random.h"
#include "core/SafeRate.h"
#include "data/HeroTables.h"
#include "engine/actions/Actions.h"
#include "state/NMyInfo.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

// Widget tags, which have to agree with the hub's layout.
enum Tag {
    kShopIcon = 191,
    kGotchaIcon = 194,
    kEventIcon = 209,
    kLevelText = 230,
    kNickNameText = 231,
    kFlag = 232,
    kFaceBackground = 234,
    kFace = 236,
    kExpBar = 239,
    kExpText = 240,
    kVipLevelText = 242,
    kStaminaIcon = 251,
    kStaminaText = 252,
    kCashIcon = 256,
    kCashText = 257,
    kMoneyIcon = 261,
    kMoneyText = 262,
    kPopularGroup = 264,
    kPopularIcon = 266,
    kPopularText = 267,
    kVipIcon = 302,
};

enum Text { kVip = 318 };

// `motion` is the moving one. The motion numbered one below it is played while the icon rests, so
// the numbers in the table are odd: 1 moves and 0 rests, 3 moves and 2 rests.
struct GoodsIcon {
    int tag;
    const char* file;
    int motion;
};

constexpr char kCurrencyIcons[] = "lobbyicon_ani.nani";
constexpr char kMenuIcons[] = "lobbyicon_ani02.nani";
// The order counts: entry i belongs to m_GoodsIcons[i].
constexpr GoodsIcon kGoodsIcons[] = {
    {kStaminaIcon, kCurrencyIcons, 1}, {kCashIcon, kCurrencyIcons, 3}, {kMoneyIcon, kCurrencyIcons, 5},
    {kPopularIcon, kCurrencyIcons, 7}, {kShopIcon, kMenuIcons, 1},     {kGotchaIcon, kMenuIcons, 3},
    {kEventIcon, kMenuIcons, 5},       {kVipIcon, kMenuIcons, 7},
};
// Has to be the position of kMoneyIcon in the table above, because SetMoney finds the icon by it.
constexpr int kMoneyIconIndex = 2;

// In hundredths of a second.
constexpr int kMinIconRest = 300;
// After division by 100 the rest lasts between 3 and 5 seconds.
constexpr int kMaxIconRest = 500;

constexpr float kCountSeconds = 0.25f;
// The pulse takes kCountSeconds to grow to this scale and as long again to shrink back.
constexpr float kPulseScale = 1.2f;
constexpr int kPulseAction = 1;

}  // namespace

void NUiGameLobby::InitTopBar() {
    m_UiPaneLeaderFace = Find(kFace);
    m_UiPaneLeaderFaceBg = Find(kFaceBackground);
    // Stands in when the player does not own the avatar's hero.
    NUiHelper::SetCharImg(m_UiPaneLeaderFace, g_pNMyInfo->m_nSelectHeroNID);
    // The flag and the face panes have to be found before the updates below, which draw on them.
    m_UiPaneFlag = Find(kFlag);
    UpdateLobbyFace();
    UpdateUserInfo();
    UpdateFlag();
    UpdateVipLevel();

    m_UiTextStamina = FindText(kStaminaText);
    m_UiTextCash = FindText(kCashText);
    m_UiTextMoney = FindText(kMoneyText);
    m_UiPanePopular = Find(kPopularGroup);
    m_UiTextPopular = FindText(kPopularText);
    // The text widgets and icons come before the setters, which write to members and do not look
    // anything up.
    InitGoodsIcons();
    SetMoney(g_pNMyInfo->m_nMoney);
    SetStamina(g_pNMyInfo->m_nStamina, g_pNMyInfo->m_nMaxStamina);
    SetCash(g_pNMyInfo->m_nCash);
    SetPopular(g_pNMyInfo->m_nPopular);
}

// The player

void NUiGameLobby::UpdateLobbyFace() {
    const int avatarId = g_pNMyInfo->m_nAvatarID;
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(avatarId);
    // Leaves the picture that is already there.
    if (!hero) return;
    NUiHelper::SetCharImg(m_UiPaneLeaderFace, avatarId, m_UiPaneLeaderFaceBg, hero->nPlus);
}

void NUiGameLobby::UpdateUserInfo() {
    SetText(FindText(kNickNameText), g_pNMyInfo->m_strNickName);
    SetText(FindText(kLevelText), NHelper::GetLevelText(g_pNMyInfo->m_nUserLevel));

    NUiText* percent = FindText(kExpText);
    auto* bar = Find<NUiProgressBar>(kExpBar);
    const TblLevel* level = g_pNTblLevel->GetRecord(g_pNMyInfo->m_nUserLevel);
    // Name and level are written by now; only the experience display is given up, as when the
    // level table has no record for this level.
    if (!percent || !bar || !level) return;
    const float rate = SafeRate(g_pNMyInfo->m_nUserExp, level->needExp);
    // The cast cuts and does not round: a rate of 0.999 reads 99%, so 100% appears only when the
    // experience is really there. The bar gets the exact rate.
    percent->SetText(fmt::format("{}%", static_cast<std::int64_t>(rate * 100)));
    bar->SetRate(rate);
}

void NUiGameLobby::UpdateFlag() {
    SetFrame(m_UiPaneFlag, g_pNMyInfo->m_nNation);
}

void NUiGameLobby::UpdateVipLevel() {
    SetText(FindText(kVipLevelText), fmt::format("{} {}", GameText(kVip), g_pNMyInfo->m_nVipLevel));
}

// The currencies

void NUiGameLobby::SetMoney(int gold) {
    SetCommaNumber(m_UiTextMoney, gold);
}

void NUiGameLobby::SetMoney(int from, int to) {
    NUiPane* icon = m_GoodsIcons[kMoneyIconIndex].m_UiPane;
    if (!icon || !m_UiTextMoney) return;
    // The icon's own animation is always running, so the pulse is known by its tag.
    if (!icon->getActionByTag(kPulseAction)) {
        icon->runAction(Sequence(ScaleTo(kCountSeconds, kPulseScale), ScaleTo(kCountSeconds, 1)), kPulseAction);
    }
    // A count that is under way goes on from where it is.
    const int shown = m_UiTextMoney->GetCountedNumber();
    // If a count from 1000 to 1500 stands at 1200 when (1500, 1800) arrives, it runs from 1200 to
    // 1800 without a jump. `from` is used only when the widget reports nothing above 0.
    m_UiTextMoney->SetGoalNumber(shown > 0 ? shown : from, to, kCountSeconds, eTEXT_GOAL_NUMBER_TYPE::Comma);
}

void NUiGameLobby::SetCash(int cash) {
    SetCommaNumber(m_UiTextCash, cash);
}

void NUiGameLobby::SetStamina(int stamina, int maximum) {
    SetText(m_UiTextStamina, fmt::format("{}/{}", NHelper::GetCommaString(stamina), maximum));
}

void NUiGameLobby::SetPopular(int popularity) {
    SetCommaNumber(m_UiTextPopular, popularity);
}

// The icons

void NUiGameLobby::InitGoodsIcons() {
    // Table and member array are walked with one index, so a new icon needs a place in both.
    static_assert(SizeOf(kGoodsIcons) == kGoodsIconCount);
    for (int i = 0; i < kGoodsIconCount; ++i) {
        const auto& [tag, file, motion] = kGoodsIcons[i];
        stUiLobbyGoodsIcon& icon = m_GoodsIcons[i];
        icon.m_UiPane = Find(tag);
        // In this case the icon gets a fixed frame and its animation is not started.
        if (tag == kPopularIcon && GetIsIOSReviewServer()) {
            SetFrame(icon.m_UiPane, kLobbySheet, kHonorFrame);
        } else {
            // The end of the motion is reported to OnGoodsIconAniEnd, which starts the rest.
            icon.m_Ani.Play(icon.m_UiPane, file, motion, {.onEnd = {this, &NUiGameLobby::OnGoodsIconAniEnd}});
        }
    }
}

void NUiGameLobby::UpdateGoodsIcons(float dt) {
    for (stUiLobbyGoodsIcon& icon : m_GoodsIcons) {
        // No rest is running: the icon is in its moving motion or has no animation.
        if (icon.m_fReplayDelay <= 0) continue;
        icon.m_fReplayDelay = std::max(icon.m_fReplayDelay - dt, 0.0f);
        // The clamp above makes the value exactly 0 in the frame in which the rest ends, so this
        // runs once per rest. One up from the resting motion is the moving one.
        if (icon.m_fReplayDelay == 0) icon.m_Ani.Play(icon.m_Ani.GetMotion() + 1);
    }
}

void NUiGameLobby::OnGoodsIconAniEnd(const stVrEvent& event) {
    const auto icon = std::ranges::find_if(
        m_GoodsIcons, [&](const stUiLobbyGoodsIcon& each) { return each.m_Ani.GetPlayer() == event.sender; });
    // The sender has to be tested too: an icon without a player would match an event without a
    // sender.
    if (!event.sender || icon == m_GoodsIcons.end()) return;
    // The money icon, for example, goes from motion 5 to 4, and after the rest UpdateGoodsIcons
    // adds 1 and plays 5 again.
    icon->m_Ani.Play(icon->m_Ani.GetMotion() - 1);
    icon->m_fReplayDelay = static_cast<float>(RandomBetween(kMinIconRest, kMaxIconRest)) / 100;
}
