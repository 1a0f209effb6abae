/*
 * Fills the rows of the two mailboxes, presents and stamina gifts, and sends a receive request
 * when a row's button is tapped. GetKind derives the mailbox from the owner screen's tab at each
 * call, so the count, the contents and the request follow the tab of that moment. For a present,
 * FindPresentText turns the message id into a title and a way of filling, and PresentMessage makes
 * the sentence from them; a stamina gift gets its sentence in SetItemInfo itself. Filling can also
 * write to the mail record, where a missing sender is replaced by the fallback hero.
 */
#include "ui/lists/NUiScrollMail.h"

#include <optional>

#include "core/NHelper.h"
#include "data/GameText.h"
#include "data/HeroTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/screens/mail/NUiGameMail.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiPane.h"

namespace {

enum Tag {
    kBackground = 21,
    kIconBackground = 23,
    kPresentIcon = 25,
    kPortrait = 26,
    kTitle = 27,
    kMessage = 28,
    kTimeLeft = 29,
    kReceiveButton = 38,
    kReceiveCaption = 40,
    kSender = 41,
};

enum Text {
    kCash = 297,
    kStaminaPoints = 319,
    kStaminaGift = 700,
    kTimeLeftText = 703,
    kReceive = 705,
    kPresent = 706,
    kFrom = 712,
    kDaysLeft = 1829,
};

// The message ids that the server sends, from which a mail's words are made.
enum MessageId {
    kFriendStamina = 715,
    kGuildStamina = 1038,
    kCoupon = 1111,
    kPackage = 1180,
    kGems = 1187,
    kHeroGift = 1736,
    kDailyPackage = 1831,
};

// Tags within the row template; BindRow resolves them in the scope of the row being built, so one
// set serves all rows.
constexpr stUiRewardSlot::Tags kRewardTags{
    .pane = 30, .background = 31, .portrait = 33, .icon = 34, .grade = 36, .count = 37};

constexpr float kPresentScale = 1.15f;
constexpr float kSenderGap = 20;
constexpr int kFallbackHero = 1;

// What a present's message is filled with.
enum class Fill { RewardName, Cash, SenderAndReward, PackageAndReward, Count, FromCount };

// The message id doubles as the id of the message string, which is why only the title needs an id
// of its own.
struct stMailText {
    int messageId;
    int titleId;
    Fill fill;
};

// A new kind of present needs a row here only if its title or its filling differs from the default
// in FindPresentText. For example, message 928 gets title 1188, and string 928 is filled with the
// word for cash, string 297.
constexpr stMailText kPresentTexts[] = {
    {714, 1192, Fill::RewardName},
    {717, 1194, Fill::RewardName},
    {722, 1193, Fill::RewardName},
    {757, 1195, Fill::RewardName},
    {758, 1196, Fill::RewardName},
    {928, 1188, Fill::Cash},
    {kCoupon, 1189, Fill::SenderAndReward},
    {kPackage, 1100, Fill::PackageAndReward},
    {kGems, 297, Fill::Count},
    {1721, 1191, Fill::RewardName},
    {kHeroGift, 1190, Fill::FromCount},
    {kDailyPackage, 1830, Fill::RewardName},
    {1843, 1842, Fill::RewardName},
};

// Any other id is a message about the reward under the usual title. Its string is filled by the checked formatter,
// so a string that asks for more than the name gets nothing for the rest.
stMailText FindPresentText(int messageId) {
    for (const stMailText& text : kPresentTexts) {
        if (text.messageId == messageId) return text;
    }
    // An id that is not in the table, say 900, gives string 900 filled with the reward's name,
    // under title 706.
    return {messageId, kPresent, Fill::RewardName};
}

// The arguments go into the string in the order given, so each case must match the placeholders of
// the strings that use it.
std::string PresentMessage(const stMailText& text, const stMailInfo& mail) {
    const std::string reward = NHelper::GetRewardItemName(mail.eItemType, mail.nItemID);
    switch (text.fill) {
        case Fill::RewardName: return GameText(text.messageId, reward);
        case Fill::Cash: return GameText(text.messageId, GameText(kCash));
        case Fill::SenderAndReward: return GameText(text.messageId, mail.strFromName, reward);
        case Fill::PackageAndReward:
            return GameText(text.messageId, NHelper::GetPackageNameNID(mail.nPackageID), reward);
        case Fill::Count: return GameText(text.messageId, mail.nItemCount);
        case Fill::FromCount: return GameText(text.messageId, GameText(kFrom), mail.nItemCount);
    }
    // Every enumerator returns above; this covers a value outside the enumeration.
    return reward;
}

// A sender without a portrait of its own shows the first hero.
int PortraitHero(stMailInfo& mail) {
    const TblHero* hero = g_pNTblHero->GetRecord(mail.nFromUID);
    // The fallback is stored in the mail itself, so later fills find hero 1 as the sender. It
    // applies to a zero id, to an id without a hero record and to a hero whose bookIndex is not
    // positive.
    if (mail.nFromUID == 0 || !hero || hero->bookIndex <= 0) mail.nFromUID = kFallbackHero;
    return mail.nFromUID;
}

// The title's text must be set before this call, since its width is measured here. A title at x
// 100 that is 150 wide puts the sender at 100 + 150 + 20 = 270.
void PlaceAfterTitle(NUiText* sender, const NUiText* title) {
    if (!title) return;
    SetPositionX(sender, title->getPositionX() + GetTextSize(title).width + kSenderGap);
}

}  // namespace

std::optional<MailKind> NUiScrollMail::GetKind() const {
    // Without an owner screen the lookup is made with kNoSubUiType. An empty result means that no
    // mailbox is selected, and callers must test it before use.
    return NUiGameMail::KindOfTab(m_pUiGame ? m_pUiGame->GetSubUiType() : NUiGame::kNoSubUiType);
}

int NUiScrollMail::GetMaxUiItemCount() const {
    const std::optional<MailKind> kind = GetKind();
    return kind ? g_pNMyInfo->GetMailCountForType(*kind) : 0;
}

void NUiScrollMail::BindRow(stMailItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiPaneBg = widgets.Find<NUiResizePane>(kBackground);
    row.m_UiResizePaneIconBg = widgets.Find<NUiResizePane>(kIconBackground);
    row.m_UiPaneItemIcon = widgets.Find(kPresentIcon);
    row.m_UiPaneItemCharIcon = widgets.Find(kPortrait);
    row.m_UiTextItemTitle = widgets.FindText(kTitle);
    row.m_UiTextItemInfo = widgets.FindText(kMessage);
    row.m_UiTextItemRestTime = widgets.FindText(kTimeLeft);
    row.m_UiTextGet = widgets.FindText(kReceiveCaption);
    row.m_UiTextNick = widgets.FindText(kSender);
    row.m_Reward.Bind(widgets, kRewardTags);
    row.m_UiBtnGet = widgets.BindTap(kReceiveButton, &NUiScrollMail::OnSlotBtnUp, std::cref(row));
}

void NUiScrollMail::SetItemInfo(stMailItem& row, int index) {
    const std::optional<MailKind> kind = GetKind();
    stMailInfo* mail = kind ? g_pNMyInfo->GetMailInfoIdx(index, *kind) : nullptr;
    // The base list also fills hidden rows, whose index lies past the mails. Such a row keeps its
    // old contents and its old m_nMailIdx.
    if (!mail) return;
    // The mail's own index and not the position in the list, because the receive requests are made
    // with it.
    row.m_nMailIdx = mail->nIndex;

    std::string message;
    if (*kind == MailKind::Stamina) {
        Show(row.m_UiTextNick);
        NUiHelper::SetCharImg(row.m_UiPaneItemCharIcon,
                              mail->nFromUID == 0 ? (mail->nFromUID = kFallbackHero) : mail->nFromUID);
        Show(row.m_UiPaneItemCharIcon);
        Hide(row.m_UiPaneItemIcon);
        SetTextTable(row.m_UiTextItemTitle, kStaminaGift);
        // Whatever its message, a gift names its own sender, and not the one of the mail that the row showed before.
        SetText(row.m_UiTextNick, mail->strFromName);
        PlaceAfterTitle(row.m_UiTextNick, row.m_UiTextItemTitle);
        // A gift with any other message id leaves the message empty, and the SetText further down
        // then clears what the row said before.
        if (mail->nMsgID == kFriendStamina || mail->nMsgID == kGuildStamina) {
            message = GameText(mail->nMsgID, GameText(kStaminaPoints), mail->nItemCount);
        }
    } else {
        // Rows are reused, so the sender and the portrait left by an earlier mail are hidden
        // first. The hero gift and the daily package show again what they need.
        Hide({row.m_UiTextNick.get(), row.m_UiPaneItemCharIcon.get()});
        SetFrame(row.m_UiPaneItemIcon, kLobbySheet, kPresentFrame);
        SetScale(row.m_UiPaneItemIcon, kPresentScale);
        Show(row.m_UiPaneItemIcon);
        const stMailText text = FindPresentText(mail->nMsgID);
        message = PresentMessage(text, *mail);
        SetTextTable(row.m_UiTextItemTitle, text.titleId);
        // A hero gift has a sender with a face, so the portrait takes the place of the present
        // icon shown just above.
        if (mail->nMsgID == kHeroGift) {
            SetText(row.m_UiTextNick, mail->strFromName);
            Show(row.m_UiTextNick);
            NUiHelper::SetCharImg(row.m_UiPaneItemCharIcon, PortraitHero(*mail));
            Show(row.m_UiPaneItemCharIcon);
            Hide(row.m_UiPaneItemIcon);
        }
        // The sender's text field holds the remaining days here. With nDay at 0 it stays hidden.
        if (mail->nMsgID == kDailyPackage && mail->nDay > 0) {
            SetTextTable(row.m_UiTextNick, kDaysLeft, mail->nDay);
            Show(row.m_UiTextNick);
        }
        // Comes after the title is set, and serves both the sender's name and the days left.
        PlaceAfterTitle(row.m_UiTextNick, row.m_UiTextItemTitle);
    }
    SetText(row.m_UiTextItemInfo, message);

    // Written when the row is filled; the rows do not count down.
    Show(row.m_UiTextItemRestTime, mail->bExpiring);
    if (mail->bExpiring) {
        SetTextTable(row.m_UiTextItemRestTime, kTimeLeftText,
                     NHelper::GetConvertSecToTime(static_cast<int>(mail->fEndSec), true));
    }
    SetTextTable(row.m_UiTextGet, kReceive);
    NUiHelper::SetRewardItemInfo(row.m_Reward, mail->eItemType, mail->nItemID, mail->nItemCount, true, mail->nGrade);
}

void NUiScrollMail::OnSlotBtnUp(const stMailItem& row) {
    const std::optional<MailKind> kind = GetKind();
    // m_nMailIdx is -1 until the row is first filled, so a row that never showed a mail sends
    // nothing.
    if (!kind || row.m_nMailIdx < 0) return;
    // Each mailbox has its own request, and the choice is made by the tab at the time of the tap.
    if (*kind == MailKind::Present) {
        g_Http->SendRecvMailPresentReq(row.m_nMailIdx);
    } else {
        g_Http->SendRecvMailGiftStaminaReq(row.m_nMailIdx);
    }
}
