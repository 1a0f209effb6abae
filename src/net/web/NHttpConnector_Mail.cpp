// The two mailboxes: presents, which can hold any reward, and stamina from friends and guild members.
#include "battle/stage/NStage.h"
#include "core/Saturate.h"
#include "data/GameText.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "net/web/Rewards.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/mail/NUiGameMail.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// Fills the two mailboxes in g_pNMyInfo from the server's lists and pays out the mail that the
// player takes. Each list reply rebuilds its own box and no other, so the two may arrive in either
// order. A claim reply is worked through entry by entry, changing the account and deleting the
// mail from its box, and the screens are redrawn once at the end.
enum Text { kSoulStonesGained = 763 };

// The index of an entry that pays out no mail.
constexpr int kNotPaid = -1;

stMailInfo ReadMail(const JsonView& row, MailKind mailbox) {
    // "EndSec" feeds two fields: 3600 is kept as the time left and sets bExpiring, while 0 leaves
    // bExpiring false.
    stMailInfo mail{.nIndex = row.Int("i"),
                    .fEndSec = row.WholeSeconds("EndSec"),
                    .eItemType = row.Enum<eREWARD_TYPE>("ItemType"),
                    .nItemCount = row.Count("ItemCount"),
                    .nFromUID = row.Int("from_nID"),
                    .eKind = mailbox,
                    .bExpiring = row.Int("EndSec") > 0,
                    .strMsg = row.Text("msg"),
                    .strFromName = row.Text("from_name"),
                    .nItemID = row.Int("ItemID"),
                    .nMsgID = row.Int("msgID"),
                    .nGrade = row.Int("nGrade")};
    if (mailbox == MailKind::Present) {
        // For a present, the number in "from_nID" also serves as the package's ID. Stamina mail
        // leaves both package fields at their defaults.
        mail.nPackageID = mail.nFromUID;
        mail.nDay = row.Int("nDay");
    }
    return mail;
}

void StoreMailbox(const JsonView& reply, MailKind mailbox) {
    g_pNMyInfo->ClearMailInfo(mailbox);
    for (const JsonView& row : reply.List("LIST")) g_pNMyInfo->AddMailInfo(ReadMail(row, mailbox), mailbox);
    // Sorts both boxes although only one was refilled; the order of the other depends on nothing
    // that changed here.
    g_pNMyInfo->SortMailRestTime(MailKind::Both);
}

void ShowMailboxes() {
    if (NUiGameMail* screen = screens::Switchboard().getUiGameMail()) screen->UpdateAllInfo();
    if (NUiGameLobby* hub = screens::Switchboard().getUiGameLobby()) hub->UpdateMailNew();
}

void AnnounceReceipt(const std::string& step) {
    ShowMailboxes();
    g_pNStage->PlayEffectSound("FX_Missionreward");
    g_pNIgaWorks->ReportStep(step);
}

}  // namespace

void NHttpConnector::SendMailList() {
    // Empties both boxes at once, so no mail from an earlier visit remains while the replies are
    // awaited.
    g_pNMyInfo->ClearMailInfo(MailKind::Both);
    SendMailGiftStaminaListReq();
    SendMailPresentListReq();
}

void NHttpConnector::SendMailPresentListReq() {
    Send(enWEBProtocol::MailPresentList);
}

void NHttpConnector::RecvMailPresentListAck(const JsonView& reply) {
    StoreMailbox(reply, MailKind::Present);
    // The box is filled before the awaited screen opens. Only this reply opens it; the stamina
    // list merely refreshes what is there.
    screens::OpenAwaited(eLOBBY_UI_TYPE::Mail);
    ShowMailboxes();
}

void NHttpConnector::SendMailGiftStaminaListReq() {
    Send(enWEBProtocol::MailGiftStaminaList);
}

void NHttpConnector::RecvMailGiftStaminaListAck(const JsonView& reply) {
    StoreMailbox(reply, MailKind::Stamina);
    ShowMailboxes();
}

void NHttpConnector::SendRecvMailPresentReq(int mailIndex) {
    Send(enWEBProtocol::RecvMailPresent, {{"index", mailIndex}});
}

void NHttpConnector::RecvRecvMailPresentAck(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    // Both values must be read before the loop, since the rewards change them and the notices
    // below depend on the difference.
    const int soulStonesBefore = me.m_nSoulStoneCount;
    const int vipLevelBefore = me.m_nVipLevel;
    bool paidSoulStones = false;
    for (const JsonView& entry : reply.List("LIST")) {
        const int index = entry.Int("index");
        // An unpaid entry is skipped whole, so its mail stays in the box and can be claimed later.
        if (index == kNotPaid) continue;
        // Once one entry has paid soul stones the flag stays set, whatever the later ones pay.
        paidSoulStones |= ApplyReward(entry, entry.Enum<eREWARD_TYPE>("ItemType"), kMailRewards).paidSoulStones;
        // A paid present leaves its own box, whichever box the screen shows.
        me.DeleteMailInfo(index, MailKind::Present);
    }
    AnnounceReceipt("Receive Mail Present");

    if (paidSoulStones && me.m_nSoulStoneCount > soulStonesBefore) {
        // One notice covers all presents: going from 40 to 55 announces 15. The subtraction is
        // done in 64 bits so that it cannot overflow an int.
        ShowMessage(GameText(kSoulStonesGained, SaturatedInt(std::int64_t{me.m_nSoulStoneCount} - soulStonesBefore)));
    }
    // A rise of several levels still opens one popup, as only the levels before and after are
    // compared.
    if (me.m_nVipLevel > vipLevelBefore) {
        g_pNStage->PlayEffectSound("FX_VIPup");
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::VipLevelUp);
    }
}

void NHttpConnector::SendRecvMailGiftStaminaReq(int mailIndex) {
    Send(enWEBProtocol::RecvMailGiftStamina, {{"index", mailIndex}});
}

void NHttpConnector::RecvRecvMailGiftStaminaAck(const JsonView& reply) {
    for (const JsonView& entry : reply.List("LIST")) {
        // Only a stamina entry changes the account, but the mail is deleted for every entry.
        if (entry.Enum<eREWARD_TYPE>("ItemType") == eREWARD_TYPE::Stamina) StoreStaminaAndLimit(entry);
        // A paid gift leaves its own box, whichever box the screen shows and whether or not the screen exists.
        g_pNMyInfo->DeleteMailInfo(entry.Int("index"), MailKind::Stamina);
    }
    AnnounceReceipt("Receive Mail Stamina");
}
