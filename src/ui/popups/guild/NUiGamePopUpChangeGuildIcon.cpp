/*
 * Lets the player choose an emblem and sends it with the done button; a tap in the grid only moves
 * the frame, so closing sends nothing.
 */
#include "ui/popups/guild/NUiGamePopUpChangeGuildIcon.h"

#include "net/web/NHttpConnector.h"
#include "state/NGuildInfo.h"

namespace {
enum Tag { kCloseButton = 12, kCloseCaption = 14, kDoneButton = 15, kDoneCaption = 17, kTitle = 19 };
enum Text { kOk = 13, kCancel = 14, kChangeIcon = 1017 };
constexpr GuildIconGrid::stTags kIconTags{.pane = 7, .button = 8, .icon = 10, .selection = 11};
}  // namespace

void NUiGamePopUpChangeGuildIcon::CustomizeByType() {
    SetCaptions({{kTitle, kChangeIcon}, {kCloseCaption, kCancel}, {kDoneCaption, kOk}});
    BindTap(kDoneButton, &NUiGamePopUpChangeGuildIcon::OnDoneUp);
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    m_Icons.Build(*this, kIconTags, [this](int icon) { m_Icons.Select(icon); });
}

// The edit reply redraws the guild screen's emblems.
void NUiGamePopUpChangeGuildIcon::OnDoneUp() {
    const NGuildInfo& guild = *g_pNGuildInfo;
    // The request takes three settings together, so the auto-join flag and the notice go along as
    // the guild model has them.
    g_Http->SendEditGuildReq(m_Icons.GetSelected(), guild.m_bAutoJoin, guild.m_strNotice);
    Close();
}
