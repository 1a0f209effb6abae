// The real-time tour at the edges: the chat, colosseum and raid servers send every field of their packets and
// datagrams at its limits (PacketEdges.h), while a player chats, fights a colosseum match and makes, readies and fights
// a raid room to its result. Nothing may crash or trip a sanitizer, input is free at the end, and no count, level, HP
// or time is shown negative or garbled.
#include "tests/scenarios/ChatSteps.h"
#include "tests/scenarios/ColosseumSteps.h"
#include "tests/scenarios/RaidSteps.h"
#include "tests/support/ShownNumbers.h"

namespace {

struct Shape {
    const char* name;
    engine::Size size;
    // Where the rotation of the packets at the edges starts, past the test's own start.
    int turn;
};

// Each shape twice, so that a message sent once a run meets each of the six values of each field.
constexpr Shape kShapes[] = {
    {"Phone", {1136, 640}, 0},      {"Tablet", {1024, 768}, 1},      {"Wide", {1560, 720}, 2},
    {"PhoneLater", {1136, 640}, 3}, {"TabletLater", {1024, 768}, 4}, {"WideLater", {1560, 720}, 5},
};

std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

// Each test starts the rotation elsewhere, and its shapes one value further each.
std::uint32_t SeedOf(const testing::TestInfo& test, int turn) {
    constexpr std::uint32_t kValues = 6;
    std::string name = std::string(test.test_suite_name()) + test.name();
    name.erase(std::min(name.find('/'), name.size()));
    std::uint32_t seed = 2166136261u;
    for (const char c : name) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    return seed % kValues + static_cast<std::uint32_t>(turn);
}

// The chat button of a battle's screen.
enum BattleTag { kBattleChatButton = 168 };

// Starts the servers at the edges at the test's shape, and looks at what each screen shows.
template <class Steps>
class AtTheEdges : public Steps, public testing::WithParamInterface<Shape> {
protected:
    void StartAtTheEdges() {
        this->UseShape(GetParam().size);
        this->m_Servers.RealTimeAtTheEdges(
            SeedOf(*testing::UnitTest::GetInstance()->current_test_info(), GetParam().turn));
    }

    // The chat server has answered all that reached it before each frame, so that its answers come in the same frames
    // in every run.
    void BeforeFrame() override {
        this->m_Servers.Chat().Settle();
        Steps::BeforeFrame();
    }

    // The chat's answer to the first channel may be a refusal, which the message box tells over the hub.
    void LogInPastTheChat() {
        this->LogIn();
        this->RunUntilIdle();
        if (!this->IsPopUpShown(ePOPUP_TYPE::Message)) return;
        Look("chat_refused_at_log_in");
        this->Back();
    }

    // A line said from a battle's screen brings the other players' news to its chat, with their names and numbers at
    // their limits; `where` names its screenshots.
    void SayALine(const std::string& where) {
        const int lines = g_pNChatInfo->GetChannelChatCount();
        this->Tap(kBattleChatButton);
        this->Tap(chat_steps::kTypeArea);
        this->Type("a line at the edges");
        this->Tap(chat_steps::kSendButton);
        this->RunUntilHeard([&] { return g_pNChatInfo->GetChannelChatCount() > lines; });
        Look(where + "_chat");
        this->Tap(chat_steps::kCloseButton);
        this->RunSeconds(0.5f);
        Look(where + "_chat_ticker");
    }

    void Look(const std::string& where) {
        this->RunUntilIdle();
        this->Screenshot(fmt::format("edges_{}_{}", GetParam().name, where));
        for (const std::string& fault : test::NumbersShownAmiss(test::IsStaminaCost))
            ADD_FAILURE() << where << ": " << fault;
    }
};

using ChatAtTheEdges = AtTheEdges<chat_steps::Chat>;
using ColosseumAtTheEdges = AtTheEdges<colosseum_steps::Colosseum>;
using RaidAtTheEdges = AtTheEdges<raid_steps::Raid>;

TEST_P(ChatAtTheEdges, TheChannelsAndTheLinesShowTheirNumbersSound) {
    StartAtTheEdges();
    LogInToChat();
    // A channel below 0 is a refusal, which the message box tells.
    RunUntilIdle();
    if (IsPopUpShown(ePOPUP_TYPE::Message)) {
        Look("chat_refused");
        Back();
    }
    ASSERT_TRUE(OpenChat());
    Look("chat");

    const int lines = g_pNChatInfo->GetChannelChatCount();
    Tap(chat_steps::kTypeArea);
    Type("a line at the edges");
    Tap(chat_steps::kSendButton);
    RunUntilHeard([&] { return g_pNChatInfo->GetChannelChatCount() > lines; });
    Look("chat_line");

    Tap(chat_steps::kGuildButton);
    Tap(chat_steps::kNormalButton);
    Look("chat_channel");
    Tap(chat_steps::kCloseButton);
}

TEST_P(ColosseumAtTheEdges, AMatchShowsItsNumbersSoundToTheResult) {
    StartAtTheEdges();
    // A rival on the field before the match, so that the match's lists name another player.
    colosseum_steps::FieldRival rival(m_Servers.Field().Port());
    rival.Enter(colosseum_steps::kFighter);
    LogInPastTheChat();
    OpenFromHub(LobbyScreen::Colloseum);
    EnterMatchFromTheScreen();
    RunSeconds(2);
    Look("colosseum_battle");
    // A line said in the battle brings the other players' news to its ticker, with their names and numbers at their
    // limits.
    SayALine("colosseum");

    // The rival leaves and comes back, and its game reports each of its packets and datagrams six times, so that each
    // field meets each value: its hits on a monster, buffs, a death at the player's hand and a revive, its hero's
    // moves, attacks and skills, and its hits on the player.
    rival.LeaveField();
    RunSeconds(kStep);
    rival.Enter(colosseum_steps::kFighter);
    RunSeconds(kStep);
    rival.SendEveryPacket(colosseum_steps::kFirstMonster, g_pNMyInfo->m_nUID, 6);
    const NObject_Character* character = g_pNCharMgr->GetFindUIDChar(colosseum_steps::FieldRival::kUid);
    rival.SendEveryDatagram(g_pNMyInfo->m_nUID, colosseum_steps::kFirstMonster,
                            character ? character->GetSkillID(0) : 0, 6);
    RunSeconds(1);
    Look("colosseum_rival");
    for (int strike = 0; strike < 4; ++strike) {
        TryTap(colosseum_steps::kAttack);
        RunSeconds(kStep * 4);
    }
    Look("colosseum_fight");
    // A hit of the rival's at its limits may have felled the player, who leaves once the offer to rise again has run
    // out.
    if (Me() && Me()->IsDie()) {
        RunUntilHeard([] { return IsPopUpShown(ePOPUP_TYPE::Result); });
        RunUntilIdle();
    } else {
        LeaveMatch();
    }
    Look("colosseum_result");
}

TEST_P(RaidAtTheEdges, ALobbyARoomAndABattleShowTheirNumbersSound) {
    StartAtTheEdges();
    LogInPastTheChat();
    OpenRaidLobbyFromTheHub();
    Look("raid_lobby");
    // While the player looks at the list, another player makes a room and locks it: the words of a new room and of
    // its lock count only in the lobby.
    raid_steps::OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(raid_steps::kGolemRaid, "");
    other.ChangePassword(raid_steps::kPairPassword);
    RunSeconds(1);
    Look("raid_lobby_room_made_and_locked");

    MakeRoom("Edges", "");
    Look("raid_room");
    // A line said in the room brings the other players' news to the battle's chat, with their names and numbers at
    // their limits.
    RunUntilHeard([] { return g_ChatTcp->IsLoggedIn(); });
    SayALine("raid_room");
    StartRaid();
    auto* golem = WaitForBoss<NObject_Char_Boss_Golem>();
    ASSERT_NE(golem, nullptr);
    WaitForBattle();
    Look("raid_battle");

    golem->SetCurHp(0);
    RunUntilHeard([] { return IsPopUpShown(ePOPUP_TYPE::RaidResult) && g_pNIndicator->GetCount() == 0; });
    Look("raid_result");
    Back();
    RunUntilHeard([] { return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby; });
}

// The raid's own web answers at their limits: the key that makes the room, and the result that pays the raid. The
// real-time servers answer as they are, so that the room is made and the boss is met.
TEST_P(RaidAtTheEdges, TheRaidsKeyAndResultFromTheWebServerShowTheirNumbersSound) {
    UseShape(GetParam().size);
    LogInPastTheChat();
    Web().AnswerAtTheEdges(SeedOf(*testing::UnitTest::GetInstance()->current_test_info(), GetParam().turn));
    OpenRaidLobbyFromTheHub();
    Look("raid_lobby_web");

    TakeRequests();
    MakeRoom("Edges", "");
    EXPECT_THAT(TakeRequests(), testing::Contains(enWEBProtocol::GetRaidKey));
    Look("raid_room_web");
    StartRaid();
    auto* golem = WaitForBoss<NObject_Char_Boss_Golem>();
    ASSERT_NE(golem, nullptr);
    WaitForBattle();
    golem->SetCurHp(0);
    RunUntilHeard([] { return IsPopUpShown(ePOPUP_TYPE::RaidResult) && g_pNIndicator->GetCount() == 0; });
    EXPECT_THAT(TakeRequests(), testing::Contains(enWEBProtocol::ResultRaid));
    Look("raid_result_web");
    Back();
    RunUntilHeard([] { return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby; });
    RunUntilIdle();
    Look("raid_lobby_after_web");
}

// Another member's room, its members and the party that the player joins, with their names, levels and grades from
// the servers at their limits.
TEST_P(RaidAtTheEdges, AnotherMembersRoomAndPartyShowTheirNumbersSound) {
    using namespace raid_steps;
    StartAtTheEdges();
    OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(kGolemRaid, "");
    LogInPastTheChat();
    OpenRaidLobbyFromTheHub();
    // A page whose count is at 0 or below lists no room; the next page counts otherwise.
    for (int page = 0; page < 6 && !IsShown(kFirstRoom); ++page) {
        g_RaidLobbyTcp->SendGetRoomReq(kGolemRaid);
        RunUntilHeard([] { return g_pNIndicator->GetCount() == 0; });
        RunUntilIdle();
    }
    Look("raid_rooms");

    Tap(kFirstRoom);
    RunUntilHeard([this] { return IsShown(kMemberPage); });
    Look("raid_members");

    Tap(kStartButton);
    // A lock flag that the server sent as set asks for a password, and the open room takes any.
    if (IsPopUpShown(PopUp::RaidRoom)) {
        Look("raid_password");
        Tap(kDone);
    }
    PickHeroAndGo();
    EnterBattleScene();
    Look("raid_party");

    // The player's word of readiness comes back with its ready word at its limits, none of which reads as ready. It is
    // the one answer of its type that the player gets in the room before the members leave, so that the six shapes
    // put each value into it.
    Tap(kReadyButton);
    RunUntilHeard([] {
        const stRaidPartyInfo* self = g_pNRaidInfo->GetRaidPartyInfoUID(g_pNMyInfo->m_nUID);
        return self && !self->bReady;
    });
    Look("raid_ready");

    // A member who comes after the player, with their hero's name, level and grade at their limits.
    constexpr int kLaterUID = kOtherUID + 1;
    OtherMember later(m_Servers.RaidLobby().Port(), 3, kOtherHero, kLaterUID);
    ASSERT_EQ(later.Join(g_pNRaidInfo->m_nRoomID + 1, ""), stJoinRoomAck::kOk);
    RunUntilHeard([] { return g_pNRaidInfo->GetRaidPartyInfoUID(kLaterUID) != nullptr; });
    Look("raid_member_came");

    // The other member's device reports each of its datagrams six times, so that each field meets each value: its
    // hero's moves and attacks, its hits on the player and on the boss, heals, and the Doctor's missile.
    // A member list whose count the server sent at 0 or below names nobody, and the member has no character here.
    const NObject_Character* member = g_pNCharMgr->GetFindUIDChar(kOtherUID);
    other.SendEveryDatagram(g_pNMyInfo->m_nUID, -g_pNRaidInfo->m_nRaidBossID, member ? member->GetSkillID(0) : 0, 6);
    RunSeconds(1);
    Look("raid_member_datagrams");

    // The host's buffs and boss specials, six times each, a password that it sets, and a room that a third player
    // makes meanwhile.
    other.SendEveryPacket(g_pNRaidInfo->m_nRaidBossID, g_pNMyInfo->m_nUID, 6);
    other.ChangePassword("2468");
    OtherMember third(m_Servers.RaidLobby().Port(), 3, kOtherHero);
    third.Create(kGolemRaid, "");
    RunSeconds(1);
    Look("raid_host_packets");
}

// A room found by its number, a quick join into it, and the host's kick of the player, with the names and numbers of
// the room and its party from the servers at their limits.
TEST_P(RaidAtTheEdges, AFoundRoomAQuickJoinAndAKickShowTheirNumbersSound) {
    using namespace raid_steps;
    StartAtTheEdges();
    OtherMember other(m_Servers.RaidLobby().Port());
    const int number = other.Create(kGolemRaid, "");
    LogInPastTheChat();
    OpenRaidLobbyFromTheHub();

    Tap(kSearchButton);
    Tap(kEnterField);
    Type(std::to_string(number));
    Tap(kDone);
    RunUntilHeard([] { return IsPopUpShown(PopUp::Ready); });
    Look("raid_found");
    Back();

    // With no room picked on the screen, the start button joins whichever room the server finds.
    Tap(kStartButton);
    PickHeroAndGo();
    EnterBattleScene();
    Look("raid_quick_joined");

    other.Kick(g_pNMyInfo->m_nUID);
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidRoomClosed); });
    Look("raid_kicked");
    Tap(kConfirm);
    RunUntilHeard([this] { return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby && RaidScreen(); });
    Look("raid_lobby_after_kick");
}

// The Doctor's fight, whose phases, moves and missiles the server echoes to the host at their limits.
TEST_P(RaidAtTheEdges, TheDoctorsFightShowsItsNumbersSound) {
    using namespace raid_steps;
    StartAtTheEdges();
    LogInPastTheChat();
    OpenRaidLobbyFromTheHub();
    Tap(kSecondBossTab);
    RunUntilIdle();
    MakeRoom("Edges", "");
    StartRaid();
    auto* doctor = WaitForBoss<NObject_Char_Boss_Doctor>();
    ASSERT_NE(doctor, nullptr);
    WaitForBattle();
    RunSeconds(6);
    Look("raid_doctor");

    doctor->SetCurHp(0);
    RunUntilHeard([] { return IsPopUpShown(ePOPUP_TYPE::RaidResult) && g_pNIndicator->GetCount() == 0; });
    Look("raid_doctor_result");
    Back();
    RunUntilHeard([] { return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby; });
}

INSTANTIATE_TEST_SUITE_P(, ChatAtTheEdges, testing::ValuesIn(kShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(, ColosseumAtTheEdges, testing::ValuesIn(kShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(, RaidAtTheEdges, testing::ValuesIn(kShapes), ShapeName);

}  // namespace
