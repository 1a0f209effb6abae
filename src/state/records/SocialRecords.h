// Mail and friends.
#pragma once

#include <string>

#include "core/Countdown.h"
#include "core/enums/eREWARD_TYPE.h"

// `Both` is no mailbox: it makes an operation cover the two.
enum class MailKind { Present, Stamina, Both };

struct stMailInfo {
    int nIndex = 0;  // the server's id of the mail
    CountdownSeconds fEndSec = 0;
    eREWARD_TYPE eItemType{};
    int nItemCount = 0;
    int nFromUID = -1;
    MailKind eKind = MailKind::Present;
    bool bExpiring = false;  // only then does fEndSec count
    std::string strMsg;
    std::string strFromName;
    int nItemID = 0;
    int nMsgID = 0;  // string id of the message; 0 when strMsg is the message
    int nGrade = 0;
    int nPackageID = 0;  // presents only: a package that pays by mail is their sender
    int nDay = 0;        // presents only
};

enum class FriendSort { Level, LastLogin };

// A game friend, or a friend on the social network.
struct stFriendInfo {
    int nUID = 0;  // 0 for a social friend whom the server has not matched yet
    int nLevel = 0;
    int nSend = 0;      // above 0 while stamina can be sent today
    int nCID = 0;       // the avatar
    int nLoginMin = 0;  // minutes since the last log-in
    int nNation = 0;
    std::string strPicture;
    std::string strSocialID;
    std::string strNick;
};

// A recommended player, or one who asks to be a friend.
struct stRecommendFriendInfo {
    int nUID = 0;
    int nLevel = 0;
    int nCID = 0;  // the avatar
    int nNation = 0;
    std::string strNick;
};
