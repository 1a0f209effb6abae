// Listing and paying out the two mailboxes.
#include "sandbox/server/model/Mailbox.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

using Box = std::vector<Mail> Mailbox::*;

// Sent in place of a mail's index to collect the whole box, so no mail may carry this index
// itself.
constexpr int kAllMail = -1;

// The member pointer picks one of the two lists. Expired mail is dropped on each opening, so it
// can be neither listed nor paid out.
std::vector<Mail>& Open(Box box, Account& account) {
    Mailbox& mailbox = account.Part<Mailbox>();
    mailbox.DropExpired();
    return mailbox.*box;
}

constexpr int kSecondsPerDay = 24 * 60 * 60;

JsonBuilder WriteMail(const Mail& mail) {
    return {{"i", mail.index},
            {"ItemType", mail.goods.type},
            {"ItemID", mail.goods.id},
            {"ItemCount", mail.goods.count},
            // The goods of a mail carry no grade of their own.
            {"nGrade", 0},
            {"msgID", mail.reason},
            {"msg", ""},
            {"from_nID", mail.fromId},
            {"from_name", mail.fromName},
            {"EndSec", SecondsUntil(mail.expiresAt)}};
}

// A present tells the whole days that it has left.
JsonBuilder WritePresent(const Mail& mail) {
    // Part days are cut off: 216000 seconds, two and a half days, show as 2. A mail with no expiry
    // shows 0, as does one in its last day.
    return WriteMail(mail).Set("nDay", mail.expiresAt == 0 ? 0 : SecondsUntil(mail.expiresAt) / kSecondsPerDay);
}

JsonBuilder List(Box box, Account& account, const JsonView&) {
    return JsonBuilder().SetList("LIST", Open(box, account), box == &Mailbox::presents ? WritePresent : WriteMail);
}

JsonBuilder Receive(Box box, Account& account, const JsonView& request) {
    const int index = request.Int("index");
    // One test serves both paying and removing, so exactly the mails that were paid are removed.
    const auto isAsked = [index](const Mail& mail) { return index == kAllMail || mail.index == index; };

    // A reference into the mailbox, so that the removal below lasts.
    std::vector<Mail>& mails = Open(box, account);
    JsonBuilder reply;
    for (const Mail& mail : mails) {
        if (!isAsked(mail)) continue;
        reply.Append("LIST", Grant(account, mail.goods).Set({{"index", mail.index}, {"ItemType", mail.goods.type}}));
    }
    // Removed only after the loop, since erasing within it would invalidate its iterators. An
    // index that matches nothing removes nothing and pays nothing.
    std::erase_if(mails, isAsked);
    return reply;
}

}  // namespace

void AddMailRoutes(Routes& routes) {
    // Binding the box first lets one function serve both mailboxes and leaves the parameters that
    // a route passes.
    routes.On(enWEBProtocol::MailPresentList, std::bind_front(List, &Mailbox::presents));
    routes.On(enWEBProtocol::MailGiftStaminaList, std::bind_front(List, &Mailbox::staminaGifts));
    routes.On(enWEBProtocol::RecvMailPresent, std::bind_front(Receive, &Mailbox::presents));
    routes.On(enWEBProtocol::RecvMailGiftStamina, std::bind_front(Receive, &Mailbox::staminaGifts));
}

}  // namespace server
