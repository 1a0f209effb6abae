#include "ui/popups/script/NUiGamePopUpScript.h"

#include <fmt/format.h>
#include <json/json.h>

#include <algorithm>

#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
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
constexpr int kCharSlotStep = 4;
constexpr int kChoiceTagStep = 1000;

// The script goes on until the player has got where the step points; the screen that opens resumes it.
constexpr int kPausingKinds[] = {2,  4,  7,  8,  10, 15, 16, 27, 36, 37, 38, 39, 40,
                                 41, 44, 45, 46, 49, 51, 52, 55, 58, 59, 62, 63, 64};
// Nothing would ever resume these, so the step goes straight on once its target has been used.
constexpr int kUnresumedKinds[] = {10, 15, 16, 36, 37, 38, 39, 46, 49, 52};
constexpr int kBattleStartKind = 6;
constexpr int kNationTourKind = 14;
constexpr int kMoveLeftKind = 19;
constexpr int kMoveRightKind = 20;
// Kinds whose target is dragged rather than tapped.
constexpr int kDraggedKinds[] = {17, 21, 22, 23, 24, 34, 35};
constexpr int kFirstUnfilledKind = 19;
constexpr int kLastUnfilledKind = 24;

constexpr int kFirstBattleTutorial = 1;
constexpr int kSecondTourTutorial = 56;

constexpr ePOPUP_TYPE kQuitConfirm = ePOPUP_TYPE::AskQuit;

constexpr float kSecondsPerLetter = 0.08f;
constexpr int kDefaultFontSize = 20;
constexpr float kSpeakerScale = 2.0f;
constexpr engine::Color3 kListenerColor{127, 127, 127};
constexpr engine::Color3 kSpeakerColor{255, 255, 255};
constexpr int kLastSlot = 2;
constexpr int kRestMotion = 1;
constexpr float kStencilMargin = 10;
constexpr float kFrameMargin = 20;
constexpr float kReachedDistanceSquared = 10;
constexpr float kChoiceGap = 10;
constexpr float kChoicePadding = 30;
constexpr float kChoiceMinHeight = 56;
// The pointing arrow's motions, by the side of the target where it stands.
enum ArrowMotion { kArrowAbove, kArrowLeft, kArrowBelow };

NObject_Character* MainPlayer() {
    return g_pNCharMgr->getMainPlayer();
}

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

void NUiGamePopUpScript::InitVisible() {
    Hide({m_UiPaneMsg, m_UiPaneHelpImg, m_UiBtnTalk, m_UiBtnUi, m_UiPaneBtnsLayout, m_UiPaneBlackBg});
    for (const auto& select : m_vecSelects) Hide(select->m_UiBtn);
    for (const stScriptChar& character : m_Chars) Hide(character.m_UiTextName);
    if (m_Stencil) m_Stencil->setContentSize({});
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

void NUiGamePopUpScript::Listen(bool listening) {
    if (!listening) {
        m_TouchListener = nullptr;
        return;
    }
    if (m_TouchListener) return;
    m_TouchListener = engine::Make<engine::TouchListener>(-1, [this](engine::TouchEvent& event) {
        for (const engine::Retained<engine::Touch>& touch : event.getTouches()) {
            if (CheckUiBtnInside(touch.get(), event, static_cast<eTOUCH_PHASE>(event.getPhase()))) {
                event.stopPropagation();
            }
        }
    });
}

bool NUiGamePopUpScript::CreateTalk(const std::string& json) {
    const std::optional<Json::Value> parsed = ParseJsonObject(json);
    if (!parsed) return false;
    const JsonView talk(*parsed);
    InitVisible();

    const int heroId = talk.Int("CharID", -1);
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
        m_UiTextTalk->SetFontSize(talk.Int("FontSize", kDefaultFontSize));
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
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const JsonView& button = buttons[i];
        m_nBtnType = button.Int("BtnType", 0);
        m_nNextID = button.Int("BtnNextID", 0);
        if (m_nBtnType == Continue) {
            Show(m_UiBtnTalk);
        } else if (m_nBtnType == Choice) {
            Show(m_UiBtnTalk);
            AddSelectBtn(m_nNextID, g_pNTblScript->GetString(button.Int("BtnMsgID", 0)), i);
        } else {
            m_nArgument = button.Int("BtnMsgID", 0);
            Show(m_UiPaneBlackBg, m_nBtnType > Choice);
            if (m_UiPaneBlackBg) {
                m_UiPaneBlackBg->SetFill(m_nBtnType < kFirstUnfilledKind || m_nBtnType > kLastUnfilledKind);
            }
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
        if (!anyone) continue;
        if (pane) {
            pane->setColor(speaks ? kSpeakerColor : kListenerColor);
            pane->setScale(kSpeakerScale);
        }
        if (character.m_AniChar && slotMotion >= 0 && slotMotion != character.nMotion) {
            character.m_AniChar.Play(slotMotion);
            character.nMotion = slotMotion;
        }
        if (NVrAniAction* player = character.m_AniChar.GetPlayer()) player->UpdateSyncColorAlpha();

        Show(character.m_UiPaneEMot);
        if (character.nEMotion >= 0 && slotEmotion < 0) {
            // Each emotion is followed by its closing motion.
            character.m_AniEMot.Play(character.nEMotion + 1);
            character.nEMotion = -1;
        } else if (slotEmotion >= 0) {
            character.m_AniEMot.Play(slotEmotion);
            character.nEMotion = slotEmotion;
        }
        character.m_AniEMot.Resume();
    }
}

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
        if (index >= std::ssize(m_vecSelects)) return;
        select = m_vecSelects[index].get();
    }
    select->nNextID = nextId;
    Show(select->m_UiBtn);
    SetText(select->m_UiText, text);
    const engine::Size textSize = GetTextSize(select->m_UiText);
    const engine::Size size{textSize.width + kChoicePadding, std::max(textSize.height, kChoiceMinHeight)};
    select->m_UiBtn->setContentSize(size);
    if (select->m_UiResizeBg) select->m_UiResizeBg->setContentSize(size);
}

void NUiGamePopUpScript::OnMsgTypingEnd() {
    if (m_nBtnType == Choice && !m_vecSelects.empty()) {
        Show(m_UiPaneBtnsLayout);
        LayOutChoices();
    } else if (m_nBtnType > Choice) {
        Hide(m_UiBtnTalk);
        UpdateUiBtn(m_nBtnType, m_nArgument);
        Show(m_UiBtnUi);
    }
}

// Stacks the visible choices from the top of a pane that fits them.
void NUiGamePopUpScript::LayOutChoices() {
    if (!m_UiPaneBtns) return;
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
    m_nNextID = chosen == m_vecSelects.end() ? -1 : (*chosen)->nNextID;
    GoNextScript();
}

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
        g_pNScript->FireScriptID(m_nNextID);
    }
}

void NUiGamePopUpScript::OnUiBtnUp() {
    if (IsMoveStep()) return;
    if (GetUiScriptBtn(m_nBtnType, m_nArgument) == m_UiBtnUi.get()) GoNextScript();
}

void NUiGamePopUpScript::OnSkipUp() {
    g_pNScript->SkipScript();
}

void NUiGamePopUpScript::OnVrAniEnd(int slot) {
    stScriptChar& character = m_Chars[slot];
    character.m_AniChar.Play(kRestMotion);
    character.nMotion = kRestMotion;
}

void NUiGamePopUpScript::OnVrAniEmotEnd(int slot) {
    stScriptChar& character = m_Chars[slot];
    Hide(character.m_UiPaneEMot);
    character.m_AniEMot.Play(0);
    character.m_AniEMot.Pause();
}

bool NUiGamePopUpScript::IsMoveStep() const {
    return m_nBtnType == kMoveLeftKind || m_nBtnType == kMoveRightKind;
}

void NUiGamePopUpScript::UpdateUiBtn(int kind, int arg) {
    NUiPane* target = GetUiScriptBtn(kind, arg);
    if (!target || !m_UiBtnUi || !m_UiClipBg || !m_Stencil || !m_UiResizeUiBtn) return;
    NObject_Character* player = MainPlayer();
    if (IsMoveStep() && player && !g_pNEffectMgr->GetIsEffect(EffectType::Pointer)) {
        const float dx = static_cast<float>(kind == kMoveLeftKind ? -arg : arg);
        m_MoveTarget = player->getPosition() + engine::Vec2{dx, 0};
        g_pNEffectMgr->CreateEffect(EffectType::Pointer, player, m_MoveTarget, {});
    }
    const engine::Rect box = target->getWorldBoundingBox();
    const engine::Vec2 anchor = target->getAnchorPoint();
    const engine::Vec2 world = target->convertToWorldSpace(target->getAnchorPointInPoints());
    if (target != m_UiBtnUi.get()) m_UiBtnUi->setContentSize(box.size);
    // The hole leaves the same margin on every side of the target, whatever its anchor.
    m_Stencil->setContentSize({box.size.width + 2 * kStencilMargin, box.size.height + 2 * kStencilMargin});
    m_Stencil->setAnchorPoint({0.5f, 0.5f});
    m_Stencil->setPosition(m_UiClipBg->convertToNodeSpace(box.center()));
    m_UiResizeUiBtn->setContentSize({box.size.width + kFrameMargin, box.size.height + kFrameMargin});
    // The border lies on the frame, round its middle.
    if (m_UiResizeUiBtn->getParent() == m_UiBtnUi.get()) {
        m_UiResizeUiBtn->setPosition({box.size.width / 2, box.size.height / 2});
    }
    if (target != m_UiBtnUi.get()) {
        m_UiBtnUi->setAnchorPoint(anchor);
        if (engine::Node* parent = m_UiBtnUi->getParent()) m_UiBtnUi->setPosition(parent->convertToNodeSpace(world));
    }
    if (IsVisible(m_UiPaneArrowAni) && m_AniArrow) {
        engine::Vec2 arrow{box.size.width / 2, box.size.height / 2};
        switch (m_AniArrow.GetMotion()) {
            case kArrowAbove: arrow.y = box.size.height - kFrameMargin; break;
            case kArrowLeft: arrow.x = kStencilMargin; break;
            case kArrowBelow: arrow.y = kStencilMargin; break;
            default: break;
        }
        m_UiPaneArrowAni->setPosition(arrow);
    }
}

bool NUiGamePopUpScript::IsPlayerMoveDone() const {
    const NObject_Character* player = MainPlayer();
    if (!player || m_MoveTarget == engine::Vec2{}) return false;
    const engine::Vec2 at = player->getPosition();
    const bool reached = m_nBtnType == kMoveRightKind ? m_MoveTarget.x <= at.x : m_MoveTarget.x >= at.x;
    const engine::Vec2 gap = m_MoveTarget - at;
    return reached || gap.x * gap.x + gap.y * gap.y < kReachedDistanceSquared;
}

void NUiGamePopUpScript::Update(float) {
    if (IsMoveStep() && IsPlayerMoveDone()) {
        NObject_Character* player = MainPlayer();
        g_pNEffectMgr->DelEffectType(EffectType::Pointer, player);
        player->ClearControl();
        m_MoveTarget = {};
        if (m_UiBtnUi) m_UiBtnUi->setHighlighted(false);
        GoNextScript();
    }
    if (IsVisible(m_UiBtnUi)) UpdateUiBtn(m_nBtnType, m_nArgument);
}

bool NUiGamePopUpScript::OnUiBtnTouch(NUiButton* button, engine::Touch* touch, engine::TouchEvent& event,
                                      eTOUCH_PHASE phase) {
    switch (phase) {
        case eTOUCH_PHASE::Began: return button->TouchBegan(touch, event);
        case eTOUCH_PHASE::Moved: return button->TouchMoved(touch, event);
        case eTOUCH_PHASE::Ended: button->TouchEnded(touch, event); return false;
        case eTOUCH_PHASE::Cancelled: button->TouchCancelled(touch, event); return false;
    }
    return false;
}

bool NUiGamePopUpScript::CheckUiBtnInside(engine::Touch* touch, engine::TouchEvent& event, eTOUCH_PHASE phase) {
    if (g_pNPopUpMgr->IsShowPopUp(kQuitConfirm)) return false;
    // While the script waits for a screen to open, that screen is the player's to use.
    if (g_pNScript->GetScriptState() == NScript::eSCRIPT_STATE::Paused || !g_pNScript->GetIsPlayScript()) return false;
    for (NUiButton* button : {m_UiBtnSkip.get(), m_UiBtnNoMsgSkip.get(), m_UiBtnTalk.get()}) {
        if (IsVisible(button) && button->isVisibleInTree() && OnUiBtnTouch(button, touch, event, phase)) return true;
    }
    // The step's own buttons lie on the popup and take their touches themselves.
    for (const auto& select : m_vecSelects) {
        if (IsVisible(m_UiPaneBtnsLayout) && IsVisible(select->m_UiBtn) &&
            OnUiBtnTouch(select->m_UiBtn, touch, event, phase))
            return true;
    }
    NUiPane* target = m_nBtnType > Choice ? GetUiScriptBtn(m_nBtnType, m_nArgument) : nullptr;
    if (target && target != m_UiBtnUi.get()) return RouteToTarget(target, touch, event, phase);
    return RouteToFrame(touch, phase);
}

bool NUiGamePopUpScript::RouteToTarget(NUiPane* target, engine::Touch* touch, engine::TouchEvent& event,
                                       eTOUCH_PHASE phase) {
    auto* button = dynamic_cast<NUiButton*>(target);
    const bool framed = IsVisible(m_UiBtnUi) && (!IsMoveStep() || g_pNEffectMgr->GetIsEffect(EffectType::Pointer));
    if (!button) return true;
    switch (phase) {
        case eTOUCH_PHASE::Began:
        case eTOUCH_PHASE::Moved:
            if (framed) OnUiBtnTouch(button, touch, event, phase);
            return true;
        case eTOUCH_PHASE::Ended: {
            if (!IsVisible(m_UiBtnUi)) return true;
            const int tutorial = g_pNScript->GetTutorialID();
            const engine::Retained<NUiGamePopUpScript> keep(this);
            const bool fired = button->TouchEnded(touch, event);
            if (fired && !IsMoveStep() && tutorial == g_pNScript->GetTutorialID() && g_pNScript->GetIsPlayScript()) {
                GoNextScript();
            }
            return true;
        }
        case eTOUCH_PHASE::Cancelled: button->TouchCancelled(touch, event); return true;
    }
    return true;
}

bool NUiGamePopUpScript::RouteToFrame(engine::Touch* touch, eTOUCH_PHASE phase) {
    if (!IsVisible(m_UiBtnUi) || !m_UiBtnUi->isVisibleInTree()) return true;
    const bool inside = m_UiBtnUi->isTouchInside(touch);
    const bool pointerShown = !IsMoveStep() || g_pNEffectMgr->GetIsEffect(EffectType::Pointer);
    switch (phase) {
        case eTOUCH_PHASE::Began: return !pointerShown || !inside;
        case eTOUCH_PHASE::Moved:
            if (Contains(kDraggedKinds, m_nBtnType)) return !inside;
            if (IsMoveStep()) return !pointerShown || !inside;
            return false;
        case eTOUCH_PHASE::Ended:
            if (inside) OnUiBtnUp();
            return true;
        case eTOUCH_PHASE::Cancelled: return true;
    }
    return true;
}
