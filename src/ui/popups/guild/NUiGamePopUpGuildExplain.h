// A short list of help pages, each a title and a text: the guild rules from the guild and guild-battle screens, and
// the single-mode rules. The opener calls `SetInfo` with the kind of help and the number of pages.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/TemplateRows.h"

class NUiGamePopUpGuildExplain : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::GuildExplain;

    // The kinds of help that have texts.
    static constexpr int kGuildHelp = 14;
    static constexpr int kGuildBattleHelp = 15;
    static constexpr int kSingleModeHelp = 16;

    // A kind without texts keeps the pages as the layout has them.
    void SetInfo(int kind, int pages);

protected:
    void CustomizeByType() override;

private:
    TemplateRows m_Pages;
};
