/*
 * Picks one load tip for the current game mode at set-up, then rewrites a single text at each
 * progress report.
 */
#include "ui/popups/system/NUiGamePopUpIndigator.h"

#include <fmt/format.h>

#include "battle/stage/NStage.h"
#include "ui/lobby/LoadTips.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {
enum Tag { kTitle = 3, kTipText = 5, kProgressText = 6 };
enum Text { kReturning = 739 };
}  // namespace

void NUiGamePopUpIndigator::CustomizeByType() {
    SetCaptions({{kTitle, kReturning}});
    m_UiTextPacket = FindText(kProgressText);
    SetText(FindText(kTipText), PickLoadTip(g_pNStage->GetGameMode()));
}

void NUiGamePopUpIndigator::SetPacketProc(const std::string& stepName, int done, int total) {
    // A step named "Load" at 2 of 5 reads "Load(2/5)".
    SetText(m_UiTextPacket, fmt::format("{}({}/{})", stepName, done, total));
}
