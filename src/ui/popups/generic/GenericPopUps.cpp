/*
 * Maps popup types to their captions and button actions in one constant table, so adding a popup
 * of this kind normally takes one row. GetGenericPopUp returns the row, whose function pointers
 * take the stCustomData that the opener attached. Simple requests are generated by the Send
 * templates, while anything with more steps or conditions comes from generic_action. A button
 * without an action only closes the popup.
 */
#include "ui/popups/generic/GenericPopUps.h"

#include <charconv>

#include "core/Containers.h"
#include "net/web/NHttpConnector.h"
#include "state/records/ItemRecords.h"
#include "ui/popups/generic/GenericActions.h"

namespace {

using namespace generic_action;
using enum ePOPUP_TYPE;
using Http = NHttpConnector;

enum Text { kHidden = -1, kCancelCaption = 14, kYesCaption = 1143, kNoCaption = 1144 };
// These ids belong to the title's own strings and make sense only in captions whose last member is
// true. In the game's strings the same numbers would pick other entries.
enum TitleString { kRetryCaption = 11, kQuitCaption = 12 };

// Captions are written left, then right, but the rows of kPopUps give the right button first. In
// the AppUpdateNeeded row, kTitleQuitOk therefore puts OpenStoreAndQuit on the right under OK and
// QuitGame on the left under Quit.
constexpr stGenericCaptions kCancelOk{kCancelCaption, kOkCaption};
// The left id is -1, which is not positive, so only the right button is visible. Rows with these
// captions need no left action.
constexpr stGenericCaptions kOk{kHidden, kOkCaption};
constexpr stGenericCaptions kNoYes{kNoCaption, kYesCaption};
constexpr stGenericCaptions kTitleOk{kHidden, kOkCaption, true};
constexpr stGenericCaptions kTitleRetry{kHidden, kRetryCaption, true};
constexpr stGenericCaptions kTitleQuitRetry{kQuitCaption, kRetryCaption, true};
constexpr stGenericCaptions kTitleQuitOk{kQuitCaption, kOkCaption, true};
// Combines kCancelCaption with title strings, so id 14 has to stand for the same caption in both
// string sets, as kOkCaption does.
constexpr stGenericCaptions kTitleCancelQuit{kCancelCaption, kQuitCaption, true};

// The action runs while the popup is still open, and the popup closes afterwards. If isReady is
// given and says no, neither happens and the popup stays. AskUpgradeHero uses this to wait for a
// selected hero.
constexpr stGenericButton ThenClose(stGenericButton::Action action, bool (*isReady)() = nullptr) {
    return {action, false, isReady};
}

// The popup is already gone when the action runs, which matters for actions that leave the scene
// or quit. It takes no readiness test, so isReady stays null.
constexpr stGenericButton CloseThen(stGenericButton::Action action) {
    return {action, true};
}

// A request whose arguments, if it has any, are the first number and then the fixed ones.
template <auto Request, auto... Fixed>
void Send(Data data) {
    // True when the request can be called on the connector alone; the popup's data is then
    // ignored. Default arguments do not count through a member pointer, so a request that declares
    // a parameter takes the other branch. There, Send<&Http::SendAgreeFriendOrderReq, false> with
    // the number 7 calls the request with (7, false). The test must be constexpr, because the
    // branch that does not fit the signature would not compile.
    if constexpr (std::invocable<decltype(Request), Http*>) {
        (g_Http->*Request)();
    } else {
        (g_Http->*Request)(data.number, Fixed...);
    }
}

// A request that takes both numbers.
template <auto Request, class Second = int>
void SendBoth(Data data) {
    (g_Http->*Request)(data.number, static_cast<Second>(data.number2));
}

// Its type is None, not the type that was asked for, so callers should keep the requested type
// themselves. Both actions are null.
constexpr stGenericPopUp kPlainQuestion{None, kCancelOk};

// Type, captions, right button, left button.
constexpr stGenericPopUp kPopUps[] = {
    {Message, kOk},
    {BlockingMessage, kOk},
    {BlockingTitleMessage, kTitleOk},

    // The app and the account
    {AskQuit, kNoYes, CloseThen(QuitGame)},
    {AskQuitAtTitle, kTitleCancelQuit, CloseThen(QuitGame)},
    {AccountBlocked, kOk, CloseThen(QuitGame)},
    {LoggedInElsewhere, kOk, CloseThen(QuitGame)},
    {ServerMaintenance, kTitleOk, CloseThen(QuitGame)},
    {ReturnToTitle, kOk, CloseThen(GoToTitle)},
    {ResendRequest, kTitleRetry, ThenClose(Send<&Http::SendAgain>)},
    {AppUpdateNeeded, kTitleQuitOk, CloseThen(OpenStoreAndQuit), CloseThen(QuitGame)},
    {NewPatchAvailable, kTitleQuitOk, CloseThen(GoToTitle), CloseThen(QuitGame)},
    {AskDownloadPatch, kTitleQuitOk, CloseThen(StartPatch), CloseThen(QuitGame)},
    {PatchFailed, kTitleQuitRetry, CloseThen(RetryPatch), CloseThen(QuitGame)},
    {AskChangeServer, kCancelOk, ThenClose(ChangeServer)},
    {AskChangeLanguage, kCancelOk, ThenClose(ChangeLanguage)},
    {AskLinkFacebook, kCancelOk, CloseThen(LinkFacebook)},
    {AskLoadFacebookAccount, kCancelOk, CloseThen(LoadFacebookAccount)},
    {AskFacebookLogin, kCancelOk, ThenClose(LogInToFacebook)},
    {AskSocialLogout, kCancelOk, CloseThen(LogOutOfGoogle)},

    // Heroes and items
    {AskEquipItem, kCancelOk, ThenClose(SendBoth<&Http::SendEquipItemReq>)},
    {AskUnequipItem, kCancelOk, ThenClose(SendBoth<&Http::SendEquipItemRestoreReq, EquipSlot>)},
    {AskUpgradeHero, kCancelOk, ThenClose(UpgradeSelectedHero, IsHeroSelected)},
    {AskUseBonusItem, kCancelOk, ThenClose(Send<&Http::SendUseBonusItemReq>)},
    {AskBuyItemSlot, kCancelOk, CloseThen(Send<&Http::SendBuyItemSlotReq>)},
    {InventoryFull, kCancelOk, ThenClose(OpenInventory)},
    {AskGoWorldMap, kCancelOk, ThenClose(OpenWorldMap)},

    // Shops
    {AskGoShop, kCancelOk, ThenClose(OpenShop)},
    {AskBuyShield, kCancelOk, CloseThen(OpenShopAtShields)},
    {AskBuyShopItem, kCancelOk, ThenClose(Send<&Http::SendBuyShopItemReq>)},
    {AskBuyPackage, kCancelOk, ThenClose(Send<&Http::SendBuyPackageReq>)},
    {AskBuyVipPackage, kCancelOk, ThenClose(Send<&Http::SendBuyPackageReq>)},
    {AskBuyStamina, kCancelOk, ThenClose(Send<&Http::SendBuyStaminaInfoReq>)},
    {AskRefreshShop, kCancelOk, ThenClose(RefreshRotatingShop)},
    {AskBuyRotatingShopItem, kCancelOk, ThenClose(BuyRotatingShopItem)},
    {AskBuyEventShopSlot, kCancelOk, ThenClose(Send<&Http::SendBuyEventShopSlotReq>)},
    {AskTreasureHuntReward, kCancelOk, ThenClose(DrawTreasure)},
    {AskRefreshTreasureHunt, kCancelOk, ThenClose(Send<&Http::SendRefreshTreasureHuntReq>)},

    // Friends and guilds
    {AskDeleteFriend, kCancelOk, CloseThen(Send<&Http::SendDeleteFriendReq>)},
    {AskAddFriend, kCancelOk, CloseThen(Send<&Http::SendRequestAddFriendReq>)},
    {AskRefuseFriend, kCancelOk, CloseThen(Send<&Http::SendAgreeFriendOrderReq, false>)},
    {AskAcceptFriend, kCancelOk, CloseThen(Send<&Http::SendAgreeFriendOrderReq, true>)},
    {AskDisbandGuild, kCancelOk, CloseThen(Send<&Http::SendReleaseGuildReq>)},
    {AskLeaveGuild, kCancelOk, ThenClose(Send<&Http::SendSecedeGuildReq>)},
    {AskAcceptGuildMember, kCancelOk, ThenClose(AcceptGuildMember)},
    {AskRefuseGuildMember, kCancelOk, ThenClose(RefuseGuildMember)},
    {AskChangeGuildMaster, kCancelOk, ThenClose(ChangeGuildMaster)},
    {AskKickGuildMember, kCancelOk, ThenClose(KickGuildMember)},

    // Caves and battles
    {AskCancelCave, kCancelOk, ThenClose(Send<&Http::SendCancelCaveReq>)},
    {AskFinishCaveNow, kCancelOk, ThenClose(Send<&Http::SendNowEndCaveReq>)},
    {AskBuyCave, kCancelOk, ThenClose(Send<&Http::SendBuyCaveReq>)},
    {AskInvadeSearch, kCancelOk, CloseThen(SearchInvasion), CloseThen(GiveUpInvasion)},
    {AskResetSingleModeCount, kCancelOk, ThenClose(ResetSingleModeCount)},
    {AskResetPvPCount, kCancelOk, ThenClose(ResetPvPCount)},
    {AskStartSmallParty, kCancelOk, ThenClose(StartBattle)},
    {AskAutoStage, kCancelOk, ThenClose(StartAutoStage), ThenClose(StopAutoStage)},
    {AskGiveUpBattle, kNoYes, ThenClose(GiveUpBattle)},

    // The colosseum and raids
    {FieldDisconnected, kOk, CloseThen(LeaveLostField)},
    {RaidDisconnected, kOk, CloseThen(LeaveLostRaid)},
    {AskColloseumRevive, kCancelOk, CloseThen(ReviveInColloseum), CloseThen(EndColloseum)},
    {ColloseumReviveOver, kOk, CloseThen(EndColloseum)},
    {AskKickRaidMember, kCancelOk, ThenClose(KickRaidMember)},
    {RaidRoomClosed, kOk, ThenClose(ReturnToRaidLobby)},
};

// Reads a leading integer: "12a" gives 12 and "-1" gives -1. Empty text, a leading blank or plus,
// and a value too large for an int leave the initial 0. Callers that must tell 0 from no number
// have to look at the text, as OpenInventory does.
int ToNumber(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

// The numbers are parsed from the members, because first and second have already been moved from.
// This works since text and text2 are declared before number and number2, and members are
// initialized in declaration order. Moving the numbers ahead of the texts in the struct would read
// strings that are not yet constructed.
stCustomData::stCustomData(std::string first, std::string second)
    : text(std::move(first)), text2(std::move(second)), number(ToNumber(text)), number2(ToNumber(text2)) {}

// The reference points into constants that live as long as the program, so it may be kept, and
// callers need no null test.
const stGenericPopUp& GetGenericPopUp(ePOPUP_TYPE type) {
    const stGenericPopUp* row = FindBy(kPopUps, &stGenericPopUp::type, type);
    return row ? *row : kPlainQuestion;
}
