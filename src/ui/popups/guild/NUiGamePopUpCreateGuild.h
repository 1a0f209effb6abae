// Founds a guild: its name, typed in, its emblem and whether applicants join without the master's consent.
#pragma once

#include "engine/input/EditBox.h"
#include "ui/popups/guild/GuildIconGrid.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpCreateGuild : public NUiGamePopUpBase, public engine::EditBoxDelegate {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::CreateGuild;
    static constexpr int kFoundingPrice = 50'000;

    // The creation reply closes it.
    void CloseUI();

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

protected:
    void CustomizeByType() override;

private:
    void OnSelectIconUp(int icon);
    void OnSetGuildNameUp();
    void OnConfirmGuildName();
    void OnAutoUp();
    void OnCreateGuildUp();
    // The message that the name earns, or 0 when it may be used.
    int CheckName(const std::string& name) const;

    GuildIconGrid m_Icons;
    bool m_bAutoJoin = true;
    engine::Retained<engine::EditBox> m_UiEditBox;
    engine::Retained<NUiText> m_TextGuildName;
    // The name as typed, until the return key refuses it; the name text may show the prompt instead.
    std::string m_strGuildName;
};
