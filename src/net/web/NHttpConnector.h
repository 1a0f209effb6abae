// The client of the web game server. A screen fires a request through its Send...Req builder and returns; the reply
// arrives in a later frame, and its Recv...Ack handler writes the player state and refreshes the screens. Unless
// WebProtocol.cpp says otherwise, input is blocked until then. Main thread only.
#pragma once

#include <json/forwards.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/enWEBProtocol.h"
#include "data/ItemKind.h"
#include "state/records/ItemRecords.h"

namespace NJson = Json;

namespace engine {
struct HttpRequest;
struct HttpResponse;
}  // namespace engine
class JsonBuilder;
class JsonView;
struct WebProtocol;

// How many experience potions one hero was fed.
struct stUseExpInfo {
    int nHID = 0;
    int nCount = 0;
};

class NHttpConnector {
public:
    // Hero ids; 0 is an empty slot.
    using HeroParty = std::array<int, 4>;
    // One report carries four missions; an id of 0 is an unused place.
    using MissionCounts = std::array<int, 4>;
    static constexpr int kAllMail = -1;

    NHttpConnector();
    ~NHttpConnector();

    // ---- Transport (NHttpConnector.cpp, NHttpConnector_Encoding.cpp) ----

    // Replies come by themselves, so there is nothing to do in a frame.
    void Update() {}
    // An empty host selects the default host of the chosen server region.
    void SetWebInfo(std::string_view host = {});

    // These two wait for the reply if the protocol table says so.
    void Send(enWEBProtocol id);
    void Send(enWEBProtocol id, JsonBuilder request);
    // Adds the members that every request carries, and posts it. With `wait` input is blocked until the reply, and the
    // player is offered to resend a request that was lost.
    void Send(enWEBProtocol id, NJson::Value& request, bool wait);
    // Resends the oldest lost request, byte for byte.
    void SendAgain();
    void AddReservPacket(int id);

    // Every scalar travels as a JSON string. JsonBuilder and JsonView are the terse way to these.
    static void SetJsonInt(NJson::Value& object, std::string_view key, int value);
    static void SetJsonFloat(NJson::Value& object, std::string_view key, float value);
    static void SetJsonString(NJson::Value& object, std::string_view key, std::string_view text);
    static int GetJsonInt(const NJson::Value& object, std::string_view key, std::string_view defaultText);
    static double GetJsonFloat(const NJson::Value& object, std::string_view key, std::string_view defaultText);
    static std::string GetJsonString(const NJson::Value& object, std::string_view key, std::string_view defaultText);

    static std::string Encrypt(std::string_view text);
    static std::string GetBase64Encoding(std::string_view bytes);

    const std::string& GetWebHost() const { return m_strWebHost; }
    // Where a newer version of the app can be had.
    const std::string& GetUpdateUrl() const { return m_strUpdateUrl; }
    // As the gateway said; GetIsTestServer() is about the build.
    bool IsOnTestServer() const { return m_bTestServer; }

    // Issued by each battle's start reply; the result request must bring it back.
    std::string m_strGameKey;

    // ---- Replies (NHttpConnector_Dispatch.cpp) ----

    // Runs the handler of a reply and then the chain's next step. Tells whether a handler ran.
    bool parsing(int id, std::string_view resultText);

    // ---- Request chains: many lists, fetched one at a time (NHttpConnector_Chains.cpp) ----

    enum class ChainMode { None = -1, TitleLoad, ReturnToLobby, ShopRefresh };
    struct stChainRequest;

    // Sends nothing itself: the first step runs when the reply `firstKey` has been handled.
    void SendTitlePacket(enWEBProtocol firstKey);
    void SendGameToLobbyPacket();
    void SendEvShopPacket();
    ChainMode GetChainMode() const { return m_eChainMode; }

    // ---- Log-in and the account (NHttpConnector_Account.cpp) ----

    void SendLoginInfoReq();
    void SendCreateAccountReq();
    void SendLoginReq(std::string_view account);
    void SendGoogleCreateReq(std::string_view googleId);
    void SendGuestCreateReq();
    void SendGoogleLoginReq(std::string_view googleId, std::string_view password);
    void SendGuestLoginReq(std::string_view account, std::string_view password);
    void SendGetUserInfoReq();
    void SendSetNickNameReq(std::string_view nickName);
    void SendSetAvatarIDReq(int heroId);
    void SendGetTutorialReq();
    void SendSetTutorialReq(int tutorialId);
    void SendSetLangReq();
    void SendSetNationReq();
    void SendConnectReq(bool connected);
    void SendGetServerDayReq();

    // ---- Links to outside accounts (NHttpConnector_AccountLinks.cpp) ----

    void SendSetFacebookReq(std::string_view socialId);
    void SendGameCenterLinkReq(std::string_view account, std::string_view password, std::string_view platformId);
    void SendFBLinkReq(std::string_view socialId);
    // Takes the link away from the account `uid`.
    void SendSetFBLinkReq(int uid, std::string_view socialId);
    void SendFBLoadReq(std::string_view socialId);
    void SendDelFBLinkReq();

    // ---- Patches and photos (NHttpConnector_Downloads.cpp) ----

    void SendGetPatchListReq(int firstVersion, int lastVersion);
    // Stores the picture in the photo folder and tells the photo cache.
    void RequsetPhoto(std::string_view url, long long uid);

    // ---- Heroes (NHttpConnector_Heroes.cpp) ----

    void SendGetHeroListReq();
    // `skillIndex` counts from 0.
    void SendSkillUpReq(int heroId, int skillIndex, int skillId);
    void SendAttrLevelUpReq(int heroId, int skillIndex, int attrId);
    void SendUpgradeHeroReq(int heroId);
    // Of the selected hero.
    void SendHeroEnhanceReq(bool withCash);
    void SendUseExpPotionReq(int serial, const std::vector<stUseExpInfo>& uses);
    void SendGetWorldHeroPieceListReq();

    // ---- Items (NHttpConnector_Items.cpp) ----

    void SendGetItemListReq();
    void SendEquipItemReq(int heroId, int serial);
    void SendEquipItemRestoreReq(int heroId, EquipSlot slot);
    void SendGetPotionReq();
    void SendSetPotionReq(int slot, int serial);
    // Sells what is selected in the lobby.
    void SendSellItemReq();
    void SendBuyItemSlotReq();
    void SendGetUserBonusReq();
    void SendUseBonusItemReq(int serial);
    void SendSetItemNewReq(ItemTab tab);

    // ---- Enhancing and crafting items (NHttpConnector_Forge.cpp) ----

    // These four take their target and materials from the lobby's selection.
    void SendEnhanceItemInvenReq();
    void SendEnhanceItemEquipReq();
    void SendOverEnhanceItemInvenReq();
    void SendOverEnhanceItemEquipReq();
    void SendItemCraftInvenReq(int serial);
    void SendItemCraftEquipReq(int heroId, EquipSlot slot);

    // ---- The main shop and its packages (NHttpConnector_Shop.cpp) ----

    void SendGetShopListReq();
    void SendBuyShopItemReq(int productId);
    void SendGetPackageListReq();
    void SendBuyPackageReq(int packageId);
    void SendGetDayPackageListReq();
    void SendGetDayPackageList2Req();
    void SendNoDayPopupReq();
    void SendNoDayPopup2Req();

    // ---- The six rotating shops (NHttpConnector_RotatingShops.cpp) ----

    void SendGetEventShopListReq();
    void SendUpdateEventShopListReq();
    void SendBuyEventShopItemReq(int offerId);
    void SendGetEventShopSlotReq();
    void SendBuyEventShopSlotReq(int slotId);
    void SendGetPvPShopListReq();
    void SendUpdatePvPShopListReq();
    void SendBuyPvPShopItemReq(int offerId);
    void SendGetColloseumShopListReq();
    void SendUpdateColloseumShopListReq();
    void SendBuyColloseumShopItemReq(int offerId);
    void SendGetSoulStoneShopListReq();
    void SendUpdateSoulStoneShopListReq();
    void SendBuySoulStoneShopItemReq(int offerId);
    void SendGetGuildShopListReq();
    void SendUpdateGuildListReq();
    void SendBuyGuildShopItemReq(int offerId);
    void SendGetRaidShopListReq();
    void SendUpdateRaidShopListReq();
    void SendBuyRaidShopItemReq(int offerId);

    // ---- Gacha (NHttpConnector_Gacha.cpp) ----

    void SendGetGotChaInfoReq();
    void SendGotChaGoldReq(int draws);
    void SendGotChaCashReq(int draws);
    void SendItemGotchaReq(ItemKind kind);
    void SendGotchaWingReq(bool rare);

    // ---- Missions (NHttpConnector_Missions.cpp) ----

    void SendGetMissionInfoReq();
    void SendAddMissionCountReq(const MissionCounts& ids, const MissionCounts& counts);
    void SendMissionRewardReq(int missionId);

    // ---- Attendance, events and coupons (NHttpConnector_Events.cpp) ----

    void SendAttendanceReq();
    void SendCouponReq(std::string_view code);
    void SendGetEventInfoReq();
    void SendCreditRewardReq();
    void SendGetEventLoginInfoReq();
    void SendRecvEventLoginRewardReq(int dayId);

    // ---- Treasure hunt (NHttpConnector_TreasureHunt.cpp) ----

    void SendGetTreasureHuntInfoReq();
    // The caller raises the indicator, which stays up until the reveal ends or the draw fails.
    void SendGetTreasureHuntRewardReq();
    void SendRefreshTreasureHuntReq();

    // ---- Mail (NHttpConnector_Mail.cpp) ----

    // Reloads both mailboxes.
    void SendMailList();
    void SendMailPresentListReq();
    void SendMailGiftStaminaListReq();
    // kAllMail receives the whole box.
    void SendRecvMailPresentReq(int mailIndex);
    void SendRecvMailGiftStaminaReq(int mailIndex);

    // ---- Cities and stamina (NHttpConnector_World.cpp) ----

    void SendGetMapInfoReq();
    void SendRecvTaxReq(int cityId);
    void SendRecvTaxAllReq();
    void SendUpdateTaxReq(int cityId);
    void SendAddCityExpReq(int cityId, int exp);
    void SendGetCIDInfoReq(int ownerUid);
    void SendGetStaminaReq();
    void SendBuyStaminaInfoReq();
    void SendBuyStaminaReq();

    // ---- World stages and sweeps (NHttpConnector_WorldBattle.cpp) ----

    void SendGameStartReq(int cityId);
    void SendGameResultReq(bool cleared);
    void SendSweepStartReq(int cityId, int count);

    // ---- Invasions (NHttpConnector_Invasion.cpp) ----

    void SendCanInWorldReq();
    void SendSearchInvadReq();
    void SendGetTargetMapReq(int uid);
    void SendSetInvadeDefenseTeamReq();
    void SendGetInvadeTargetTeamReq();
    void SendInvadeStartReq();
    void SendInvadeResultReq(bool won);
    void SendGetInvadeLogReq();

    // ---- Caves (NHttpConnector_Caves.cpp) ----

    void SendGetCaveListReq();
    void SendStartCaveReq(int caveId, const HeroParty& heroes);
    void SendBuyCaveReq(int caveId);
    void SendNowEndCaveReq(int caveId);
    void SendCaveRewardReq(int caveId);
    void SendCancelCaveReq(int caveId);

    // ---- The hell gate, normal and hell difficulty (NHttpConnector_HellGate.cpp) ----

    void SendHellInfoReq();
    void SendGetHellTableReq();
    void SendHellStartReq(int floor);
    void SendHellResultReq(bool cleared);
    void SendHellGateHellInfoReq();
    void SendGetHellGateHellTableReq();
    void SendHellGateHellStartReq(int floor);
    void SendHellGateHellResultReq(bool cleared);

    // ---- Single mode (NHttpConnector_SingleMode.cpp) ----

    void SendGetSingleModeInfoReq();
    void SendSingleModeStartReq(int stageKey);
    void SendSingleModeResultReq(int stars, bool won);
    void SendGetSingleModeRewardReq(int missionId);
    void SendResetSingleModeCountReq(int stageKey);

    // ---- Week battle (NHttpConnector_WeekBattle.cpp) ----

    void SendGetWeekBattleInfoReq();
    // The server learns which battle it was only from the result.
    void SendWeekBattleStartReq(int battleId);
    void SendWeekBattleResultReq(bool won);

    // ---- Arena and day PvP (NHttpConnector_PvP.cpp) ----

    void SendSetPvPTeamReq();
    void SendGetPvPTeamReq();
    void SendGetPvPRankReq();
    void SendGetPvPTargetReq();
    void SendPvPStartReq(int opponentUid);
    void SendPvPResultReq(bool won);
    void SendResetPvPCountReq();
    void SendSetDayPvPTeamReq();
    void SendGetDayPvPTeamReq();
    void SendGetDayPvPRankReq();
    void SendGetDayPvPTargetReq();
    void SendDayPvPStartReq(int opponentUid);
    void SendDayPvPResultReq(bool won);
    void SendResetDayPvPCountReq();

    // ---- Colosseum (NHttpConnector_Colloseum.cpp) ----

    void SendGetBattleZoneReq();
    void SendBattleInfoReq();
    void SendGetColloseumRankReq();
    void SendGetColloseumLogReq();
    void SendBattleStartReq();
    void SendGetGameServerInfoReq();
    void SendBattleReviveReq();
    void SendBattleResultReq(int stones, int kills, int room);

    // ---- Guild battle (NHttpConnector_GuildBattle.cpp) ----

    void SendRegisterMercenaryReq(int heroId);
    void SendGuildBattleStartReq();
    void SendGuildBattleResultReq(bool won);
    void SendGetGuildBattleRankListReq();

    // ---- Boss raid (NHttpConnector_Raid.cpp) ----

    // `findRoomId` is the room to look for once the raid lobby has connected; 0 for none.
    void SendGetRaidLobbyServerInfoReq(int findRoomId);
    void SendGetRaidKeyReq(int kind);
    void SendStartRaid();
    void SendResultRaidReq(int cubes, bool won);

    // ---- Friends (NHttpConnector_Friends.cpp) ----

    // Reloads the three lists of the friend screen.
    void SendFriendList();
    void SendGetRecommendFriendListReq();
    void SendGetAgreeFriendListReq();
    void SendGetGameFriendListReq();
    void SendRequestAddFriendReq(int uid);
    void SendAgreeFriendOrderReq(int uid, bool accept);
    void SendSendStaminaReq(int uid);
    void SendSendAllStaminaReq();
    void SendDeleteFriendReq(int uid);
    void SendGetFriendInfoReq(int uid);
    void SendSearchFriendReq(std::string_view nickName);
    void SendGetFBFriendReq(bool afterAdd);
    void SendAddFBFriendReq(const std::vector<std::string>& socialIds);
    void SendDeleteFBFriendReq(const std::vector<std::string>& socialIds);
    void SendGetFBRewardListReq();

    // ---- Guilds and the chat server (NHttpConnector_Guild.cpp) ----

    void SendCreateGuildReq(int mark, bool autoJoin, std::string_view name);
    void SendGetMyGuildInfoReq();
    void SendGetRecommendGuildListReq();
    void SendReleaseGuildReq();
    void SendJoinGuildReq(int guildId);
    void SendSecedeGuildReq();
    void SendEditGuildReq(int mark, bool autoJoin, std::string_view notice);
    void SendGetRequestStateGuildListReq();
    void SendCancelRequestReq(int guildId);
    void SendGetGuildInfoReq(int guildId);
    void SendSearchGuildReq(std::string_view name);
    void SendGuildMgrRequestOrderReq(int uid, bool accept);
    void SendGetGuildMgrRequestListReq();
    void SendKickGuildMemberReq(int uid);
    void SendChangeGuildMasterReq(int uid);
    void SendGetGuildRankingReq();
    void SendSendStaminaGuildReq(int uid);
    void SendAllSendStaminaGuildReq();
    void SendGetChatServerInfoReq();

private:
    friend struct WebProtocol;

    using Handler = void(const JsonView& reply);

    struct stPacketFunc {
        std::string name;  // for the progress text
        std::function<void()> fn;
    };

    void onHttpRequestCompleted(enWEBProtocol requestId, const engine::HttpResponse& response);
    void OfferResend() const;
    // A sweep's runs wait for the item list; they open when it comes, or when the server refuses it.
    static void OpenSweepRuns();
    void RecvPhoto(const engine::HttpResponse& response);

    void StartChain(ChainMode mode, enWEBProtocol firstKey, std::span<const stChainRequest> requests);
    void StartChainNow(ChainMode mode, std::span<const stChainRequest> requests);
    void SendNextMapFunc(enWEBProtocol id);
    void EndChain();
    void AbandonChain();
    void UpdateChainIndicator();
    void ProcTitlePackeEnd();
    void ProcEvShopPackeEnd();

    void AcceptLogin(const JsonView& reply);
    void RequestAccount();
    void RecvPasswordLogin(const JsonView& reply);

    // The server's errors.
    Handler RecvServerCheck;
    Handler RecvErrorBlock;
    Handler RecvError;
    Handler RecvDup;
    Handler RecvParsingError;

    // Log-in and the account.
    Handler RecvLoginInfoAck;
    Handler RecvPatchInfoAck;
    Handler RecvCreateAccountAck;
    Handler RecvLoginAck;
    Handler RecvGoogleCreateAck;
    Handler RecvGameCenterCreateAck;
    Handler RecvGuestCreateAck;
    Handler RecvGoogleLoginAck;
    Handler RecvGameCenterLoginAck;
    Handler RecvGuestLoginAck;
    Handler RecvGetUserInfoAck;
    Handler RecvSetNickNameAck;
    Handler RecvSetAvatarIDAck;
    Handler RecvGetTutorialAck;
    Handler RecvSetTutorialAck;
    Handler RecvSetLangAck;
    Handler RecvGetPushInfoAck;
    Handler RecvGetServerDayAck;

    // Links to outside accounts.
    Handler RecvSetFacebookAck;
    Handler RecvGameCenterLinkAck;
    Handler RecvFBLinkAck;
    Handler RecvSetFBLinkAck;
    Handler RecvFBLoadAck;
    Handler RecvDelFBLinkAck;

    // Patches and photos.
    Handler RecvGetPatchListAck;

    // Heroes.
    Handler RecvGetHeroListAck;
    Handler RecvSkillUpAck;
    Handler RecvAttrLevelUpAck;
    Handler RecvUpgradeHeroAck;
    Handler RecvHeroEnhanceAck;
    Handler RecvUseExpPotionAck;
    Handler RecvGetWorldHeroPieceListAck;

    // Items.
    Handler RecvGetItemListAck;
    Handler RecvEquipItemAck;
    Handler RecvEquipItemRestoreAck;
    Handler RecvGetPotionAck;
    Handler RecvSetPotionAck;
    Handler RecvSellItemAck;
    Handler RecvBuyItemSlotAck;
    Handler RecvGetUserBonusAck;
    Handler RecvUseBonusItemAck;
    Handler RecvSetItemNewAck;

    // Enhancing and crafting items.
    Handler RecvEnhanceItemInvenAck;
    Handler RecvEnhanceItemEquipAck;
    Handler RecvOverEnhanceItemInvenAck;
    Handler RecvOverEnhanceItemEquipAck;
    Handler RecvItemCraftInvenAck;
    Handler RecvItemCraftEquipAck;

    // The main shop and its packages.
    Handler RecvGetShopListAck;
    Handler RecvBuyShopItemAck;
    Handler RecvGetPackageListAck;
    Handler RecvBuyPackageAck;
    Handler RecvGetDayPackageListAck;
    Handler RecvGetDayPackageList2Ack;
    Handler RecvNoDayPopupAck;
    Handler RecvNoDayPopup2Ack;

    // The six rotating shops.
    Handler RecvGetEventShopListAck;
    Handler RecvUpdateEventShopListAck;
    Handler RecvBuyEventShopItemAck;
    Handler RecvGetEventShopSlotAck;
    Handler RecvBuyEventShopSlotAck;
    Handler RecvGetPvpShopListAck;
    Handler RecvUpdatePvpShopListAck;
    Handler RecvBuyPvpShopItemAck;
    Handler RecvGetColloseumShopListAck;
    Handler RecvUpdateColloseumShopListAck;
    Handler RecvBuyColloseumShopItemAck;
    Handler RecvGetSoulStoneShopListAck;
    Handler RecvUpdateSoulStoneShopListAck;
    Handler RecvBuySoulStoneShopItemAck;
    Handler RecvGetGuildShopListAck;
    Handler RecvUpdateGuildShopListAck;
    Handler RecvBuyGuildShopItemAck;
    Handler RecvGetRaidShopListAck;
    Handler RecvUpdateRaidShopListAck;
    Handler RecvBuyRaidShopItemAck;

    // Gacha.
    Handler RecvGetGotChaInfoAck;
    Handler RecvGotChaGoldAck;
    Handler RecvGotChaCashAck;
    Handler RecvItemGotchaAck;
    Handler RecvGotchaWingAck;

    // Missions.
    Handler RecvGetMissionInfoAck;
    Handler RecvAddMissionCountAck;
    Handler RecvMissionRewardAck;

    // Attendance, events and coupons.
    Handler RecvAttendanceAck;
    Handler RecvCouponAck;
    Handler RecvGetEventInfoAck;
    Handler RecvCreditRewardAck;
    Handler RecvGetEventLoginInfoAck;
    Handler RecvRecvEventLoginRewardAck;
    Handler RecvXmasEventAck;

    // Treasure hunt.
    Handler RecvGetTreasureHuntInfoAck;
    Handler RecvGetTreasureHuntRewardAck;
    Handler RecvRefreshTreasureHuntAck;

    // Mail.
    Handler RecvMailPresentListAck;
    Handler RecvMailGiftStaminaListAck;
    Handler RecvRecvMailPresentAck;
    Handler RecvRecvMailGiftStaminaAck;

    // Cities and stamina.
    Handler RecvGetMapInfoAck;
    Handler RecvRecvTaxAck;
    Handler RecvRecvTaxAllAck;
    Handler RecvUpdateTaxAck;
    Handler RecvAddCityExpAck;
    Handler RecvGetCIDInfoAck;
    Handler RecvGetStaminaAck;
    Handler RecvBuyStaminaInfoAck;
    Handler RecvBuyStaminaAck;

    // World stages and sweeps.
    Handler RecvGameStartAck;
    Handler RecvGameResultAck;
    Handler RecvSweepStartAck;

    // Invasions.
    Handler RecvCanInWorldAck;
    Handler RecvSearchInvadAck;
    Handler RecvGetTargetMapAck;
    Handler RecvSetInvadeDefenseTeamAck;
    Handler RecvGetInvadeTargetTeamAck;
    Handler RecvInvadeStartAck;
    Handler RecvInvadeResultAck;
    Handler RecvGetInvadeLogAck;

    // Caves.
    Handler RecvGetCaveListAck;
    Handler RecvStartCaveAck;
    Handler RecvBuyCaveAck;
    Handler RecvNowEndCaveAck;
    Handler RecvCaveRewardAck;
    Handler RecvCancelCaveAck;

    // The hell gate, normal and hell difficulty.
    Handler RecvHellInfoAck;
    Handler RecvGetHellTableAck;
    Handler RecvHellStartAck;
    Handler RecvHellResultAck;
    Handler RecvHellGateHellInfoAck;
    Handler RecvGetHellGateHellTableAck;
    Handler RecvHellGateHellStartAck;
    Handler RecvHellGateHellResultAck;

    // Single mode.
    Handler RecvGetSingleModeInfoAck;
    Handler RecvSingleModeStartAck;
    Handler RecvSingleModeResultAck;
    Handler RecvGetSingleModeRewardAck;
    Handler RecvResetSingleModeCountAck;

    // Week battle.
    Handler RecvGetWeekBattleInfoAck;
    Handler RecvWeekBattleStartAck;
    Handler RecvWeekBattleResultAck;

    // Arena and day PvP.
    Handler RecvSetPvPTeamAck;
    Handler RecvGetPvPTeamAck;
    Handler RecvGetPvPRankAck;
    Handler RecvGetPvPTargetAck;
    Handler RecvPvPStartAck;
    Handler RecvPvPResultAck;
    Handler RecvResetPvPCountAck;
    Handler RecvSetDayPvPTeamAck;
    Handler RecvGetDayPvPTeamAck;
    Handler RecvGetDayPvPRankAck;
    Handler RecvGetDayPvPTargetAck;
    Handler RecvDayPvPStartAck;
    Handler RecvDayPvPResultAck;
    Handler RecvResetDayPvPCountAck;

    // Colosseum.
    Handler RecvGetBattleZoneAck;
    Handler RecvBattleInfoAck;
    Handler RecvGetColloseumRankAck;
    Handler RecvGetColloseumLogAck;
    Handler RecvBattleStartAck;
    Handler RecvGetGameServerInfoAck;
    Handler RecvBattleReviveAck;
    Handler RecvBattleResultAck;

    // Guild battle.
    Handler RecvRegisterMercenaryAck;
    Handler RecvGuildBattleStartAck;
    Handler RecvGuildBattleResultAck;
    Handler RecvGetGuildBattleRankListAck;

    // Boss raid.
    Handler RecvGetRaidLobbyServerInfoAck;
    Handler RecvGetRaidKeyAck;
    Handler RecvResultRaidAck;

    // Friends.
    Handler RecvGetRecommendFriendListAck;
    Handler RecvGetAgreeFriendListAck;
    Handler RecvGetGameFriendListAck;
    Handler RecvRequestAddFriendAck;
    Handler RecvAgreeFriendOrderAck;
    Handler RecvSendStaminaAck;
    Handler RecvSendAllStaminaAck;
    Handler RecvDeleteFriendAck;
    Handler RecvGetFriendInfoAck;
    Handler RecvSearchFriendAck;
    Handler RecvGetFBFriendAck;
    Handler RecvAddFBFriendAck;
    Handler RecvDeleteFBFriendAck;
    Handler RecvGetFBRewardListAck;

    // Guilds and the chat server.
    Handler RecvCreateGuildAck;
    Handler RecvGetMyGuildInfoAck;
    Handler RecvGetRecommendGuildListAck;
    Handler RecvReleaseGuildAck;
    Handler RecvJoinGuildAck;
    Handler RecvSecedeGuildAck;
    Handler RecvEditGuildAck;
    Handler RecvGetRequestStateGuildListAck;
    Handler RecvCancelRequestAck;
    Handler RecvGetGuildInfoAck;
    Handler RecvSearchGuildAck;
    Handler RecvGuildMgrRequestOrderAck;
    Handler RecvGetGuildMgrRequestListAck;
    Handler RecvKickGuildMemberAck;
    Handler RecvChangeGuildMasterAck;
    Handler RecvGetGuildRankingAck;
    Handler RecvSendStaminaGuildAck;
    Handler RecvAllSendStaminaGuildAck;
    Handler RecvGetChatServerInfoAck;

    std::string m_strWebHost;
    std::string m_strOTP;  // the log-in token
    std::string m_strUpdateUrl;
    bool m_bTestServer = false;
    std::vector<engine::HttpRequest> m_vecFailedRequest;  // oldest first
    std::deque<int> m_queReservPacket;

    // The steps still to run, each after the reply whose id is its key.
    std::map<enWEBProtocol, stPacketFunc> m_mapPacketFunc;
    ChainMode m_eChainMode = ChainMode::None;
    int m_nChainTotal = 0;
    bool m_bChainHoldsIndicator = false;
};

extern NHttpConnector* const g_Http;
