// The interface laid over every battle.
#pragma once

#include "engine/scene/Node.h"
#include "state/records/ChatRecords.h"

class NUiGameBattle : public engine::Node {
public:
    void SetLobbyChatMsg(const std::string& label, const std::string& name, const std::string& message,
                         eLANGUAGE_TYPE language, ChatType type, bool fromTop);
    void InitStatus();
    void InitSkillIcon();
    // The players in the colosseum.
    void SetUserCount(int count);
};
