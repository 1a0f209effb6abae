/*
 * Keeps the level text hidden while the banner animation plays, then fills it in and fades it up
 * once that animation fires its trigger. Each showing also checks the event mission for a VIP
 * level-up and asks the server for the world hero piece list; hiding the popup does neither.
 */
#include "ui/popups/shop/NUiGamePopUpVipLevelUp.h"

#include "data/GameText.h"
#include "engine/actions/Actions.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/records/MissionRecords.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kCloseButton = 11,
    kCloseCaption = 13,
    kVipButton = 14,
    kVipCaption = 16,
    kBanner = 18,
    kLevel = 19,
    kMessage = 20,
};

enum Text { kOk = 13, kVip = 318, kToVip = 1867, kReached = 1868 };

constexpr int kBannerMotion = 2;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void NUiGamePopUpVipLevelUp::CustomizeByType() {
    SetCaptions({{kMessage, kReached}, {kVipCaption, kToVip}, {kCloseCaption, kOk}});
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    BindTap(kVipButton, &NUiGamePopUpVipLevelUp::OnGoVip);
    Hide(Find(kLevel));
    m_AniTitle.Play(Find(kBanner), "UI_result.nani", kBannerMotion,
                    {.onTrigger = {this, &NUiGamePopUpVipLevelUp::OnTitleTrigger}});
}

void NUiGamePopUpVipLevelUp::SetUiVisible(bool show, engine::Node* parent) {
    NUiGamePopUpBase::SetUiVisible(show, parent);
    if (!show) return;
    g_pNMyInfo->CheckEventMission(MissionTrigger::VipLevelUp);
    g_Http->SendGetWorldHeroPieceListReq();
}

void NUiGamePopUpVipLevelUp::OnTitleTrigger() {
    NUiText* level = FindText(kLevel);
    SetText(level, FormatText("%s %d", GameText(kVip), g_pNMyInfo->m_nVipLevel));
    if (!level) return;
    Show(level);
    // Zero opacity comes before the fade, which would otherwise have nothing to raise and show the
    // full text at once.
    level->setOpacity(0);
    level->runAction(engine::act::FadeIn(kFadeSeconds));
}

void NUiGamePopUpVipLevelUp::OnGoVip() {
    // The popup closes itself first, so it does not stay over the VIP screen that the lobby
    // switches to.
    Close();
    screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::VipLevel);
}
