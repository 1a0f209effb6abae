/*
 * Turns a game mode into the request that starts its battle, taking the target from the selections
 * in NMyInfo and the stage. SendBattleStart handles the modes with a selected place, and its false
 * means that no request went out. SendStartAgainstSelectedOpponent handles the two modes in which
 * an opponent is picked from a list.
 */
#include "ui/popups/battle/BattleStart.h"

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"

bool SendBattleStart(eGAME_MODE mode) {
    NMyInfo& me = *g_pNMyInfo;
    switch (mode) {
        case eGAME_MODE::World:
            // The party is backed up and the settings are saved before the request goes out.
            me.UpdatePartyBackUp();
            g_pNGameConfig->SaveConfig();
            g_Http->SendGameStartReq(g_pNStage->GetMapID());
            return true;
        case eGAME_MODE::Colloseum:
            // Replaces whatever map id the stage still holds from an earlier battle.
            g_pNStage->SetMapID(0);
            g_Http->SendBattleStartReq();
            return true;
        case eGAME_MODE::HellGate: g_Http->SendHellStartReq(me.GetSelectHellGateID(me.m_nHellGateLevel)); return true;
        case eGAME_MODE::HellGateHell:
            g_Http->SendHellGateHellStartReq(me.GetSelectHellGateID(me.m_nHellGateLevel));
            return true;
        case eGAME_MODE::Invade:
            g_pNGameConfig->SaveConfig();
            g_Http->SendInvadeStartReq();
            return true;
        case eGAME_MODE::GuildBattle: g_Http->SendGuildBattleStartReq(); return true;
        case eGAME_MODE::SingleMode:
            me.UpdatePartyBackUp();
            // Chapter and stage travel as one key.
            g_Http->SendSingleModeStartReq(SingleStageKey(me.m_nSingleModeChapter, me.m_nSingleModeStage));
            return true;
        case eGAME_MODE::WeekBattle: g_Http->SendWeekBattleStartReq(me.m_nWeekBattleNID); return true;
        default: return false;
    }
}

void SendStartAgainstSelectedOpponent(eGAME_MODE mode) {
    NMyInfo& me = *g_pNMyInfo;
    if (mode == eGAME_MODE::Arena) {
        // An index without an opponent gives null, and then nothing is sent.
        if (const auto* enemy = me.GetPvPEnmeyInfoIdx(me.m_nSelectPvPEnemy)) g_Http->SendPvPStartReq(enemy->nUID);
    } else if (mode == eGAME_MODE::DayPvP) {
        if (const auto* enemy = me.GetDayPvPEnmeyInfoIdx(me.m_nSelectDayPvPEnemy))
            g_Http->SendDayPvPStartReq(enemy->nUID);
    }
}
