// The screen of the caves and their expeditions.
#pragma once

#include <array>

#include "state/records/ItemRecords.h"
#include "ui/toolkit/NUiGame.h"

class NUiGameCave : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void UpdateCaveOnlyTime();
    // The cave for which a party is being chosen.
    int GetSelectCaveID() const;
    // The lowest grade that the selected cave admits; 7 admits every grade.
    int GetSelectCaveNeedGrade() const;

    // What an expedition brought; the places left over are empty.
    using Finds = std::array<stItemInfo, 4>;

    void UpdateCaveInfo(bool keepScroll);
    void PlayCaveOpenAni(int caveId);
    void SetVisibleCaveInfo(bool show, int caveId);
    void SetVisibleCaveReward(bool show, int caveId, const Finds* items);
    // The button of a cave, for the tutorial.
    NUiPane* GetCaveBtn(int caveId) const;
};
