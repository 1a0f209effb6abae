/*
 * Builds two hidden widgets in InitObject, a digit pane for damage and misses and a text for
 * heals, and lets SetNumber reveal one of them. The chosen widget rises and fades through
 * FloatAway; damage and misses also go through Pop, which swells them first. The end of the rise
 * calls OnVrAniEnd. InitObject has to run before SetNumber, which does nothing without the
 * widgets, and Clear takes them away again.
 */
#include "battle/effects/NObject_Effect_Number.h"

#include "core/Format.h"
#include "engine/actions/Actions.h"
#include "ui/toolkit/animation/NVrCallback.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"
#include "ui/toolkit/widgets/NUiNumberPane.h"
#include "ui/toolkit/widgets/NUiText.h"

using namespace engine::act;

namespace {

constexpr char kPlayerDamageSheet[] = "ui_numbers.nspr";
constexpr char kEnemyDamageSheet[] = "ui_numbers2.nspr";
constexpr char kPlayerCriticalSheet[] = "ui_numbers3.nspr";
constexpr char kEnemyCriticalSheet[] = "ui_numbers4.nspr";
constexpr float kDigitSpacing = -2;

struct TextStyle {
    int fontSize;
    engine::Color3 color;
    engine::Color3 outline;
};
constexpr TextStyle kHpStyle{24, {102, 255, 0}, {38, 25, 11}};
constexpr TextStyle kSpStyle{20, {0, 210, 255}, engine::kBlack};
constexpr float kOutlineWidth = 2;

struct PopScales {
    float peak;
    float rest;
};
// A critical hit stays enlarged: it swells to 1.5 and settles at 1.4, while a normal one goes back
// to 1.
constexpr PopScales kNormalPop{1.1f, 1};
constexpr PopScales kCriticalPop{1.5f, 1.4f};
constexpr float kGrowSeconds = 0.16f;
constexpr float kSettleSeconds = 0.1f;
// Equals growing plus settling, 0.16 + 0.1, so the fade starts when the pop is over. It ends at
// 0.26 + 0.56 = 0.82, just before the rise does at 0.83.
constexpr float kOpaqueSeconds = 0.26f;
constexpr float kFadeSeconds = 0.56f;
constexpr float kRiseSeconds = 0.83f;
constexpr engine::Vec2 kRise{0, 80};

void ApplyStyle(NUiText& text, const TextStyle& style) {
    text.SetFontSize(style.fontSize);
    text.SetTextAlign(eTEXT_ALIGN::Center);
    text.SetFontColor(style.color);
    text.SetEnableStorke(style.outline, kOutlineWidth);
}

}  // namespace

void NObject_Effect_Number::PreLoadSheets() {
    for (const char* sheet : {kPlayerDamageSheet, kEnemyDamageSheet, kPlayerCriticalSheet, kEnemyCriticalSheet}) {
        NSpriteTexture::createWithTefoFile(sheet);
    }
}

bool NObject_Effect_Number::InitObject(ObjectKind kind) {
    NObject_Effect::InitObject(kind);
    // Without this, a second InitObject with no Clear in between would leave the old pair attached
    // beside the new one.
    DropWidgets();
    CreateWidgets();
    return true;
}

void NObject_Effect_Number::Clear() {
    DropWidgets();
    NObject_Effect::Clear();
}

void NObject_Effect_Number::CreateWidgets() {
    m_NumberUI = NUiNumberPane::createNUi();
    m_NumberUI->SetTefoFile(kPlayerDamageSheet);
    m_NumberUI->SetAlignType(eNUMBER_ALIGN::Center);
    m_NumberUI->SetSpacing(kDigitSpacing);
    m_NumberUI->UpdateNumber();

    m_UiText = NUiText::createNUi();
    ApplyStyle(*m_UiText, kHpStyle);

    for (NUiPane* widget : std::initializer_list<NUiPane*>{m_NumberUI, m_UiText}) {
        widget->setContentSize({});
        widget->setVisible(false);
        addChild(widget);
    }
}

void NObject_Effect_Number::DropWidgets() {
    // Both are null before the first InitObject and after a Clear, so this may run at any time.
    if (m_NumberUI) m_NumberUI->removeFromParent();
    if (m_UiText) m_UiText->removeFromParent();
    m_NumberUI.reset();
    m_UiText.reset();
}

void NObject_Effect_Number::SetNumber(int value, bool critical, NumberKind kind) {
    if (!m_NumberUI || !m_UiText) return;
    // Only the end of its rise would end it otherwise, and it would never go back to the pool.
    if (value < 1 && kind != NumberKind::Miss) return SetbLive(false);

    const bool isHeal = kind == NumberKind::HpHeal || kind == NumberKind::SpHeal;
    m_NumberUI->setVisible(!isHeal);
    m_UiText->setVisible(isHeal);

    if (isHeal) {
        // CreateWidgets has already applied the HP style, so only an SP heal needs another one.
        if (kind == NumberKind::SpHeal) ApplyStyle(*m_UiText, kSpStyle);
        m_UiText->SetText(FormatText("+%d", value));
        FloatAway(*m_UiText);
    } else if (kind == NumberKind::Miss) {
        m_NumberUI->SetNumber("miss");
        Pop(false);
    } else {
        // The plain player sheet needs no call, since CreateWidgets has set it. That relies on an
        // InitObject before each use: an enemy or critical sheet stays on the pane until the
        // widgets are rebuilt.
        if (kind == NumberKind::EnemyDamage) {
            m_NumberUI->SetTefoFile(critical ? kEnemyCriticalSheet : kEnemyDamageSheet);
        } else if (critical) {
            m_NumberUI->SetTefoFile(kPlayerCriticalSheet);
        }
        m_NumberUI->SetNumber(value);
        Pop(critical);
    }
}

void NObject_Effect_Number::Pop(bool critical) {
    const PopScales scales = critical ? kCriticalPop : kNormalPop;
    m_NumberUI->setScale(0);
    m_NumberUI->runAction(Sequence(ScaleTo(kGrowSeconds, scales.peak), ScaleTo(kSettleSeconds, scales.rest)));
    FloatAway(*m_NumberUI);
}

void NObject_Effect_Number::FloatAway(NUiPane& widget) {
    widget.runAction(After(kOpaqueSeconds, FadeOut(kFadeSeconds)));
    widget.runAction(Sequence(MoveBy(kRiseSeconds, kRise), Call([this] { OnVrAniEnd({}); }, this)));
}
