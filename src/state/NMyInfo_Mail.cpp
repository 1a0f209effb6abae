/*
 * Keeps present mail and stamina mail in two vectors chosen by MailKind. Counting, clearing and
 * sorting accept MailKind::Both and walk the two mailboxes, while reading, adding and deleting
 * need a kind that names one of them.
 */
#include <algorithm>

#include "core/NSort.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollMail.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/mail/NUiGameMail.h"

namespace {

constexpr std::array kMailboxes = {MailKind::Present, MailKind::Stamina};

bool Covers(MailKind kind, MailKind mailbox) {
    return kind == mailbox || kind == MailKind::Both;
}

// Null unless the kind names one mailbox.
template <class Player>
auto* FindMailbox(Player& player, MailKind kind) {
    if (kind == MailKind::Present) return &player.m_vecPresentMail;
    return kind == MailKind::Stamina ? &player.m_vecGiftStaminaMail : nullptr;
}

}  // namespace

int NMyInfo::GetMailCountForType(MailKind kind) const {
    int count = 0;
    for (const MailKind mailbox : kMailboxes) {
        // Not checked for null because each entry of kMailboxes has a vector in FindMailbox; a new
        // mailbox must be added in both places. With 3 presents and 2 stamina mails, Both gives 5.
        if (Covers(kind, mailbox)) count += SizeOf(*FindMailbox(*this, mailbox));
    }
    return count;
}

bool NMyInfo::GetMailReward(MailKind kind) const {
    return GetMailCountForType(kind) > 0;
}

stMailInfo* NMyInfo::GetMailInfoIdx(int index, MailKind kind) {
    auto* mails = FindMailbox(*this, kind);
    // MailKind::Both gives null for any index, as a position has meaning in only one mailbox.
    return mails ? AtOrNull(*mails, index) : nullptr;
}

void NMyInfo::AddMailInfo(const stMailInfo& mail, MailKind kind) {
    // A kind that names no single mailbox drops the mail without a message.
    if (auto* mails = FindMailbox(*this, kind)) mails->push_back(mail);
}

// Takes the mail's own nIndex, not its position in the vector. The open mail list is updated even
// when nothing was removed.
void NMyInfo::DeleteMailInfo(int mailIndex, MailKind kind) {
    if (auto* mails = FindMailbox(*this, kind)) EraseBy(*mails, &stMailInfo::nIndex, mailIndex);

    NUiGameMail* screen = screens::Switchboard().getUiGameMail();
    if (NUiScrollMail* list = screen ? screen->getUiScrollMail() : nullptr) list->UpdateList();
}

void NMyInfo::ClearMailInfo(MailKind kind) {
    for (const MailKind mailbox : kMailboxes) {
        if (Covers(kind, mailbox)) FindMailbox(*this, mailbox)->clear();
    }
}

void NMyInfo::SortMailRestTime(MailKind kind) {
    for (const MailKind mailbox : kMailboxes) {
        if (Covers(kind, mailbox)) std::ranges::sort(*FindMailbox(*this, mailbox), &NSort::CompMailSort);
    }
}
