// Reveals one reward: an amount of a currency, an item, a hero, or the hero pieces that a ticket drew.
#pragma once

#include "core/enums/eREWARD_TYPE.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiGamePopUpClassPieceOpen : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ClassPieceOpen;

    // Before `SetItem`, for a plain item that the chat is to announce as drawn by that kind of ticket.
    void SetAnnouncementKind(eREWARD_TYPE ticket) { m_eAnnouncementKind = ticket; }
    // With a ticket's type, `id` is the hero or the item that it drew.
    void SetItem(int id, eREWARD_TYPE type, int count);

private:
    void CustomizeByType() override;
    void OnDoneUp() { Close(); }

    // The pieces of a hero ticket.
    void OnAniTrigger();
    void OnLastActionEnd();

    // Everything else.
    void OnAniItemTrigger(int event);
    void OnLastActionItemEnd();
    void ShowPicture();
    void AnnounceItem() const;

    void ShowTip(eREWARD_TYPE type);
    // The id is that of an item, and not of a hero or a currency.
    bool IsItem() const;

    engine::Retained<NUiPane> m_PaneAni;
    UiAnimation m_Ani;
    int m_nID = -1;
    int m_nCount = 0;
    eREWARD_TYPE m_eType = eREWARD_TYPE::Gold;
    // Shown with its stars.
    bool m_bEquipment = false;
    eREWARD_TYPE m_eAnnouncementKind = eREWARD_TYPE::None;
};
