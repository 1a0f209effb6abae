// The world map of cities.
#pragma once

#include "ui/toolkit/NUiGame.h"

struct stCharInfo;

struct stCityInfo;

class NUiGameWorldMap : public NUiGame {
public:
    // The sub type from the first show on.
    static constexpr int kPlainSubUiType = 0;
    bool Init(engine::Node* parent) override;
    void UpdateShieldTime();
    void UpdateBottomInfo();
    void UpdateCityItem(const std::vector<stCityInfo>* cities);
    void OffInvadeSearch();

    bool GetCityInfoVisible() const;
    void UpdateSpecailCityTime();
    static constexpr int kAllCities = -1;
    static constexpr int kNoCity = -1;

    void UpdateCityItem(int mapId);
    // Also takes kAllCities.
    void UpdateCityEventIcon(int mapId);
    void UpdateCityIcon(int mapId, bool levelUp);
    void UpdateMyCityCount();
    void UpdateTaxAllBtn();
    void SetEventInfo();
    void PlayTaxGet(int mapId, int amount);

    // The city panel.
    void SetCityInfoVisible(bool show, int cityIndex);
    void UpdateMyCityInfo(int mapId);
    void UpdateEnemyCityInfoByServer(const stCharInfo* hero, int level);
    void UpdateWorldMapPieceCountMapID(int mapId, int count);
    void UpdateSweepCount();

    // The transition to an invasion's target, or with `back` to the player's own map.
    void PlayInvadeSearch(bool back);
};
