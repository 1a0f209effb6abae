// What the player is given for turning up: attendance, the running events, the log-in calendar, coupons and the gift
// for reading the credits.
#include <algorithm>

#include "core/Format.h"
#include "core/Saturate.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/option/NUiGamePopUpCredit.h"
#include "ui/popups/reward/NUiGamePopUpEventLogin.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// Applies the replies about attendance, events, the log-in calendar, coupons and the credits gift
// to g_pNMyInfo, and updates the screens and popups that show them. List replies clear or extend
// the stored lists, while claims are read as a result code, with success handed to an Accept
// helper and refusals turned into messages. Coupons and calendar rewards arrive by mail, so their
// helpers ask for the mail list again instead of adding items. The event reply passes through
// StoreEvent row by row, and the lobby and world map are told once all rows are in.
enum Text {
    kRewardMailed = 719,
    kCreditGiftTaken = 745,
    kCreditGift = 759,
    kCouponUsedUp = 1105,
    kCouponUnknown = 1106,
    kCouponMailed = 1107,
    kCouponExpired = 1116,
    kCouponNotStarted = 1117,
    kCouponOfThatKindUsed = 1130,
    kCouponSoldOut = 1131,
    kLoginEventOver = 1848,
    kLoginDayNotReached = 1849,
    kLoginDayClaimed = 1850,
};

// The values are the codes the server sends. One that is not listed here matches no case in
// RecvCouponAck, so nothing is shown for it.
enum class CouponResult {
    Ok = kResultOk,
    Unknown = -1,
    UsedUp = -2,
    Expired = -3,
    NotStarted = -4,
    KindUsed = -5,
    SoldOut = -6,
};
enum class CreditResult { Ok = kResultOk, Taken = -1 };
enum class LoginRewardResult { Ok = kResultOk, EventOver = -1, NotReached = -2, Claimed = -3 };

// Stored in place of a day count when the server reports no calendar, so that state can be told
// from a calendar on day 0.
constexpr int kNoLoginEvent = -1;

void AcceptCoupon() {
    // The reply does not say what the coupon gave; the gift is in the mail, and this request
    // brings it into view.
    g_Http->SendMailPresentListReq();
    ShowMessage(kCouponMailed);
    g_pNIgaWorks->ReportStep("Use Coupon");
    // Reached only on success. After a refusal the popup stays open, so the player can enter
    // another code.
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Coupon);
}

void AcceptCreditGift(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    // A gift takes nothing: gems that the server counts below those held show no gain.
    const int gain = std::max(0, SaturatedInt(std::int64_t{reply.Int("Cash")} - me.m_nCash));
    // Has to follow the subtraction, which needs the old total: 100 gems held and 130 reported
    // make a gain of 30. Storing first would make it 0.
    me.SetCash(reply.Int("Cash"));
    me.m_bCreditReward = false;
    // The player may have closed the credits before the reply came; the gems and the flag are
    // stored either way.
    if (auto* credits = g_pNPopUpMgr->GetPopUp<NUiGamePopUpCredit>()) credits->OnRecvGift();
    ShowMessage(GameText(kCreditGift, gain));
}

void AcceptLoginReward(const JsonView& reply) {
    // Adds the claimed day to the same record that RECVLIST fills, and does so before the calendar
    // and the lobby's mark are redrawn.
    g_pNMyInfo->SetEventLoginGetRewardDay(reply.Int("nID"));
    if (auto* calendar = g_pNPopUpMgr->GetPopUp<NUiGamePopUpEventLogin>()) calendar->UpdateInfo(false);
    if (NUiGameLobby* hub = screens::LobbyHub()) hub->UpdateEventLoginNew();
    ShowMessage(kRewardMailed);
    // As with coupons, the reward itself is in the mail and has to be fetched.
    g_Http->SendMailPresentListReq();
}

void StoreEvent(GameEvent id, const JsonView& row, const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    // The treasure hunt has a button of its own, and is not listed with the others.
    if (id == GameEvent::TreasureHunt) {
        // Only the remaining time and a flag are kept. The early return keeps the hunt out of the
        // event list below.
        me.m_fTreasureHuntSec = row.RemainingSeconds("nSec");
        me.m_bTreasureHunt = true;
        return;
    }
    if (id == GameEvent::CityPieces || id == GameEvent::AllBonuses) {
        // The cities stand beside the event rows in the reply, not inside them, which is why the
        // whole reply is passed in. Only these two kinds of event use them.
        for (const JsonView& city : reply.List("MAPLIST")) me.AddEventWorldMap(city.Int("nID"));
    }
    me.AddEventInfo({.nID = id,
                     .nHour = row.Count("Hour"),
                     .nWaitMin = row.Count("WaitMin"),
                     .nPer = row.Count("Per"),
                     .strPeriod = FormatText("%s ~ %s", row.Text("StartTime"), row.Text("EndTime"))});
}

}  // namespace

void NHttpConnector::SendAttendanceReq() {
    Send(enWEBProtocol::Attendance);
}

void NHttpConnector::RecvAttendanceAck(const JsonView& reply) {
    // Rows are added to what is held, so a second reply would double the days without this.
    g_pNMyInfo->ClearAttendanceInfo();
    for (const JsonView& row : reply.List("LIST")) {
        g_pNMyInfo->AddAttendanceInfo({.nID = row.Int("nID"),
                                       .eRewardType = row.Enum<eREWARD_TYPE>("eRewardType"),
                                       .nRewardCount = row.Count("nRewardCount"),
                                       .nRewardID = row.Int("nRewardID")});
    }
    // An empty calendar is not opened, even if the player is waiting for it.
    if (g_pNMyInfo->GetAttendanceInfoCount() > 0) screens::OpenAwaited(eLOBBY_UI_TYPE::Attendance);
}

void NHttpConnector::SendCouponReq(std::string_view code) {
    Send(enWEBProtocol::Coupon, {{"coupon", code}});
}

void NHttpConnector::RecvCouponAck(const JsonView& reply) {
    switch (reply.Enum<CouponResult>("Result")) {
        case CouponResult::Ok: AcceptCoupon(); break;
        case CouponResult::Unknown: ShowMessage(kCouponUnknown); break;
        case CouponResult::UsedUp: ShowMessage(kCouponUsedUp); break;
        case CouponResult::Expired: ShowMessage(kCouponExpired); break;
        case CouponResult::NotStarted: ShowMessage(kCouponNotStarted); break;
        case CouponResult::KindUsed: ShowMessage(kCouponOfThatKindUsed); break;
        case CouponResult::SoldOut: ShowMessage(kCouponSoldOut); break;
    }
}

void NHttpConnector::SendGetEventInfoReq() {
    Send(enWEBProtocol::GetEventInfo);
}

void NHttpConnector::RecvGetEventInfoAck(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    // Cleared before the list is looked for: a reply without one means that no event is running,
    // and events that have ended must not remain.
    me.ClearEventInfo();
    me.ClearEventWorldMap();
    me.m_bTreasureHunt = false;
    if (!reply.Has("LIST")) return;

    // Starts from false and is joined with each row's flag, so one marked event is enough to set
    // it. The treasure hunt counts too, although it is not listed.
    me.m_bEventMark = false;
    for (const JsonView& row : reply.List("LIST")) {
        const auto id = row.Enum<GameEvent>("nID");
        // Skipped before its mark is read, so an empty row can neither light the mark nor enter
        // the list.
        if (id == GameEvent::None) continue;
        me.m_bEventMark |= row.Flag("bMark");
        StoreEvent(id, row, reply);
    }
    // Either screen may not exist yet. The events are already stored by now, so only the screens
    // that are there need telling.
    if (NUiGameLobby* hub = screens::Switchboard().getUiGameLobby()) hub->SetEventInfo();
    if (NUiGameWorldMap* map = screens::Switchboard().getUiGameWorldMap()) map->SetEventInfo();
}

void NHttpConnector::SendCreditRewardReq() {
    Send(enWEBProtocol::CreditReward);
}

void NHttpConnector::RecvCreditRewardAck(const JsonView& reply) {
    switch (static_cast<CreditResult>(reply.Result(ToInt(CreditResult::Taken)))) {
        case CreditResult::Ok: AcceptCreditGift(reply); break;
        case CreditResult::Taken: ShowMessage(kCreditGiftTaken); break;
    }
}

void NHttpConnector::SendGetEventLoginInfoReq() {
    Send(enWEBProtocol::GetEventLoginInfo);
}

void NHttpConnector::RecvGetEventLoginInfoAck(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    // Any result but success means there is no calendar to show. The day count is set to -1 and
    // the rest of the reply is not read.
    if (reply.Result() != kResultOk) return me.SetEventLoginDayCount(kNoLoginEvent);

    me.m_strEventLoginStart = reply.Text("StartDay", "");
    me.m_strEventLoginEnd = reply.Text("EndDay", "");
    for (const JsonView& row : reply.List("LIST")) {
        me.AddEventLoginInfo({.nID = row.Int("nID"),
                              .eItemType = row.Enum<eREWARD_TYPE>("ItemType"),
                              .nItemCount = row.Count("ItemCount"),
                              .nItemID = row.Int("ItemID")});
    }
    // Days the player has already claimed. RecvRecvEventLoginRewardAck later adds to them one at a
    // time through AcceptLoginReward.
    for (const JsonView& row : reply.List("RECVLIST")) me.SetEventLoginGetRewardDay(row.Int("nID"));
    // Set last, when the rewards and the claimed days are already in place.
    me.SetEventLoginDayCount(reply.Int("nCount"));
}

void NHttpConnector::SendRecvEventLoginRewardReq(int dayId) {
    Send(enWEBProtocol::RecvEventLoginReward, {{"nID", dayId}});
}

// Only success marks the day as claimed. The refusals leave the calendar as it was and tell the
// player why.
void NHttpConnector::RecvRecvEventLoginRewardAck(const JsonView& reply) {
    switch (reply.Enum<LoginRewardResult>("Result")) {
        case LoginRewardResult::Ok: AcceptLoginReward(reply); break;
        case LoginRewardResult::EventOver: ShowMessage(kLoginEventOver); break;
        case LoginRewardResult::NotReached: ShowMessage(kLoginDayNotReached); break;
        case LoginRewardResult::Claimed: ShowMessage(kLoginDayClaimed); break;
    }
}

// The server may still send this, but it tells the game nothing.
void NHttpConnector::RecvXmasEventAck(const JsonView&) {}
