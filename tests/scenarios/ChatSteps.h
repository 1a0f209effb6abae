// The chat popup's steps: a player logged in to chat, the popup opened, its lines read.
#pragma once

#include "net/realtime/NChatTCP.h"
#include "state/NChatInfo.h"
#include "state/NGuildInfo.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/Scenario.h"
#include "ui/popups/chat/NUiGamePopUpChat.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {
namespace chat_steps {

constexpr char kChatPortVariable[] = "ARPG_PEER_CHAT_PORT";

enum HubTag { kHubChatButton = 280 };
enum Tag {
    kTitle = 11,
    kNormalButton = 32,
    kGuildButton = 35,
    kRaidButton = 38,
    kTypeArea = 42,
    kTypedLine = 43,
    kSendButton = 44,
    kCloseButton = 47,
    kUserButton = 15,
    kPortrait = 22,
    kLevel = 24,
    kName = 25,
    kLabel = 28,
    kList = 12,
    kBubble = 27,
    kMessage = 29,
};
enum MessageTag { kMessageText = 11 };

constexpr engine::Color3 kSelectedTab{255, 255, 255};
constexpr engine::Color3 kOtherTab{166, 166, 166};

// What the peer says, in this order, and what it waits for.
constexpr char kPeerHello[] = "hello from the second window";
constexpr char kPeerRude[] = "you moron";
constexpr char kPeerFiltered[] = "you ***";
constexpr char kPeerGuild[] = "guild meets at dusk";
constexpr char kReply[] = "hello back";
constexpr char kPeerHeardReply[] = "got it";
constexpr char kPeerAfterRestart[] = "still here after the restart";
constexpr char kGoodbye[] = "goodbye";

class Chat : public test::Scenario {
protected:
    // Game time that a wait for the chat server or the other player may take. The two processes keep their clocks in
    // step, and the server answers within a few frames.
    static constexpr float kLinkPatience = 60;

    std::optional<test::PeerProcess> m_Peer;

    void BeforeFrame() override { test::KeepInStepWithPeer(m_Peer, engine::Director::instance().getFrameInterval()); }

    bool RunUntilHeard(const Condition& condition, Caller caller = Caller::current()) {
        return RunUntil(condition, kLinkPatience, caller);
    }

    void LogInToChat() {
        LogIn();
        RunUntilHeard([] { return g_ChatTcp->IsLoggedIn(); });
    }

    NUiGamePopUpChat* OpenChat() {
        TapOnHub(kHubChatButton);
        RunUntilIdle();
        return g_pNPopUpMgr->GetPopUp<NUiGamePopUpChat>();
    }

    static const stChatInfo* FindLine(const std::string& text) {
        for (int i = 0; i < g_pNChatInfo->GetChannelChatCount(); ++i) {
            if (g_pNChatInfo->GetChannelChat(i)->strMsg == text) return g_pNChatInfo->GetChannelChat(i);
        }
        return nullptr;
    }
    static bool Heard(const std::string& text) { return FindLine(text) != nullptr; }

    // The bottom row is the newest line.
    std::string NewestShown(int tag) {
        const std::vector<std::string> texts = TextsInRows(tag);
        return texts.empty() ? "" : texts.back();
    }

    engine::Color3 ColorOf(int tag) { return WidgetOf(tag)->getColor(); }
};

}  // namespace chat_steps
}  // namespace
