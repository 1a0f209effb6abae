// An account's presents and stamina gifts, until they are received.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/server/model/Goods.h"

namespace server {

class Account;

// The string ids from which the game builds a mail's title and message.
enum class MailReason {
    Reward = 714,
    FriendStamina = 715,
    Attendance = 717,
    GuildStamina = 1038,
    Coupon = 1111,
    Package = 1180,
    Gems = 1187,
    LoginEvent = 1843,
};

struct Mail {
    Goods goods;
    MailReason reason = MailReason::Reward;
    // The sender's avatar, or the package that pays.
    int fromId = 0;
    std::string fromName{};
    // 0 for a mail that keeps.
    std::int64_t expiresAt = 0;
    // Given by the mailbox.
    int index = 0;
};

class Mailbox {
public:
    explicit Mailbox(Account& account);

    void AddPresent(Mail mail);
    void AddStaminaGift(int points, MailReason reason, int avatar, std::string senderName);
    void DropExpired();

    std::vector<Mail> presents;
    std::vector<Mail> staminaGifts;

private:
    int m_LastIndex = 0;
};

}  // namespace server
