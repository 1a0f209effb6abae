// The sprite sheet that most screens draw from, and those of its frames that more than one of them shows.
#pragma once

inline constexpr char kLobbySheet[] = "ui_lobby_new.nspr";

enum LobbyFrame {
    kSmallSlotFrame = 43,
    kSlotFrame = 44,
    kGoldFrame = 54,
    kStaminaFrame = 72,
    kCashFrame = 74,
    kBarUnfinishedFrame = 129,
    kBarFullFrame = 130,
    kHeartFrame = 131,
    kLockFrame = 146,
    kPvPPointsFrame = 140,
    kGolemStoneFrame = 172,
    kHonorFrame = 209,
    kSoulStoneFrame = 267,
    kPresentFrame = 273,
    kCubeFrame = 311,
};
