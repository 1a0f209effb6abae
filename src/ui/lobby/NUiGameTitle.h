// The title's panes: language, server, terms, log-in and nickname.
#pragma once

#include "engine/scene/Node.h"

class NUiGameTitle : public engine::Node {
public:
    enum class eUI_TITLE_OPEN_STATE { NickName, Login, Language, Server, Terms };

    void SetOpenPane(eUI_TITLE_OPEN_STATE pane);
    void SetNickResultText(int stringId);
};
