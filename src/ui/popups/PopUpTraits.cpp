/*
 * Maps a pop-up type to the traits needed to build and show it: a factory for its class, its
 * layout, its opening motion, its answer to the back key and its z order. The table is constant
 * and holds no state that changes, so a lookup depends on nothing but the type. Types with a class
 * of their own are written out as rows, while messages and questions go through Generic and share
 * one class and one layout. A type without a row still gets usable traits, from a plain generic
 * row kept outside the table.
 */
#include "ui/toolkit/PopUpTraits.h"

#include <algorithm>
#include <limits>

#include "ui/popups/battle/NUiGamePopUpDamage.h"
#include "ui/popups/battle/NUiGamePopUpDefender.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/battle/NUiGamePopUpResult.h"
#include "ui/popups/battle/NUiGamePopUpSweepResult.h"
#include "ui/popups/cave/NUiGamePopUpCaveResult.h"
#include "ui/popups/chat/NUiGamePopUpChat.h"
#include "ui/popups/generic/NUiGamePopUp.h"
#include "ui/popups/guild/NUiGamePopUpChangeGuildIcon.h"
#include "ui/popups/guild/NUiGamePopUpCreateGuild.h"
#include "ui/popups/guild/NUiGamePopUpGuildExplain.h"
#include "ui/popups/guild/NUiGamePopUpGuildInfo.h"
#include "ui/popups/hero/NUiGamePopUpAvatar.h"
#include "ui/popups/hero/NUiGamePopUpCharInfo.h"
#include "ui/popups/hero/NUiGamePopUpHeroEnhance.h"
#include "ui/popups/hero/NUiGamePopUpItemExp.h"
#include "ui/popups/hero/NUiGamePopUpSort.h"
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"
#include "ui/popups/item/NUiGamePopUpItemCraft.h"
#include "ui/popups/item/NUiGamePopUpItemEnhance.h"
#include "ui/popups/item/NUiGamePopUpItemOverEn.h"
#include "ui/popups/item/NUiGamePopUpItemSell.h"
#include "ui/popups/item/NUiGamePopUpItemSum.h"
#include "ui/popups/item/NUiGamePopUpUseItem.h"
#include "ui/popups/option/NUiGamePopUpCoupon.h"
#include "ui/popups/option/NUiGamePopUpCredit.h"
#include "ui/popups/option/NUiGamePopUpFlag.h"
#include "ui/popups/option/NUiGamePopUpOption.h"
#include "ui/popups/pvp/NUiGamePopUpColloseumExit.h"
#include "ui/popups/pvp/NUiGamePopUpColloseumScore.h"
#include "ui/popups/pvp/NUiGamePopUpSelectPvP.h"
#include "ui/popups/raid/NUiGamePopUpRaidResult.h"
#include "ui/popups/raid/NUiGamePopUpRaidRoom.h"
#include "ui/popups/reward/NUiGamePopUpClassPieceOpen.h"
#include "ui/popups/reward/NUiGamePopUpEventLogin.h"
#include "ui/popups/reward/NUiGamePopUpGotchaResult.h"
#include "ui/popups/script/NUiGamePopUpOpening.h"
#include "ui/popups/script/NUiGamePopUpScript.h"
#include "ui/popups/shop/NUiGamePopUpBuyStamina.h"
#include "ui/popups/shop/NUiGamePopUpDayPackage.h"
#include "ui/popups/shop/NUiGamePopUpLackChangeCount.h"
#include "ui/popups/shop/NUiGamePopUpVip.h"
#include "ui/popups/shop/NUiGamePopUpVipLevelUp.h"
#include "ui/popups/single/NUiGamePopUpSingleMisson.h"
#include "ui/popups/system/NUiGamePopUpCheck.h"
#include "ui/popups/system/NUiGamePopUpIndigator.h"
#include "ui/popups/world/NUiGamePopUpInvadeLog.h"

namespace {

using Type = ePOPUP_TYPE;
using Open = NUiGame::eUI_OPEN_TYPE;
using Back = eBACK_KEY_RULE;

// Gives each class a plain function of the same signature, so that a constant table can hold its
// address. Nothing is built until the function is called, and each call makes a new pop-up,
// returned through its base class. A class named in the table therefore has to derive from
// NUiGamePopUpBase and be constructible without arguments.
template <class PopUp>
engine::Retained<NUiGamePopUpBase> Create() {
    return engine::Make<PopUp>();
}

// The question whether to quit covers everything, and a script's dialogue everything else.
constexpr int kQuitZ = std::numeric_limits<int>::max();
// One below the largest int, so nothing fits between a script and the quit question. Both values
// are meant to be used as they are: adding even 1 to kQuitZ would overflow.
constexpr int kScriptZ = kQuitZ - 1;

// Makes a row for a pop-up that needs only the shared message layout. Left to its defaults it
// closes on the back key and has z order 0. The arguments go by position, so a row that wants
// another z order has to state its back key rule as well, as the AskQuit rows do.
constexpr stPopUpTraits Generic(Type type, Back backKey = Back::Close, int zOrder = 0) {
    return {type, Create<NUiGamePopUp>, "gui_popup_msg.ngui", Open::Scale, backKey, zOrder};
}

// The row for types that need nothing special, such as AskBuyShield, which has no entry in the
// table. Its type field is None, so code that receives these traits can't learn from them which
// type was asked for.
constexpr stPopUpTraits kPlainGeneric = Generic(Type::None);

// Fields go in the order type, factory, layout, opening, back key, z order, and those left out at
// the end take the defaults of stPopUpTraits. That is why Script spells out Back::Close: it has to
// in order to reach the z order. Two types may share a layout and differ in class, as ItemSum and
// ItemOverEn do. The order of the rows doesn't matter as long as each type appears once; of two
// rows for one type, the first would win. Layout names have to match the files letter by letter,
// odd spellings included.
constexpr stPopUpTraits kTraits[] = {
    {Type::ItemEnhance, Create<NUiGamePopUpItemEnhance>, "gui_popup_item_enhance.ngui"},
    {Type::ItemSum, Create<NUiGamePopUpItemSum>, "gui_popup_item_sum.ngui"},
    {Type::ItemOverEn, Create<NUiGamePopUpItemOverEn>, "gui_popup_item_sum.ngui"},
    {Type::ItemSell, Create<NUiGamePopUpItemSell>, "gui_popup_item_sell.ngui"},
    {Type::ItemExp, Create<NUiGamePopUpItemExp>, "gui_popup_item_exp.ngui"},
    {Type::ColloseumExit, Create<NUiGamePopUpColloseumExit>, "gui_popup_colloseum_exit.ngui"},
    {Type::ColloseumScore, Create<NUiGamePopUpColloseumScore>, "gui_popup_colloseum_score.ngui"},
    {Type::Sort, Create<NUiGamePopUpSort>, "gui_popup_sort.ngui", Open::Fade},
    {Type::Avatar, Create<NUiGamePopUpAvatar>, "gui_popup_item_exp.ngui"},
    {Type::GotchaResult, Create<NUiGamePopUpGotchaResult>, "gui_popup_gotcha.ngui"},
    {Type::Option, Create<NUiGamePopUpOption>, "gui_popup_option.ngui"},
    {Type::Script, Create<NUiGamePopUpScript>, "gui_popup_script.ngui", Open::None, Back::Close, kScriptZ},
    {Type::Chat, Create<NUiGamePopUpChat>, "gui_chat.ngui", Open::Top},
    {Type::CharInfo, Create<NUiGamePopUpCharInfo>, "gui_popup_char_info.ngui"},
    {Type::Ready, Create<NUiGamePopUpReady>, "gui_ready_battle.ngui", Open::Right},
    {Type::Defender, Create<NUiGamePopUpDefender>, "gui_popup_defender.ngui"},
    {Type::Result, Create<NUiGamePopUpResult>, "gui_result.ngui"},
    {Type::InvadeLog, Create<NUiGamePopUpInvadeLog>, "gui_popup_invade_log.ngui"},
    {Type::CreateGuild, Create<NUiGamePopUpCreateGuild>, "gui_popup_create_guild.ngui"},
    {Type::GuildInfo, Create<NUiGamePopUpGuildInfo>, "gui_popup_guild_info.ngui"},
    {Type::ChangeGuildIcon, Create<NUiGamePopUpChangeGuildIcon>, "gui_popup_change_guild_icon.ngui"},
    {Type::GuildExplain, Create<NUiGamePopUpGuildExplain>, "gui_popup_guild_explain.ngui"},
    {Type::Opening, Create<NUiGamePopUpOpening>, "gui_popup_opening.ngui", Open::Fade},
    {Type::Coupon, Create<NUiGamePopUpCoupon>, "gui_popup_coupon.ngui"},
    {Type::CaveResult, Create<NUiGamePopUpCaveResult>, "gui_popup_cave_result.ngui"},
    {Type::Indigator, Create<NUiGamePopUpIndigator>, "gui_popup_indigator.ngui", Open::None, Back::Blocking},
    {Type::DayPackage, Create<NUiGamePopUpDayPackage>, "gui_popup_day_package.ngui"},
    {Type::Credit, Create<NUiGamePopUpCredit>, "gui_popup_credit.ngui"},
    {Type::Flag, Create<NUiGamePopUpFlag>, "gui_popup_nation.ngui"},
    {Type::ClassPieceOpen, Create<NUiGamePopUpClassPieceOpen>, "gui_popup_open_calss_piece.ngui"},
    {Type::SingleMisson, Create<NUiGamePopUpSingleMisson>, "gui_popup_single_mission.ngui"},
    {Type::Damage, Create<NUiGamePopUpDamage>, "gui_popup_damage.ngui"},
    {Type::Check, Create<NUiGamePopUpCheck>, "gui_popup_check.ngui", Open::None, Back::Blocking},
    {Type::UseItem, Create<NUiGamePopUpUseItem>, "gui_popup_useitem.ngui"},
    {Type::Vip, Create<NUiGamePopUpVip>, "gui_popup_vip.ngui"},
    {Type::EventLogin, Create<NUiGamePopUpEventLogin>, "gui_popup_event_login.ngui"},
    {Type::VipLevelUp, Create<NUiGamePopUpVipLevelUp>, "gui_popup_vip_up.ngui"},
    {Type::RaidRoom, Create<NUiGamePopUpRaidRoom>, "gui_popup_make_room.ngui"},
    {Type::RaidResult, Create<NUiGamePopUpRaidResult>, "gui_popup_raid_result.ngui"},
    {Type::SweepResult, Create<NUiGamePopUpSweepResult>, "gui_popup_sweep.ngui"},
    {Type::UpgradeResult, Create<NUiGamePopUpUpgradeResult>, "gui_popup_upgrade_result.ngui"},
    {Type::ItemCraft, Create<NUiGamePopUpItemCraft>, "gui_popup_item_craft.ngui"},
    {Type::BuyStamina, Create<NUiGamePopUpBuyStamina>, "gui_popup_buy_stamina.ngui"},
    {Type::LackChangeCount, Create<NUiGamePopUpLackChangeCount>, "gui_popup_lack_change_count.ngui"},
    {Type::HeroEnhance, Create<NUiGamePopUpHeroEnhance>, "gui_popup_hero_enhance.ngui"},
    {Type::SelectPvP, Create<NUiGamePopUpSelectPvP>, "gui_popup_select_pvp.ngui"},

    Generic(Type::AskQuit, Back::Close, kQuitZ),
    Generic(Type::AskQuitAtTitle, Back::Close, kQuitZ),
    Generic(Type::FieldDisconnected, Back::Blocking),
    Generic(Type::RaidDisconnected, Back::Blocking),
    Generic(Type::ResendRequest, Back::Blocking),
    Generic(Type::ReturnToTitle, Back::Blocking),
    Generic(Type::BlockingQuestion, Back::Blocking),
    Generic(Type::SecondBlockingQuestion, Back::Blocking),
    Generic(Type::BlockingMessage, Back::Blocking),
    Generic(Type::AccountBlocked, Back::Blocking),
    Generic(Type::LoggedInElsewhere, Back::Blocking),
    Generic(Type::PatchFailed, Back::Blocking),
    Generic(Type::BlockingTitleMessage, Back::Blocking),
    Generic(Type::AppUpdateNeeded, Back::Blocking),
    Generic(Type::NewPatchAvailable, Back::Blocking),
    Generic(Type::ServerMaintenance, Back::Blocking),
    Generic(Type::AskDownloadPatch, Back::Blocking),
};

}  // namespace

// The reference points into constant data that lives as long as the program, whether the row was
// found or the fallback is used, so a caller may keep it.
const stPopUpTraits& GetPopUpTraits(ePOPUP_TYPE type) {
    // Goes through the rows one by one and compares only their type field. A new type therefore
    // needs no fixed place in the table, and the values of the enum may have gaps or change.
    const auto row = std::ranges::find(kTraits, type, &stPopUpTraits::type);
    return row != std::end(kTraits) ? *row : kPlainGeneric;
}
