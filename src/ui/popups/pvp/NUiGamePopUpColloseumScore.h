// The log of the player's colosseum battles.
#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiScrollColloseumLog;

class NUiGamePopUpColloseumScore : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ColloseumScore;

    struct stColloseumScoreInfo {
        int nRoom = 0;
        int nCount = 0;
        std::string strTime;
    };

    // A reply adds its entries and then shows them; the entries of an earlier reply make way for the next.
    void AddInfo(int room, int count, int month, int day, int hour, int minute);
    void UpdateInfo();

    // Null outside the log.
    const stColloseumScoreInfo* GetInfoIdx(int index) const;
    int GetInfoCount() const { return static_cast<int>(m_vecInfo.size()); }

private:
    void CustomizeByType() override;

    engine::Retained<NUiScrollColloseumLog> m_Scroll;
    std::vector<stColloseumScoreInfo> m_vecInfo;
    // Since the last `UpdateInfo`, so that the next entry starts a new log.
    bool m_bShown = false;
};
