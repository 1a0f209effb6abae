/*
 * Sets the battle interface up, drives its work for each frame, and turns touches on the controls
 * into orders for the leader. Init loads the layout, binds widgets and handlers by their tags, and
 * then fills in the state of the party. The held controls go through Steer, which passes a press
 * or a release to the main player. The two auto switches work on a tap instead: one flips the
 * leader's AI mode, the other the stage's repeat flag, and each then plays the motion that fits.
 */
#include "battle/ui/NUiGameBattle.h"

#include <algorithm>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kLeftButton = 246,
    kRightButton = 247,
    kAttackButton = 249,
    kJumpButton = 250,
    kAutoButton = 298,
    kAutoPicture = 299,
    kAutoStageButton = 300,
    kAutoStagePicture = 301,
    kAutoStageCaption = 302,
};
enum Text { kRepeatStage = 786 };

constexpr std::uint8_t kUnusedControlOpacity = 80;

enum SwitchMotion { kSwitchedOff = 0, kSwitchedOn = 1 };
// The auto button has a second pair of motions with Japanese lettering.
constexpr int kJapaneseMotionOffset = 2;

struct CaptionLook {
    engine::Color3 color;
    engine::Color3 stroke;
};
constexpr CaptionLook kRepeatOnLook{{249, 225, 128}, {255, 78, 0}};
constexpr CaptionLook kRepeatOffLook{engine::kWhite, {75, 75, 75}};

// The motions come in pairs, off before on: switched on in Japanese gives 1 + 2 = 3, switched off
// in any other language gives 0.
int GetAutoMotion(bool on) {
    const bool japanese = g_pNGameConfig->GetLanguage() == eLANGUAGE_TYPE::Japanese;
    return (on ? kSwitchedOn : kSwitchedOff) + (japanese ? kJapaneseMotionOffset : 0);
}

// The leader is looked up at each touch, and the input is dropped while there is none. `input` is
// a pointer to a member function, so one helper serves the setters that take a flag and SetGoSlot,
// which takes a slot too.
template <class Input, class... Values>
void Steer(Input input, Values... values) {
    if (NObject_Character* leader = g_pNCharMgr->getMainPlayer()) (leader->*input)(values...);
}

}  // namespace

bool NUiGameBattle::Init(engine::Node* parent) {
    // The layout has to be loaded before any of the Bind steps, which look their widgets up by
    // tag; if it fails, nothing has been bound yet.
    if (!NUiGame::Init(parent) || !Load("gui_battle.ngui")) return false;
    BindControls();
    BindQuickSlots();
    BindAutoButtons();
    BindLeader();
    BindPartySlots();
    BindProgress();
    BindCounters();
    BindSignals();
    BindChat();
    BindPauseMenu();
    InitRaidUi(true);

    NHelper::ConvertPartyBuff(g_pNCharMgr->GetMyPartySetBuff(), m_mapPartySetBuff);
    InitStatus();
    if (ModeHas(ModeTrait::StoredTeam)) InitEnemyInfo();
    UpdateCharPos();
    InitSkillIcon();
    if (ModeIs(eGAME_MODE::Colloseum)) SetColloseumMode();
    SetUiVisible(true, parent);
    return true;
}

void NUiGameBattle::Update(float dt) {
    UpdateCharPos();
    UpdateCoolTime();
    UpdateRegenAlram(dt);
    UpdateChat(dt);
    UpdateRaidCf(dt);
}

// A timer that stands at 0 gives false, so the end is reported once. With 0.1 left and a dt of
// 0.25 the rest is clamped to 0 and the answer is true; the next call answers false.
bool NUiGameBattle::RunOut(float& secondsLeft, float dt) {
    if (secondsLeft <= 0) return false;
    secondsLeft = std::max(secondsLeft - dt, 0.0f);
    return secondsLeft <= 0;
}

void NUiGameBattle::BindHold(NUiButton* button, const std::function<void()>& onDown,
                             const std::function<void()>& onUp) const {
    using enum eCONTROL_EVENT;
    if (button) button->m_eSound = eBUTTON_SOUND::None;
    Bind(button, Down | DragEnter, onDown);
    // A touch that the system takes away would otherwise leave the hero running.
    Bind(button, UpInside | DragExit | Cancel, onUp);
}

void NUiGameBattle::BindControls() {
    struct Control {
        Tag tag;
        void (NUiGameBattle::*onDown)();
        void (NUiGameBattle::*onUp)();
    };
    static constexpr Control kControls[] = {
        {kLeftButton, &NUiGameBattle::OnGoLeftDown, &NUiGameBattle::OnGoLeftUp},
        {kRightButton, &NUiGameBattle::OnGoRightDown, &NUiGameBattle::OnGoRightUp},
        {kAttackButton, &NUiGameBattle::OnGoAttackDown, &NUiGameBattle::OnGoAttackUp},
        {kJumpButton, &NUiGameBattle::OnGoJumpDown, &NUiGameBattle::OnGoJumpUp},
    };
    for (const Control& control : kControls) {
        NUiButton* button = FindButton(control.tag);
        BindHold(button, std::bind_front(control.onDown, this), std::bind_front(control.onUp, this));
        // Where only the AI plays, the button is bound all the same, then dimmed and disabled.
        if (!ModeHas(ModeTrait::AiOnly)) continue;
        SetOpacity(button, kUnusedControlOpacity);
        SetEnabled(button, false);
    }
}

void NUiGameBattle::BindAutoButtons() {
    NUiButton* autoButton = BindTap(kAutoButton, &NUiGameBattle::OnAutoUp);
    Show(autoButton, !ModeHas(ModeTrait::RealTime));
    SetEnabled(autoButton, !ModeHas(ModeTrait::AiOnly));
    m_AniAuto.Play(Find(kAutoPicture), "auto.nani", GetAutoMotion(false));

    // The repeat button appears only if repeating was on when the interface was built. Switching
    // it off later leaves the button in place, so the player can switch it on again.
    Show(Find(kAutoStageButton), g_pNStage->GetAutoStage());
    if (!g_pNStage->GetAutoStage()) return;
    BindTap(kAutoStageButton, &NUiGameBattle::OnAutoStageBtn);
    m_AniAutoStage.Play(Find(kAutoStagePicture), "ui_autore.nani", kSwitchedOn);
    m_UiTextAutoStage = FindText(kAutoStageCaption);
    SetTextTable(m_UiTextAutoStage, kRepeatStage);
}

// Each direction is a flag of its own. A finger that slides from the left button to the right one
// clears the first through DragExit and sets the second through DragEnter.
void NUiGameBattle::OnGoLeftDown() {
    Steer(&NObject_Character::SetGoLeft, true);
}

void NUiGameBattle::OnGoLeftUp() {
    Steer(&NObject_Character::SetGoLeft, false);
}

void NUiGameBattle::OnGoRightDown() {
    Steer(&NObject_Character::SetGoRight, true);
}

void NUiGameBattle::OnGoRightUp() {
    Steer(&NObject_Character::SetGoRight, false);
}

void NUiGameBattle::OnGoAttackDown() {
    Steer(&NObject_Character::SetGoAttack, true);
}

void NUiGameBattle::OnGoAttackUp() {
    Steer(&NObject_Character::SetGoAttack, false);
}

void NUiGameBattle::OnGoJumpDown() {
    Steer(&NObject_Character::SetGoJump, true);
}

void NUiGameBattle::OnGoJumpUp() {
    Steer(&NObject_Character::SetGoJump, false);
}

void NUiGameBattle::OnGoQuickSlotDown(int slot) {
    Steer(&NObject_Character::SetGoSlot, slot, true);
}

void NUiGameBattle::OnGoQuickSlotUp(int slot) {
    Steer(&NObject_Character::SetGoSlot, slot, false);
}

void NUiGameBattle::OnAutoUp() {
    NObject_Character* leader = g_pNCharMgr->getMainPlayer();
    if (!leader || g_pNStage->IsPaused()) return;
    leader->SetAiMode(!leader->GetAiMode());
    // The mode is read back from the leader, so the picture shows what the character holds and not
    // what was asked for.
    m_AniAuto.Play(GetAutoMotion(leader->GetAiMode()));
}

void NUiGameBattle::OnAutoStageBtn() {
    const bool repeat = !g_pNStage->GetAutoStage();
    g_pNStage->SetAutoStage(repeat);
    m_AniAutoStage.Play(repeat ? kSwitchedOn : kSwitchedOff);
    // The flag and the picture have changed by now; a missing caption only skips the colours.
    if (!m_UiTextAutoStage) return;
    const CaptionLook look = repeat ? kRepeatOnLook : kRepeatOffLook;
    m_UiTextAutoStage->SetFontColor(look.color);
    // Only the stroke's colour changes: its present size is handed back in.
    m_UiTextAutoStage->SetEnableStorke(look.stroke, m_UiTextAutoStage->GetStrokeSize());
}
