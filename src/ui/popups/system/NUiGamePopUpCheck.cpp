/*
 * Shows a web page over one area of the popup, with a button for the build's social page and
 * another that exits the game. SetUrl does nothing for an empty address or a layout without the
 * page area.
 */
#include "ui/popups/system/NUiGamePopUpCheck.h"

#include "battle/stage/NStage.h"
#include "core/BuildSettings.h"
#include "platform/NWebView.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {
enum Tag { kHeading = 8, kPageArea = 9, kWebSiteButton = 10, kWebSiteCaption = 12, kCloseButton = 13 };
enum TitleString { kUnderMaintenance = 27, kVisitWebSite = 28 };
}  // namespace

void NUiGamePopUpCheck::CustomizeByType() {
    SetText(FindText(kHeading), TitleText(kUnderMaintenance));
    SetText(FindText(kWebSiteCaption), TitleText(kVisitWebSite));
    BindTap(kCloseButton, &NUiGamePopUpCheck::OnCloseUp);
    BindTap(kWebSiteButton, &NUiGamePopUpCheck::OnGoWebSiteUp);
}

void NUiGamePopUpCheck::SetUrl(const std::string& address) {
    const NUiPane* area = Find(kPageArea);
    if (address.empty() || !area) return;
    const engine::Rect box = area->getWorldBoundingBox();
    g_pNWebView->ShowWebView(address, box.minX(), box.maxY(), box.size.width, box.size.height, false);
    // The back key must not close the page, which would leave the notice with an empty area.
    g_pNWebView->SetBackKeyCloses(false);
}

void NUiGamePopUpCheck::OnGoWebSiteUp() {
    g_pNWebView->OpenURL(GetBuildSettings().socialPage);
}

void NUiGamePopUpCheck::OnCloseUp() {
    // Leaves the game itself; the popup is not merely closed.
    g_pNStage->OnGameExit();
}
