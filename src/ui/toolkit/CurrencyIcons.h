// The rewards that are an amount of something, with a picture in the lobby's sheet.
#pragma once

#include "core/enums/eREWARD_TYPE.h"
#include "ui/toolkit/LobbySheet.h"

// One reward type's picture: its normal and its small frame, both in the lobby sheet, and the
// scale that goes with it.
struct stCurrencyIcon {
    eREWARD_TYPE type;
    int frame;
    int smallFrame;
    float scale;
};

// A type with no separate small picture repeats its normal frame, as PvPPoints does. No type has
// two rows, so a search by type has one answer at most.
inline constexpr stCurrencyIcon kCurrencyIcons[] = {
    {eREWARD_TYPE::Gold, kGoldFrame, 158, 1.0f},
    {eREWARD_TYPE::Cash, kCashFrame, 157, 1.0f},
    {eREWARD_TYPE::Stamina, kStaminaFrame, 159, 1.0f},
    {eREWARD_TYPE::PvPPoints, kPvPPointsFrame, kPvPPointsFrame, 1.55f},
    {eREWARD_TYPE::Honor, kHonorFrame, kHonorFrame, 1.55f},
    {eREWARD_TYPE::Popularity, kHeartFrame, 171, 1.0f},
    {eREWARD_TYPE::CityShield, 132, 132, 1.65f},
    {eREWARD_TYPE::GolemStones, kGolemStoneFrame, kGolemStoneFrame, 1.65f},
    {eREWARD_TYPE::SoulStones, kSoulStoneFrame, kSoulStoneFrame, 1.65f},
    {eREWARD_TYPE::Cubes, kCubeFrame, kCubeFrame, 1.65f},
    {eREWARD_TYPE::VipLevelUp, 317, 317, 1.0f},
};
