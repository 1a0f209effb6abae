/*
 * Fills an account's two mail lists, with one present for everyone and more for a veteran, and
 * drops presents that have run out. Both lists draw on one counter, so an index is unique across
 * them: a veteran's first presents get 1 to 5 and the stamina gifts 6 and 7.
 */
#include "sandbox/server/model/Mailbox.h"

#include <utility>

#include "sandbox/server/model/Realm.h"

namespace server {
namespace {

using Type = eREWARD_TYPE;

// Enough for VIP level 3, which opens the rare wing draw.
constexpr int kVeteranVipExp = 1'250;
constexpr int kGiftStamina = 5;

}  // namespace

Mailbox::Mailbox(Account& account) {
    AddPresent({.goods = {Type::Gold, 500}});
    if (!account.IsVeteran()) return;

    AddPresent({.goods = {Type::Cash, 20}, .reason = MailReason::Gems});
    AddPresent({.goods = {Type::Item, 3, item::kExpPotion}, .expiresAt = Now() + 3 * kDay});
    AddPresent({.goods = {Type::AnyHeroTicket, 5}});
    AddPresent({.goods = {Type::VipLevelUp, kVeteranVipExp}});
    AddStaminaGift(kGiftStamina, MailReason::FriendStamina, 2, "Willow");
    AddStaminaGift(kGiftStamina, MailReason::GuildStamina, 4, "Flint");
}

void Mailbox::AddPresent(Mail mail) {
    // Replaces whatever index the caller has set.
    mail.index = ++m_LastIndex;
    presents.push_back(std::move(mail));
}

void Mailbox::AddStaminaGift(int points, MailReason reason, int avatar, std::string senderName) {
    staminaGifts.push_back({.goods = {Type::Stamina, points},
                            .reason = reason,
                            .fromId = avatar,
                            .fromName = std::move(senderName),
                            .index = ++m_LastIndex});
}

void Mailbox::DropExpired() {
    // Without the test for 0, mails that keep would count as long expired. A mail goes in the very
    // second that expiresAt names.
    std::erase_if(presents, [](const Mail& mail) { return mail.expiresAt > 0 && mail.expiresAt <= Now(); });
}

}  // namespace server
