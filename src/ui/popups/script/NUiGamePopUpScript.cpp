/*
 * Puts one entry of the running script on the screen at a time and sends the player's answer back
 * to g_pNScript. CreateTalk reads the entry's JSON, clears the step before, sets up speakers and
 * message, and stores the button's kind, argument and next step in three fields. When the message
 * has been typed, OnMsgTypingEnd reveals the choices or frames the target. Taps on the talk
 * button, a choice or the target lead to GoNextScript, which uses those fields to advance, jump or
 * pause. Touches come through a listener that lives only while the popup is shown in a scene.
 */
#include "ui/popups/script/NUiGamePopUpScript.h"

#include <fmt/format.h>
#include <json/json.h>

#include <algorithm>
#include <limits>

#include "core/Containers.h"
#include "core/NGameConfig.h"
#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/TextTables.h"
#include "engine/input/TouchListener.h"
#include "engine/render/ColorLayer.h"
#include "net/web/JsonView.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiClipPane.h"
#include "ui/toolkit/widgets/NUiResizePane.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

enum Tag {
    kClipPane = 2,
    kBlackBackground = 3,
    kHelpImage = 4,
    kMessagePane = 5,
    kTalkText = 24,
    kTalkButton = 25,
    kSkipButton = 26,
    kUiButton = 29,
    kResizePane = 30,
    kArrowPane = 31,
    kButtonsLayout = 32,
    kButtonsPane = 33,
    kChoiceTemplate = 34,
    kChoicePlate = 35,
    kChoiceText = 36,
    kNoMessageSkipButton = 37,
};
// Character pane, name and emotion of slot 0; each further slot's tags are 4 higher.
constexpr int kCharPane = 13;
constexpr int kCharName = 14;
constexpr int kEmotionPane = 15;
// Slot 1 uses tags 17 to 19 and slot 2 uses 21 to 23, which ends just short of the talk text at
// 24.
constexpr int kCharSlotStep = 4;
// Keeps the tags inside copied choice buttons apart: the first choice is the template itself, and
// the second, a copy, has its plate at 1035 and its text at 1036.
constexpr int kChoiceTagStep = 1000;
enum Text { kQuitTitle = 243, kQuitQuestion = 244 };

// The script goes on until the player has got where the step points; the screen that opens resumes it.
constexpr int kPausingKinds[] = {2,  4,  7,  8,  10, 15, 16, 27, 36, 37, 38, 39, 40,
                                 41, 44, 45, 46, 49, 51, 52, 55, 58, 59, 62, 63, 64};
// Nothing would ever resume these, so the step goes straight on once its target has been used.
constexpr int kUnresumedKinds[] = {10, 15, 16, 36, 37, 38, 39, 46, 49, 52};
constexpr int kBattleStartKind = 6;
constexpr int kNationTourKind = 14;
constexpr int kFirstUnfilledKind = 19;
constexpr int kLastUnfilledKind = 24;

constexpr int kFirstBattleTutorial = 1;
constexpr int kSecondTourTutorial = 56;

constexpr float kSecondsPerLetter = 0.08f;
constexpr int kDefaultFontSize = 20;
// A talk's font size comes from the script: no glyph larger than this is drawn, and the label keeps its size as a
// float, which holds no int near the type's limit.
constexpr int kLargestFontSize = 1024;
constexpr float kSpeakerScale = 2.0f;
constexpr engine::Color3 kListenerColor{127, 127, 127};
constexpr engine::Color3 kSpeakerColor{255, 255, 255};
constexpr int kLastSlot = 2;
constexpr int kRestMotion = 1;
constexpr float kChoiceGap = 10;
constexpr float kChoicePadding = 30;
constexpr float kChoiceMinHeight = 56;

}  // namespace

NUiGamePopUpScript::NUiGamePopUpScript() = default;
NUiGamePopUpScript::~NUiGamePopUpScript() = default;

void NUiGamePopUpScript::CustomizeByType() {
    m_UiClipBg = Find<NUiClipPane>(kClipPane);
    m_UiPaneBlackBg = Find(kBlackBackground);
    m_UiPaneHelpImg = Find(kHelpImage);
    m_UiPaneMsg = Find(kMessagePane);
    m_UiTextTalk = FindText(kTalkText);
    m_UiResizeUiBtn = Find(kResizePane);
    m_UiPaneArrowAni = Find(kArrowPane);
    m_UiPaneBtnsLayout = Find(kButtonsLayout);
    m_UiPaneBtns = Find(kButtonsPane);
    m_UiBtnTalk = BindTap(kTalkButton, &NUiGamePopUpScript::OnTalkBtnUp);
    m_UiBtnUi = BindTap(kUiButton, &NUiGamePopUpScript::OnUiBtnUp);
    m_UiBtnSkip = BindTap(kSkipButton, &NUiGamePopUpScript::OnSkipUp);
    m_UiBtnNoMsgSkip = BindTap(kNoMessageSkipButton, &NUiGamePopUpScript::OnSkipUp);

    if (m_UiTextTalk) m_UiTextTalk->SetDimensions({m_UiTextTalk->getContentSize().width, 0});
    if (m_UiClipBg) {
        // The stencil is the highlight's hole: the clip is inverted, so the area under the stencil
        // is left out. Without a size it makes no hole. Its anchor must count and be central,
        // since UpdateUiBtn places it by the middle of the target.
        m_Stencil = engine::Make<engine::ColorLayer>(engine::Color4{255, 255, 255, 255}, engine::Size{});
        m_Stencil->setAnchorPoint({0.5f, 0.5f});
        m_Stencil->setIgnoreAnchorForPosition(false);
        m_UiClipBg->setStencil(m_Stencil);
        m_UiClipBg->setInverted(true);
    }
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        stScriptChar& character = m_Chars[slot];
        const int step = slot * kCharSlotStep;
        character.m_UiPaneChar = Find(kCharPane + step);
        character.m_UiTextName = FindText(kCharName + step);
        character.m_UiPaneEMot = Find(kEmotionPane + step);
        character.m_AniEMot.Load(character.m_UiPaneEMot, "emp.nani");
    }
    m_AniArrow.Load(m_UiPaneArrowAni, "arrow.nani");
    m_AniArrow.Play(0);
    m_AniArrow.Pause();
    // The frame only takes the touches that the listener hands it.
    SetTouchEnabled(m_UiBtnUi, false);
    InitVisible();
}

// Clears the stage between steps. The button fields are left as they are, because GoNextScript
// calls this before it uses m_nNextID. The speakers' panes and the skip buttons also stay;
// CreateTalk sets those anew for each entry.
void NUiGamePopUpScript::InitVisible() {
    Hide({m_UiPaneMsg, m_UiPaneHelpImg, m_UiBtnTalk, m_UiBtnUi, m_UiPaneBtnsLayout, m_UiPaneBlackBg});
    for (const auto& select : m_vecSelects) Hide(select->m_UiBtn);
    for (const stScriptChar& character : m_Chars) Hide(character.m_UiTextName);
    if (m_Stencil) m_Stencil->setContentSize({});
    // A finger still down from the step before must not end the next one when it lifts.
    m_nFrameTouchID = kNoTouch;
    Hide(m_UiPaneArrowAni);
    m_AniArrow.Pause();
}

void NUiGamePopUpScript::SetUiVisible(bool show, engine::Node* parent) {
    NUiGamePopUpBase::SetUiVisible(show, parent);
    Listen(show && getParent());
}

void NUiGamePopUpScript::onEnter() {
    NUiGamePopUpBase::onEnter();
    Listen(IsOpen());
}

// A popup that leaves the scene, or is destroyed with it, must not go on judging the touches of the next one.
void NUiGamePopUpScript::onExit() {
    Listen(false);
    NUiGamePopUpBase::onExit();
}

// Can be called repeatedly: SetUiVisible and onEnter may both ask for the same showing, and a
// second listener would judge each touch twice.
void NUiGamePopUpScript::Listen(bool listening) {
    if (!listening) {
        m_TouchListener = nullptr;
        return;
    }
    if (m_TouchListener) return;
    m_TouchListener = engine::Make<engine::TouchListener>(-1, [this](engine::TouchEvent& event) {
        // The loop goes on after a touch has been kept, since the others may press or release
        // something too; a single kept touch stops the whole event.
        for (const engine::Retained<engine::Touch>& touch : event.getTouches()) {
            // The cast relies on eTOUCH_PHASE having the same numbers as the engine's phases.
            if (CheckUiBtnInside(touch.get(), event, static_cast<eTOUCH_PHASE>(event.getPhase()))) {
                event.stopPropagation();
            }
        }
    });
}

bool NUiGamePopUpScript::CreateTalk(const std::string& json) {
    const std::optional<Json::Value> parsed = ParseJsonObject(json);
    // Returns before anything is cleared, so a bad entry leaves the current step standing.
    if (!parsed) return false;
    const JsonView talk(*parsed);
    InitVisible();

    const int heroId = talk.Int("CharID", -1);
    // A missing MsgID counts as 0 and still opens the message box; only a negative one makes a
    // step without a message.
    const int msgId = talk.Int("MsgID", 0);
    const bool skip = talk.Int("Skip", 0) == 1;
    Show(m_UiPaneMsg, msgId >= 0);
    Show(m_UiBtnSkip, skip);
    Show(m_UiBtnNoMsgSkip, skip && msgId < 0);

    const std::string helpFile = talk.Text("HelpImgFile", "");
    const int helpIndex = talk.Int("HelpImgIdx", -1);
    if (helpIndex >= 0 && !helpFile.empty()) {
        Show(m_UiPaneHelpImg);
        if (m_UiPaneHelpImg && m_UiPaneHelpImg->SetTefoFile(helpFile + ".nspr")) m_UiPaneHelpImg->SetSprIdx(helpIndex);
        // The help pictures exist only in one language; in every other the script ends here.
        if (g_pNGameConfig->GetLanguage() != eLANGUAGE_TYPE::Japanese) {
            g_pNScript->SetScriptState(NScript::eSCRIPT_STATE::Finished);
        }
    }
    if (const int arrow = talk.Int("ArrowMot", -1); arrow >= 0 && m_AniArrow) {
        Show(m_UiPaneArrowAni);
        m_AniArrow.Play(arrow);
        m_AniArrow.Resume();
    }
    ShowSpeakers(heroId, talk.Int("CharPos", 0), talk.Int("MotID", -1), talk.Int("EMotID", -1));

    if (msgId >= 0 && m_UiTextTalk) {
        m_UiTextTalk->SetFontSize(std::clamp(talk.Int("FontSize", kDefaultFontSize), 0, kLargestFontSize));
        m_UiTextTalk->SetTextTyping(
            g_pNTblScript->GetString(msgId), [this] { OnMsgTypingEnd(); }, kSecondsPerLetter);
    }
    if (m_UiPaneMsg) {
        switch (talk.Int("MsgPos", 0)) {
            case 0: m_UiPaneMsg->SetUiAlign(eUI_ALIGN::Bottom); break;
            case 1: m_UiPaneMsg->SetUiAlign(eUI_ALIGN::Top); break;
            case 2: m_UiPaneMsg->SetUiAlign(eUI_ALIGN::Center); break;
            default: break;
        }
    }

    // A talk without buttons only goes on, and highlights nothing of the step before.
    m_nBtnType = Continue;
    m_nArgument = 0;
    m_nNextID = -1;
    const std::vector<JsonView> buttons = talk.List("BTNS");
    if (buttons.empty()) Show(m_UiBtnTalk);
    // m_nBtnType ends up as the last button's kind. For two choices leading to 100 and 200 it is
    // Choice, each choice holds its own number, and m_nNextID stays -1, so the talk button would
    // simply advance.
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const JsonView& button = buttons[i];
        m_nBtnType = button.Int("BtnType", 0);
        const int nextId = button.Int("BtnNextID", 0);
        if (m_nBtnType == Continue) {
            Show(m_UiBtnTalk);
            m_nNextID = nextId;
        } else if (m_nBtnType == Choice) {
            // A choice's jump is its own; the talk button beside the choices keeps the step's.
            Show(m_UiBtnTalk);
            AddSelectBtn(nextId, g_pNTblScript->GetString(button.Int("BtnMsgID", 0)), i);
        } else {
            m_nNextID = nextId;
            m_nArgument = button.Int("BtnMsgID", 0);
            Show(m_UiPaneBlackBg, m_nBtnType > Choice);
            if (m_UiPaneBlackBg) {
                // The battle's own steps keep the battle in view, switching off the layout's fill.
                m_UiPaneBlackBg->SetFill(m_nBtnType < kFirstUnfilledKind || m_nBtnType > kLastUnfilledKind);
            }
            // With no message there is no typing to wait for, so the target is framed at once;
            // otherwise OnMsgTypingEnd does it later, from the kind and argument stored above.
            if (msgId < 0) {
                Show(m_UiBtnUi);
                UpdateUiBtn(m_nBtnType, m_nArgument);
            } else {
                Show(m_UiBtnTalk);
            }
        }
    }
    return true;
}

// Hero 5 at position 1 gets ch_005.nani in slot 1, unless it is there already, and is lit up,
// while slots 0 and 2 turn grey and any figures there go to motion 0. A hero of 0 or less means
// nobody, and a position outside 0 to 2 leaves only listeners.
void NUiGamePopUpScript::ShowSpeakers(int heroId, int position, int motion, int emotion) {
    const bool anyone = heroId > 0;
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        stScriptChar& character = m_Chars[slot];
        NUiPane* pane = character.m_UiPaneChar;
        if (pane) pane->setScale(1.0f);
        Show({pane, character.m_UiPaneEMot.get()}, anyone);
        const bool speaks = anyone && slot == position;
        int slotMotion = 0;
        int slotEmotion = -1;
        if (speaks) {
            // Only a different hero empties the slot. The name goes too, as the new hero may have
            // no record to replace it, and the motion is forgotten so that the same number plays
            // again on the new figure.
            if (character.nHeroID != heroId && character.m_AniChar) {
                Hide(character.m_UiTextName);
                character.m_AniChar.Clear();
                if (pane) {
                    pane->stopAllActions();
                    pane->removeAllChildren();
                }
                character.nMotion = -1;
            }
            if (!character.m_AniChar && pane) {
                character.m_AniChar.Load(pane, fmt::format("ch_{:03}.nani", heroId),
                                         {.onEnd = {[this, slot] { OnVrAniEnd(slot); }}});
                character.nHeroID = heroId;
                if (NVrAniAction* player = character.m_AniChar.GetPlayer(); player && slot == kLastSlot) {
                    player->SetFlipX(true);
                }
            }
            if (g_pNTblHero->GetRecord(heroId)) {
                Show(character.m_UiTextName);
                SetText(character.m_UiTextName, HeroName(heroId));
            }
            slotMotion = motion;
            slotEmotion = emotion;
        }
        // With nobody on the stage its panes stay hidden, bubbles and all, until the next speaker.
        if (!anyone) continue;
        if (pane) {
            pane->setColor(speaks ? kSpeakerColor : kListenerColor);
            pane->setScale(kSpeakerScale);
        }
        // A motion already under way is not restarted, and -1 leaves the speaker as it was.
        if (character.m_AniChar && slotMotion >= 0 && slotMotion != character.nMotion) {
            character.m_AniChar.Play(slotMotion);
            character.nMotion = slotMotion;
        }
        if (NVrAniAction* player = character.m_AniChar.GetPlayer()) player->UpdateSyncColorAlpha();

        Show(character.m_UiPaneEMot);
        // Emotion 4 is followed by motion 5 on the next talk that gives this slot none, and only
        // once, because the stored number is then cleared.
        if (character.nEMotion >= 0 && slotEmotion < 0) {
            // Each emotion is followed by its closing motion; the script's last possible number has none.
            if (character.nEMotion < std::numeric_limits<int>::max()) character.m_AniEMot.Play(character.nEMotion + 1);
            character.nEMotion = -1;
        } else if (slotEmotion >= 0) {
            character.m_AniEMot.Play(slotEmotion);
            character.nEMotion = slotEmotion;
        }
        character.m_AniEMot.Resume();
    }
}

// Buttons are kept and reused: the one at this index is refilled if it exists, otherwise one is
// added at the end of the list. Between steps they are only hidden, so the list never shrinks.
void NUiGamePopUpScript::AddSelectBtn(int nextId, const std::string& text, int index) {
    if (index < 0) return;
    stUiScriptSelect* select = index < std::ssize(m_vecSelects) ? m_vecSelects[index].get() : nullptr;
    if (!select) {
        auto* choiceTemplate = FindIfPresent<NUiButton>(kChoiceTemplate);
        if (!choiceTemplate) return;
        const int count = static_cast<int>(m_vecSelects.size());
        auto created = std::make_unique<stUiScriptSelect>();
        if (count == 0) {
            created->m_UiBtn = choiceTemplate;
        } else {
            const engine::Retained<NUiPane> copy = NUiPane::createCopyNUi(choiceTemplate, count * kChoiceTagStep);
            created->m_UiBtn = dynamic_cast<NUiButton*>(copy.get());
            if (created->m_UiBtn && choiceTemplate->getParent()) choiceTemplate->getParent()->addChild(copy);
        }
        if (!created->m_UiBtn) return;
        created->m_UiResizeBg = dynamic_cast<NUiResizePane*>(
            NUiGame::GetFindTagUi(created->m_UiBtn, count * kChoiceTagStep + kChoicePlate));
        created->m_UiText =
            dynamic_cast<NUiText*>(NUiGame::GetFindTagUi(created->m_UiBtn, count * kChoiceTagStep + kChoiceText));
        BindTap(created->m_UiBtn.get(), &NUiGamePopUpScript::OnSelectBtnsUp);
        m_vecSelects.push_back(std::move(created));
        select = m_vecSelects.back().get();
    }
    select->nNextID = nextId;
    Show(select->m_UiBtn);
    SetText(select->m_UiText, text);
    const engine::Size textSize = GetTextSize(select->m_UiText);
    // A text of 100 by 20 gives a button of 130 by 56: the width is padded, while the height only
    // has a minimum.
    const engine::Size size{textSize.width + kChoicePadding, std::max(textSize.height, kChoiceMinHeight)};
    select->m_UiBtn->setContentSize(size);
    if (select->m_UiResizeBg) select->m_UiResizeBg->setContentSize(size);
}

void NUiGamePopUpScript::OnMsgTypingEnd() {
    if (m_nBtnType == Choice && !m_vecSelects.empty()) {
        Show(m_UiPaneBtnsLayout);
        LayOutChoices();
    } else if (m_nBtnType > Choice) {
        // CheckUiBtnInside asks the talk button before the target, so while visible it could take
        // the touch meant for the target.
        Hide(m_UiBtnTalk);
        UpdateUiBtn(m_nBtnType, m_nArgument);
        Show(m_UiBtnUi);
    }
}

// Stacks the visible choices from the top of a pane that fits them.
void NUiGamePopUpScript::LayOutChoices() {
    if (!m_UiPaneBtns) return;
    // Two choices 56 and 80 high give 10 + 66 + 90 = 166. The height has to be known first,
    // because positions count up from the bottom while the choices are stacked from the top.
    float height = kChoiceGap;
    for (const auto& select : m_vecSelects) {
        if (IsVisible(select->m_UiBtn)) height += select->m_UiBtn->getContentSize().height + kChoiceGap;
    }
    m_UiPaneBtns->setContentSize({m_UiPaneBtns->getContentSize().width, height});
    float offset = 0;
    for (const auto& select : m_vecSelects) {
        NUiButton* button = select->m_UiBtn;
        if (!IsVisible(button)) continue;
        const float buttonHeight = button->getContentSize().height;
        offset += buttonHeight + kChoiceGap;
        // With a middle anchor, the first of two choices 56 and 80 high gets 166 - 66 + 28 = 128
        // and spans 100 to 156; the second gets 166 - 156 + 40 = 50 and spans 10 to 90.
        button->setPositionY(height - offset + buttonHeight * button->getAnchorPoint().y);
    }
}

void NUiGamePopUpScript::OnTalkBtnUp() {
    if (m_UiTextTalk && m_UiTextTalk->GetIsTyping()) {
        m_UiTextTalk->SetEndTyping();
        OnMsgTypingEnd();
        return;
    }
    Hide(m_UiBtnTalk);
    GoNextScript();
}

void NUiGamePopUpScript::OnSelectBtnsUp(NUiPane* sender) {
    const auto chosen =
        std::ranges::find_if(m_vecSelects, [sender](const auto& select) { return select->m_UiBtn.get() == sender; });
    // A sender that is not in the list gives -1, which GoNextScript takes as a plain advance.
    m_nNextID = chosen == m_vecSelects.end() ? -1 : (*chosen)->nNextID;
    GoNextScript();
}

// Kind 2 with next step 30 clears the screen and pauses the script, handing over both numbers;
// kind 10 with 30 clears the screen and jumps at once; kind 5 just jumps, leaving the screen for
// the next talk to clear. A negative next step overrides the kind.
void NUiGamePopUpScript::GoNextScript() {
    const int kind = m_nBtnType;
    const int tutorial = g_pNScript->GetTutorialID();
    const bool pauses = Contains(kPausingKinds, kind) ||
                        (kind == kBattleStartKind && tutorial == kFirstBattleTutorial) ||
                        (kind == kNationTourKind && tutorial == kSecondTourTutorial);
    if (m_nNextID < 0) {
        g_pNScript->SetScriptState(NScript::eSCRIPT_STATE::Advance);
    } else if (pauses) {
        // The step leaves the screen to what it has opened, as while the script waits for it.
        InitVisible();
        if (Contains(kUnresumedKinds, kind)) {
            g_pNScript->FireScriptID(m_nNextID);
        } else {
            g_pNScript->SetPause(true, kind, m_nNextID);
        }
    } else {
        // Also the result popup's lobby button: held there, the script would stay running, unseen, in the lobby.
        g_pNScript->FireScriptID(m_nNextID);
    }
}

void NUiGamePopUpScript::OnUiBtnUp() {
    // A walking step ends in Update, when the player arrives, so a tap on its frame does not
    // count.
    if (IsMoveStep()) return;
    // The frame's own tap ends the step only where GetUiScriptBtn returns the frame itself; for a
    // separate button, RouteToTarget goes on once that button's tap has fired.
    if (GetUiScriptBtn(m_nBtnType, m_nArgument) == m_UiBtnUi.get()) GoNextScript();
}

void NUiGamePopUpScript::OnSkipUp() {
    g_pNScript->SkipScript();
}

bool NUiGamePopUpScript::IsBackKeyClose() {
    if (g_pNScript->GetTutorialID() < NScript::kFirstStoryId) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskQuit, kQuitTitle, kQuitQuestion);
        return false;
    }
    OnSkipUp();
    return true;
}

void NUiGamePopUpScript::OnVrAniEnd(int slot) {
    stScriptChar& character = m_Chars[slot];
    character.m_AniChar.Play(kRestMotion);
    // The number has to follow, or ShowSpeakers would take the ended motion for one still running
    // and not play it again.
    character.nMotion = kRestMotion;
}

void NUiGamePopUpScript::OnVrAniEmotEnd(int slot) {
    stScriptChar& character = m_Chars[slot];
    Hide(character.m_UiPaneEMot);
    character.m_AniEMot.Play(0);
    character.m_AniEMot.Pause();
}
