#include "ui/lists/friends/FriendRows.h"

#include "core/Format.h"
#include "data/GameText.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace friends {

void AskAbout(ePOPUP_TYPE type, int textId, const std::string& nickName, int uid) {
    // The nickname is an argument of the chart's text, never a format of its own.
    if (NUiGamePopUpBase* popUp = g_pNPopUpMgr->AddPopUp(type, nullptr, GameText(textId, nickName))) {
        popUp->SetCustomData(uid);
    }
}

void ShowPlayer(NUiPane* portrait, NUiText* level, NUiText* nickName, NUiPane* flag, int avatarId, int playerLevel,
                const std::string& nick, int nation) {
    NUiHelper::SetCharImg(portrait, avatarId);
    SetText(level, FormatText("Lv.%d", playerLevel));
    SetText(nickName, nick);
    SetFrame(flag, nation);
}

}  // namespace friends
