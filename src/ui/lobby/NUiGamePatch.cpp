/*
 * Loads the title artwork and shows how far the patch and the log-in have come. Init picks the
 * artwork and caption for the current language, hides the progress group and starts the whole
 * screen hidden. SetVisibleProgress(true) has to come before SetPatchProgress, since it looks up
 * the bar and the step text that the counts are written to. SetPacketProc needs only Init, which
 * looks up its text.
 */
#include "ui/lobby/NUiGamePatch.h"

#include <fmt/format.h>

#include "core/Containers.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/Random.h"
#include "core/SafeRate.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kArtwork = 4,
    kCaption = 6,
    kPacketText = 7,
    kProgressGroup = 14,
    kTip = 23,
    kBar = 26,
    kPercentText = 30,
    kStepText = 31,
};
enum TitleString { kGameCaption = 26, kJapaneseGameCaption = 36, kPatchDone = 107, kFirstTip = 201, kLastTip = 205 };
enum ArtworkFrame { kKoreanArtwork = 39, kOtherArtwork = 40, kJapaneseArtwork = 53 };

struct PatchStep {
    int upToPercent;
    int titleStringId;
};

// Ordered by rising percentage, because StepCaptionOf takes the first row whose limit is not below
// the percentage. A rate of 0.25 gives 25, passes the rows for 10 and 20 and takes 103; 100 is
// above every limit, so it falls through to kPatchDone.
constexpr PatchStep kPatchSteps[] = {{10, 101}, {20, 102}, {30, 103}, {50, 104}, {70, 105}, {99, 106}};

int StepCaptionOf(float rate) {
    // Bounded first: a count past the total still reads as done, and cannot overflow the percentage.
    const int percent = static_cast<int>(std::clamp(rate, 0.0f, 1.0f) * 100);
    const PatchStep* step = FindIf(kPatchSteps, [percent](const PatchStep& row) { return percent <= row.upToPercent; });
    return step ? step->titleStringId : kPatchDone;
}

int ArtworkOf(eLANGUAGE_TYPE language) {
    if (language == eLANGUAGE_TYPE::Korean) return kKoreanArtwork;
    return language == eLANGUAGE_TYPE::Japanese ? kJapaneseArtwork : kOtherArtwork;
}

}  // namespace

NUiGamePatch::NUiGamePatch() = default;
NUiGamePatch::~NUiGamePatch() = default;

bool NUiGamePatch::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_patch.ngui")) return false;

    const eLANGUAGE_TYPE language = g_pNGameConfig->GetLanguage();
    Hide(Find(kProgressGroup));
    SetFrame(Find(kArtwork), ArtworkOf(language));
    SetTextInLanguage(FindText(kCaption),
                      TitleText(language == eLANGUAGE_TYPE::Japanese ? kJapaneseGameCaption : kGameCaption));
    m_UiTextPacket = FindText(kPacketText);
    SetUiVisible(false, parent);
    return true;
}

void NUiGamePatch::SetVisibleProgress(bool show) {
    Show(Find(kProgressGroup), show);
    // Hiding returns here and keeps the widget handles, so a count that arrives later still goes
    // to the hidden group.
    if (!show) return;

    m_UiTextInfo = FindText(kStepText);
    m_UiBarPatch = Find<NUiProgressBar>(kBar);
    if (m_UiBarPatch) {
        m_UiBarPatch->SetRate(0);
        NUiText* percent = FindText(kPercentText);
        m_UiBarPatch->SetUiTextRate(percent);
        SetFontName(percent, NHelper::GetFontName());
    }
    SetTextInLanguage(FindText(kTip), TitleText(RandomBetween(kFirstTip, kLastTip)));
}

void NUiGamePatch::SetPatchProgress(int done, int total) {
    const float rate = SafeRate(done, total);
    SetRate(m_UiBarPatch, rate);
    SetTextInLanguage(m_UiTextInfo, fmt::format("{} ({}/{})", TitleText(StepCaptionOf(rate)), done, total));
}

void NUiGamePatch::SetPacketProc(const std::string& stepName, int step, int steps) {
    SetTextInLanguage(m_UiTextPacket, fmt::format("{}({}/{})", stepName, step, steps));
}
