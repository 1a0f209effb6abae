// The chat popup by touch, and two players in two processes who talk through the chat server of the first.
#include "data/WorldTables.h"
#include "engine/scene/Director.h"
#include "tests/scenarios/ChatSteps.h"

namespace {

using namespace chat_steps;

TEST_F(Chat, ALineTypedAndSentComesBackFilteredAndStandsNewestOnTheRight) {
    LogInToChat();
    NUiGamePopUpChat* popUp = OpenChat();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(TextOf(kTitle), fmt::format("Channel {}", g_pNChatInfo->GetSelectChannel()));
    EXPECT_EQ(NewestShown(kLevel), "SYS");
    EXPECT_EQ(NewestShown(kName), "SYSTEM");

    const int lines = g_pNChatInfo->GetChannelChatCount();
    Tap(kSendButton);
    RunFrames(10);
    EXPECT_EQ(g_pNChatInfo->GetChannelChatCount(), lines);

    Tap(kTypeArea);
    EXPECT_TRUE(popUp->getEditChat()->isEditing());
    Type("hello idiot");
    EXPECT_EQ(TextOf(kTypedLine), "hello idiot");
    Tap(kSendButton);
    RunUntilHeard([] { return Heard("hello ***"); });
    RunUntilIdle();
    Screenshot("chat");
    EXPECT_EQ(NewestShown(kMessage), "hello ***");
    EXPECT_EQ(NewestShown(kName), g_pNMyInfo->m_strNickName);
    EXPECT_EQ(TextOf(kTypedLine), "");

    // The player's own line stands on the right, and the system's on the left.
    std::vector<float> buttons;
    for (int row = 0; row < 2; ++row) buttons.push_back(GetPosition(WidgetOf(kUserButton + row * 1000)).x);
    EXPECT_GT(buttons[0], buttons[1]);

    // A long line grows its bubble only as far as the list reaches.
    const std::string longLine =
        "Is anybody up for the golem raid tonight? We need two more heroes with good defence and a healer too.";
    Tap(kTypeArea);
    Type(longLine);
    Tap(kSendButton);
    RunUntilHeard([&] { return Heard(longLine); });
    RunUntilIdle();
    Screenshot("chat_long_line");
    const engine::Rect list = WidgetOf(kList)->getWorldBoundingBox();
    const engine::Rect bubble = WidgetOf(kBubble)->getWorldBoundingBox();
    EXPECT_GE(bubble.minX(), list.minX());
    EXPECT_LE(bubble.maxX(), list.maxX());

    // Kana, hangul and an emoji come back as they were typed, and are drawn.
    const std::string eastern = "\u3053\u3093\u306B\u3061\u306F \uC548\uB155 Hero\U0001F600x";
    Tap(kTypeArea);
    Type(eastern);
    Tap(kSendButton);
    RunUntilHeard([&] { return Heard(eastern); });
    RunUntilIdle();
    Screenshot("chat_eastern_line");
    EXPECT_EQ(NewestShown(kMessage), eastern);
}

// A keyboard sends one text event a character, and a fast typist several of them within one frame; an input method
// sends the word it has composed as one. Every character of both reaches the line that is sent.
TEST_F(Chat, KanaTypedOneByOneOrComposedReachTheChannelWhole) {
    const std::string greeting = "\u3053\u3093\u306B\u3061\u306F";
    LogInToChat();
    ASSERT_TRUE(OpenChat());
    engine::InputDispatcher& input = engine::Director::instance().getInput();
    struct Typing {
        int charactersPerFrame;
        std::string composed;
    };
    for (const auto& [perFrame, composed] :
         {Typing{1, ""}, Typing{5, ""}, Typing{0, " \u5143\u6C17\u3067\u3059\u304B"}}) {
        SCOPED_TRACE(perFrame);
        Tap(kTypeArea);
        int typed = 0;
        for (std::size_t at = 0; at < greeting.size(); at += 3) {
            input.insertText(greeting.substr(at, 3));
            if (perFrame > 0 && ++typed % perFrame == 0) RunFrames(1);
        }
        if (!composed.empty()) input.insertText(composed);
        EXPECT_EQ(TextOf(kTypedLine), greeting + composed);
        input.pressReturn();
        Tap(kSendButton);
        RunUntilHeard([&, line = greeting + composed] { return Heard(line); });
        g_pNChatInfo->ClearChannelChat();
    }
}

// The line being typed goes on to a second line before its letters shrink; the chat takes lines of 511 bytes.
TEST_F(Chat, ALongLineBeingTypedStaysReadable) {
    LogIn();
    ASSERT_TRUE(OpenChat());
    Tap(kTypeArea);
    Type("hi");
    const int designSize = WidgetOf<NUiText>(kTypedLine)->GetFontSize();

    std::string line;
    while (line.size() < 200) line += "Who comes along to the golem raid tonight? ";
    Tap(kTypeArea);
    TypeUnconfirmed(line);
    Screenshot("chat_typing_long_line");
    const auto* shown = WidgetOf<NUiText>(kTypedLine);
    EXPECT_EQ(shown->GetText(), line);
    EXPECT_GE(shown->GetFontSize() * 4, designSize * 3) << "the line shrank to " << shown->GetFontSize();
    EXPECT_LE(shown->GetTextBoundingBoxWorld().maxX(), WidgetOf(kTypeArea)->getWorldBoundingBox().maxX());
}

// The newest line stands in the bottom row: first another player's without an avatar, then the system's, which
// carries no nation and so shows the game's banner, no country's flag.
TEST_F(Chat, ASystemLineShowsItsPortraitAndNoCountrysFlagInARowThatShowedAPlayer) {
    enum RowTag { kFlag = 18 };
    enum { kJapan = 2 };
    LogIn();
    ASSERT_TRUE(OpenChat());
    g_pNChatInfo->AddChat(
        {.eType = ChatType::Normal, .strName = "Bob", .strMsg = "hi", .nNation = kJapan, .nUID = 99999, .nLevel = 7});
    ASSERT_FALSE(IsShown(kPortrait));
    EXPECT_EQ(WidgetOf(kFlag)->GetSprIdx(), kJapan);

    g_pNChatInfo->SetSelectChannel(g_pNChatInfo->GetSelectChannel() + 1);
    ASSERT_EQ(TextOf(kLevel), "SYS");
    EXPECT_TRUE(IsShown(kPortrait));
    Screenshot("chat_system_line");
    const int flag = WidgetOf(kFlag)->GetSprIdx();
    EXPECT_EQ(g_pNTblFlag->GetRecord(flag), nullptr)
        << "the system line shows the flag of " << g_pNTblFlag->GetRecord(flag)->countryName;
}

TEST_F(Chat, TheTabsSwitchBetweenChannelAndGuildAndTheRaidTabOnlyOpensInARaid) {
    LogInToChat();
    NUiGamePopUpChat* popUp = OpenChat();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(ColorOf(kNormalButton), kSelectedTab);

    // A channel that is not a number is channel 0, which the server refuses.
    Tap(kNormalButton);
    EXPECT_TRUE(popUp->getEditChannel()->isEditing());
    Type("lobby");
    RunUntilHeard([] { return IsPopUpShown(ePOPUP_TYPE::Message); });
    RunUntilIdle();
    EXPECT_EQ(TextOf(kMessageText), "That channel cannot be entered.");
    Back();
    Tap(kNormalButton);
    Type(" +3");
    RunUntilHeard([] { return g_pNChatInfo->GetSelectChannel() == 3; });
    RunUntilIdle();
    EXPECT_EQ(TextOf(kTitle), "Channel 3");

    Tap(kGuildButton);
    EXPECT_EQ(g_pNChatInfo->GetSelectType(), ChatType::Guild);
    EXPECT_EQ(ColorOf(kGuildButton), kSelectedTab);
    EXPECT_EQ(ColorOf(kNormalButton), kOtherTab);

    Tap(kRaidButton);
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::Message));
    EXPECT_EQ(TextOf(kMessageText), "The raid chat opens in a boss raid.");
    EXPECT_EQ(g_pNChatInfo->GetSelectType(), ChatType::Guild);
    Back();

    // From the guild the channel tab goes straight back to the channel.
    Tap(kNormalButton);
    EXPECT_EQ(g_pNChatInfo->GetSelectType(), ChatType::Normal);
    EXPECT_FALSE(popUp->getEditChannel()->isEditing());

    // Closing hides the keyboard.
    const engine::Retained<NUiGamePopUpChat> closed(popUp);
    Tap(kTypeArea);
    Tap(kCloseButton);
    EXPECT_FALSE(closed->getEditChat()->isEditing());
    RunUntilIdle();
    EXPECT_FALSE(g_pNPopUpMgr->GetPopUp<NUiGamePopUpChat>());
}

// Two game processes share one chat server: lines of the channel and of the guild, filtered by their sender, reach
// the other window, and both find their way back after the server has dropped them.
TEST_F(Chat, TwoWindowsTalkInTheChannelAndTheGuildAndAgainAfterTheServerDies) {
    LogInToChat();
    OpenChat();
    test::PeerProcess& peer =
        m_Peer.emplace("Chat.DISABLED_SecondWindow",
                       test::PeerProcess::Environment{{kChatPortVariable, std::to_string(m_Servers.Chat().Port())}});

    RunUntilHeard([] { return Heard(kPeerGuild); });
    ASSERT_TRUE(Heard(kPeerHello) && Heard(kPeerFiltered));
    EXPECT_FALSE(Heard(kPeerRude));
    EXPECT_EQ(FindLine(kPeerHello)->eType, ChatType::Normal);
    EXPECT_NE(FindLine(kPeerHello)->nUID, g_pNMyInfo->m_nUID);
    EXPECT_EQ(FindLine(kPeerGuild)->eType, ChatType::Guild);
    RunUntilIdle();
    EXPECT_EQ(NewestShown(kMessage), kPeerGuild);
    EXPECT_EQ(NewestShown(kLabel), "[Guild] ");
    Screenshot("chat_two_windows");

    g_pNChatInfo->SendChatMsg(kReply, ChatType::Normal);
    RunUntilHeard([] { return Heard(kPeerHeardReply); });

    m_Servers.Chat().DropLinks();
    RunUntilHeard([] { return g_ChatTcp->IsReConnectPending(); });
    RunUntilHeard([] { return g_ChatTcp->IsLoggedIn(); });
    g_pNChatInfo->ClearChannelChat();
    RunUntilHeard([] { return Heard(kPeerAfterRestart); });
    g_pNChatInfo->SendChatMsg(kGoodbye, ChatType::Normal);
    RunUntilHeard([&] { return peer.HasEnded(); });
    EXPECT_EQ(peer.Wait(), 0);
    RunUntilIdle();
}

// Started by the test above, in a process of its own, against its chat server.
TEST_F(Chat, DISABLED_SecondWindow) {
    const std::optional<std::string> port = test::PeerProcess::Given(kChatPortVariable);
    ASSERT_TRUE(port);
    // An account of its own, so that the two players differ.
    m_Servers.WithRealm([&](server::Realm& realm) {
        realm.CreateAccount();
        realm.chatPort = std::stoi(*port);
    });
    LogInToChat();

    g_pNChatInfo->SendChatMsg(kPeerHello, ChatType::Normal);
    g_pNChatInfo->SendChatMsg(kPeerRude, ChatType::Normal);
    g_pNChatInfo->SendChatMsg(kPeerGuild, ChatType::Guild);
    RunUntilHeard([] { return Heard(kReply); });
    g_pNChatInfo->SendChatMsg(kPeerHeardReply, ChatType::Normal);

    // Said again and again, so that one line reaches the first window once both have found the server again. The
    // drop and the reconnection may both fall between two frames here.
    int frame = 0;
    RunUntilHeard([&] {
        if (g_ChatTcp->IsLoggedIn() && ++frame % 30 == 0)
            g_pNChatInfo->SendChatMsg(kPeerAfterRestart, ChatType::Normal);
        return Heard(kGoodbye);
    });
}

}  // namespace
