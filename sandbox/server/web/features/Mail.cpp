// Listing and paying out the two mailboxes.
#include "sandbox/server/model/Mailbox.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

using Box = std::vector<Mail> Mailbox::*;

constexpr int kAllMail = -1;

std::vector<Mail>& Open(Box box, Account& account) {
    Mailbox& mailbox = account.Part<Mailbox>();
    mailbox.DropExpired();
    return mailbox.*box;
}

JsonBuilder WriteMail(const Mail& mail) {
    return {{"i", mail.index},
            {"ItemType", mail.goods.type},
            {"ItemID", mail.goods.id},
            {"ItemCount", mail.goods.count},
            {"msgID", mail.reason},
            {"msg", ""},
            {"from_nID", mail.fromId},
            {"from_name", mail.fromName},
            {"EndSec", SecondsUntil(mail.expiresAt)}};
}

JsonBuilder List(Box box, Account& account, const JsonView&) {
    return JsonBuilder().SetList("LIST", Open(box, account), WriteMail);
}

JsonBuilder Receive(Box box, Account& account, const JsonView& request) {
    const int index = request.Int("index");
    const auto isAsked = [index](const Mail& mail) { return index == kAllMail || mail.index == index; };

    std::vector<Mail>& mails = Open(box, account);
    JsonBuilder reply;
    for (const Mail& mail : mails) {
        if (!isAsked(mail)) continue;
        reply.Append("LIST", Grant(account, mail.goods).Set({{"index", mail.index}, {"ItemType", mail.goods.type}}));
    }
    std::erase_if(mails, isAsked);
    return reply;
}

}  // namespace

void AddMailRoutes(Routes& routes) {
    routes.On(enWEBProtocol::MailPresentList, std::bind_front(List, &Mailbox::presents));
    routes.On(enWEBProtocol::MailGiftStaminaList, std::bind_front(List, &Mailbox::staminaGifts));
    routes.On(enWEBProtocol::RecvMailPresent, std::bind_front(Receive, &Mailbox::presents));
    routes.On(enWEBProtocol::RecvMailGiftStamina, std::bind_front(Receive, &Mailbox::staminaGifts));
}

}  // namespace server
