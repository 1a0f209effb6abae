/*
 * Fills the rows of the chat list from the current channel and answers taps on a line's user
 * button. BindRow looks up a row's widgets once; SetItemInfo then writes a line into them, as
 * often as the row is reused, and leaves the sender and any raid room in the row. OnUserBtnUp acts
 * on those stored ids alone, so they must match the line on display.
 */
#include "ui/lists/NUiScrollChat.h"

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/web/NHttpConnector.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiResizePane.h"

namespace {

enum Tag {
    kRow = 14,
    kUserButton = 15,
    kFlag = 18,
    kPortrait = 22,
    kLevel = 24,
    kName = 25,
    kMessagePane = 26,
    kBubble = 27,
    kLabel = 28,
    kMessage = 29,
};
enum Text { kNoticeTitle = 308, kJoinFromLobbyOnly = 1965 };

constexpr int kSystemPortraitFrame = kPresentFrame;
constexpr const char* kSystemLevel = "SYS";

// Texts stand this far inside the bubble, and the label this far from the message.
constexpr float kTextInset = 30;
constexpr float kLabelGap = 5;
constexpr float kBubblePadding = 40;

enum BubbleFrame { kOwnChannel = 294, kOtherChannel = 297, kGuild = 300, kRaid = 314 };

// The first of the three slices of the bubble for a line.
int GetBubbleFrame(ChatType type, bool own) {
    switch (type) {
        case ChatType::Normal: return own ? kOwnChannel : kOtherChannel;
        case ChatType::Guild: return kGuild;
        case ChatType::Raid:
        case ChatType::RaidCall: return kRaid;
        // A range test: it relies on the types from System to HeroEnhanced standing together in
        // ChatType.
        default: return type >= ChatType::System && type <= ChatType::HeroEnhanced ? kOtherChannel : kOwnChannel;
    }
}

float TextWidth(const NUiText* text) {
    return text ? text->GetTextBoundingBox().size.width : 0;
}

// The anchor decides which edge x sets: the right one for {1, 0}, the left one for {0, 0}.
void SetTextLook(NUiText* text, engine::Vec2 anchor, eTEXT_ALIGN align, float x) {
    if (!text) return;
    text->setAnchorPoint(anchor);
    text->SetTextAlign(align);
    text->setPositionX(x);
}

}  // namespace

int NUiScrollChat::GetMaxUiItemCount() const {
    return g_pNChatInfo->GetChannelChatCount();
}

void NUiScrollChat::BindRow(stUiChat& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiTextName = widgets.FindText(kName);
    row.m_UiTextMsg = widgets.FindText(kMessage);
    row.m_UiTextMsgType = widgets.FindText(kLabel);
    row.m_UiPaneFlag = widgets.Find(kFlag);
    row.m_UiPaneHero = widgets.Find(kPortrait);
    row.m_UiTextLevel = widgets.FindText(kLevel);
    row.m_UiResizeBg = widgets.Find<NUiResizePane>(kBubble);
    // The tap holds a reference to the row, not a copy, so it sees the ids that SetItemInfo stored
    // last.
    row.m_UiBtn = widgets.BindTap(kUserButton, &NUiScrollChat::OnUserBtnUp, std::cref(row));
    row.m_UiPaneMsg = widgets.Find(kMessagePane);
}

void NUiScrollChat::SetItemInfo(stUiChat& row, int index) {
    // Index 0 is the channel's last entry: of 20 lines, index 0 reads 19 and index 19 reads 0.
    const stChatInfo* line = g_pNChatInfo->GetChannelChat(GetMaxUiItemCount() - 1 - index);
    if (!line) return;
    const bool fromPlayer = line->nUID > 0;
    const bool own = line->nUID == g_pNMyInfo->m_nUID;
    row.m_nUID = line->nUID;
    // Cleared for every line, or a reused row would still lead to the raid room of the line it
    // showed before.
    row.m_nRaidRoomID = 0;
    row.m_nRaidBossID = 0;

    SetFrame(row.m_UiPaneFlag, line->nNation);
    if (fromPlayer) {
        NUiHelper::SetCharImg(row.m_UiPaneHero, line->nCID);
        SetText(row.m_UiTextLevel, NHelper::GetLevelText(line->nLevel));
    } else {
        // Shown again, as a player without an avatar has hidden it in the line that the row showed before.
        SetFrame(row.m_UiPaneHero, kLobbySheet, kSystemPortraitFrame);
        Show(row.m_UiPaneHero);
        SetText(row.m_UiTextLevel, kSystemLevel);
    }

    float width = 0;
    if (row.m_UiBtn && row.m_UiPaneMsg) {
        NUiPane& pane = *row.m_UiPaneMsg;
        row.m_UiBtn->SetUiAlign(own ? eUI_ALIGN::Right : eUI_ALIGN::Left);
        // Read after the alignment, since the message pane is placed against the button's edge: to
        // its left for own lines, to its right for others.
        const engine::Rect button = row.m_UiBtn->getBoundingBox();
        pane.setPositionX(own ? button.minX() - pane.getContentSize().width : button.maxX());
        SetText(row.m_UiTextName, NHelper::GetChatName(*line));

        if (row.m_UiTextMsgType && row.m_UiTextMsg) {
            NUiText& label = *row.m_UiTextMsgType;
            NUiText& message = *row.m_UiTextMsg;
            label.SetText(NHelper::GetChatType(*line));
            // News is put into the reader's language; anything else is in the sender's.
            message.SetFontName(IsChatNews(line->eType) ? NHelper::GetFontName()
                                                        : NHelper::GetFontName(line->eLanguage));
            // Starts as two zeros, so a raid call for which no room is filled in behaves like an
            // ordinary line when tapped.
            std::pair<int, int> raid;
            message.SetText(NHelper::GetChatMsg(*line, line->eType == ChatType::RaidCall ? &raid : nullptr));
            if (line->eType == ChatType::RaidCall) std::tie(row.m_nRaidRoomID, row.m_nRaidBossID) = raid;

            // Both texts and the font are set by now, as the placing measures their widths. Own
            // lines are laid out from the right, message first: in a pane of 500, a message 200
            // wide ends at 470 and its label at 265. Other lines run from the left, label first: a
            // label 60 wide starts at 30 and the message at 95.
            if (own) {
                SetTextLook(&message, {1, 0}, eTEXT_ALIGN::Right, pane.getContentSize().width - kTextInset);
                SetTextLook(&label, {1, 0}, eTEXT_ALIGN::Right,
                            message.getPositionX() - TextWidth(&message) - kLabelGap);
            } else {
                SetTextLook(&label, {0, 0}, eTEXT_ALIGN::Left, kTextInset);
                SetTextLook(&message, {0, 0}, eTEXT_ALIGN::Left, kTextInset + TextWidth(&label) + kLabelGap);
            }
            width = TextWidth(&message) + TextWidth(&label) + kLabelGap;
        }
    }

    if (NUiResizePane* bubble = row.m_UiResizeBg) {
        bubble->setFlipX(own);
        // A message of 200 and a label of 60 make a width of 265 and a bubble of 305. Without the
        // text widgets the width is 0 and just the padding remains.
        bubble->setContentSize({width + kBubblePadding, bubble->getContentSize().height});
        const int frame = GetBubbleFrame(line->eType, own);
        // The flipped bubble takes its slices in reverse: an own channel line gets 296, 295, 294,
        // another player's 297, 298, 299.
        if (own) {
            SetSlices(bubble, {frame + 2, frame + 1, frame});
        } else {
            SetSlices(bubble, {frame, frame + 1, frame + 2});
        }
        bubble->SetUiAlign(own ? eUI_ALIGN::Right : eUI_ALIGN::Left);
    }
}

void NUiScrollChat::OnUserBtnUp(const stUiChat& row) {
    // Comes before the check of the sender, so a player can also follow their own raid call. The
    // return keeps such a tap from asking for the hero card as well.
    if (row.m_nRaidRoomID > 0) {
        if (!screens::InLobby()) {
            g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, kNoticeTitle, kJoinFromLobbyOnly);
        } else if (g_RaidLobbyTcp->IsConnected()) {
            g_pNStage->SetGameMode(eGAME_MODE::Raid);
            g_RaidLobbyTcp->SendFindRoomReq(row.m_nRaidRoomID);
        } else {
            // Without a lobby connection the server's details are requested first, with the room
            // number passed along.
            g_Http->SendGetRaidLobbyServerInfoReq(row.m_nRaidRoomID);
        }
        return;
    }
    if (row.m_nUID < 1 || row.m_nUID == g_pNMyInfo->m_nUID) return;
    // The request carries only the player's id, so the kind of card is left in the shared player
    // state beforehand.
    g_pNMyInfo->m_nCharInfoPopUpType = HeroCardKind::OtherPlayer;
    g_Http->SendGetFriendInfoReq(row.m_nUID);
}
