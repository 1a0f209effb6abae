#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/CMyTime.h"
#include "core/Countdown.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/screens/hellgate/NUiGameHellGate.h"
#include "ui/screens/mail/NUiGameMail.h"

namespace {

constexpr int kSecondsPerMinute = 60;

// A minute past the full hour, so that the server has turned the hour as well.
constexpr int kRolloverMinute = 61;

// A tax is asked for a little late, so that it is due on the server's clock as well.
constexpr CountdownSeconds kTaxDueSec = -5;

struct RotatingShop {
    ShopKind kind;
    void (NHttpConnector::*requestList)();
};

constexpr RotatingShop kRotatingShops[] = {
    {ShopKind::Event, &NHttpConnector::SendGetEventShopListReq},
    {ShopKind::PvP, &NHttpConnector::SendGetPvPShopListReq},
    {ShopKind::Colloseum, &NHttpConnector::SendGetColloseumShopListReq},
    {ShopKind::SoulStone, &NHttpConnector::SendGetSoulStoneShopListReq},
    {ShopKind::Guild, &NHttpConnector::SendGetGuildShopListReq},
    {ShopKind::Raid, &NHttpConnector::SendGetRaidShopListReq},
};

// Lowers a running countdown. True only in the step that takes it to 0, where it stays until it is set again.
bool CountDown(CountdownSeconds& seconds, float dt) {
    if (seconds <= 0) return false;
    seconds -= dt;
    if (seconds > 0) return false;
    seconds = 0;
    return true;
}

void RefreshSpecialCityTime(const stCityInfo& city) {
    if (city.nID != g_pNStage->GetMapID()) return;
    NUiGameWorldMap* map = screens::IfVisible(screens::Switchboard().getUiGameWorldMap());
    if (map && map->GetCityInfoVisible()) map->UpdateSpecailCityTime();
}

}  // namespace

void NMyInfo::SetStaminaTime(int minutes, int seconds) {
    m_fStaminaTime = CountdownSec(std::int64_t{minutes} * kSecondsPerMinute + seconds);
}

void NMyInfo::SetCityShieldSec(int seconds) {
    m_fCityShieldSec = CountdownSec(seconds);
}

void NMyInfo::UpdateStaminaTime(float dt) {
    if (CountDown(m_fStaminaTime, dt)) g_Http->SendGetStaminaReq();
}

bool NMyInfo::UpdateCaveSearchTime(float dt) {
    bool ended = false;
    for (stCaveInfo& cave : m_vecCaveInfo) {
        // Landing on exactly 0 ends a search too; a countdown at 0 is not lowered again, so it would never report.
        if (cave.bRun && CountDown(cave.fCaveEndSec, dt)) ended = true;
    }
    return ended;
}

void NMyInfo::UpdateEventShopRemainSec(float dt) {
    for (const RotatingShop& shop : kRotatingShops) {
        if (CountDown(m_fEventShopRemainSec[shop.kind], dt) && screens::ShownShop(shop.kind)) {
            (g_Http->*shop.requestList)();
        }
    }
}

void NMyInfo::UpdateHellGateTime(float dt) {
    if (!CountDown(m_fHellGateTime, dt)) return;
    if (screens::InLobby() && screens::IfVisible(screens::Switchboard().getUiGameHellGate())) g_Http->SendHellInfoReq();
}

void NMyInfo::UpdateMailTime(float dt) {
    // Rows must not vanish under the player's finger, so expired mail stays while the mail screen shows.
    const NUiGameMail* screen = screens::Switchboard().getUiGameMail();
    const bool mayRemove = screen && !screen->isVisible();

    for (std::vector<stMailInfo>* mails : {&m_vecGiftStaminaMail, &m_vecPresentMail}) {
        if (mayRemove)
            std::erase_if(*mails, [](const stMailInfo& mail) { return mail.bExpiring && mail.fEndSec <= 0; });
        for (stMailInfo& mail : *mails) {
            // Before the screen is built even a mail that came in overdue is lowered, and so shows 0.
            if (!mail.bExpiring || (screen && mail.fEndSec <= 0)) continue;
            mail.fEndSec = std::max(mail.fEndSec - dt, CountdownSeconds{0});
        }
    }
}

void NMyInfo::UpdateGotchaFreeTime(float dt) {
    for (CountdownSeconds& seconds : m_fGotchaFreeTime) CountDown(seconds, dt);
}

void NMyInfo::UpdateShieldTime(float dt) {
    CountDown(m_fCityShieldSec, dt);
}

void NMyInfo::UpdateTaxAndSpecialTime(float dt) {
    for (stCityInfo& city : m_vecCityInfo) {
        if (city.nState == CityState::Owned && city.fTaxRecvSec > kTaxDueSec) {
            city.fTaxRecvSec -= dt;
        } else if (city.nState == CityState::Special) {
            city.fEventTimeSec -= dt;
            RefreshSpecialCityTime(city);
        }
    }
    CheckTaxTime();
}

void NMyInfo::CheckTaxTime() {
    for (stCityInfo& city : m_vecCityInfo) {
        const bool due = city.nState == CityState::Owned && city.fTaxRecvSec <= kTaxDueSec && city.nTax <= 0;
        if (!due || city.bTaxRequest) continue;
        g_Http->SendUpdateTaxReq(city.nID);
        city.bTaxRequest = true;
    }
}

void NMyInfo::UpdatePackageItemTime(float dt) {
    for (stPackgeInfo& package : m_vecPackageInfo) CountDown(package.fEndSec, dt);
    if (std::erase_if(m_vecPackageInfo, [](const stPackgeInfo& package) { return package.fEndSec <= 0; }) == 0) return;
    if (NUiGameLobby* hub = screens::Switchboard().getUiGameLobby()) hub->SetPackageBonus();
}

void NMyInfo::UpdateHourTime(float dt) {
    m_fHourTime -= dt;
    if (m_fHourTime > 0) return;

    const CMyTime now;
    // A new day brings new day-PvP rules.
    if (now.GetHour() == 0) screens::Switchboard().ReLoadUiGame(eLOBBY_UI_TYPE::DayPvP);
    m_fHourTime = static_cast<CountdownSeconds>((kRolloverMinute - now.GetMinute()) * kSecondsPerMinute);
    g_Http->SendGetEventInfoReq();
    g_Http->SendGetServerDayReq();
}

void NMyInfo::UpdatePvPWaitSec(float dt) {
    CountDown(m_fPvPWaitSec, dt);
}

void NMyInfo::UpdateTreasureHuntSec(float dt) {
    CountDown(m_fTreasureHuntSec, dt);
}

void NMyInfo::UpdateDayPvPWaitSec(float dt) {
    CountDown(m_fDayPvPWaitSec, dt);
}
