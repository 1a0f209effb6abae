/*
 * Hero growth calls, with a handler for each send. No upgrade is requested, and no reply changes a
 * hero.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetHeroListReq() {}
// Three ints in a row, as in SendAttrLevelUpReq, so neither swapped arguments nor the wrong call
// of the two is caught by the compiler.
void NHttpConnector::SendSkillUpReq(int, int, int) {}
void NHttpConnector::SendAttrLevelUpReq(int, int, int) {}
void NHttpConnector::SendUpgradeHeroReq(int) {}
void NHttpConnector::SendHeroEnhanceReq(bool) {}
void NHttpConnector::SendUseExpPotionReq(int, const std::vector<stUseExpInfo>&) {}
void NHttpConnector::SendGetWorldHeroPieceListReq() {}

void NHttpConnector::RecvGetHeroListAck(const JsonView&) {}
void NHttpConnector::RecvSkillUpAck(const JsonView&) {}
void NHttpConnector::RecvAttrLevelUpAck(const JsonView&) {}
void NHttpConnector::RecvUpgradeHeroAck(const JsonView&) {}
void NHttpConnector::RecvHeroEnhanceAck(const JsonView&) {}
void NHttpConnector::RecvUseExpPotionAck(const JsonView&) {}
void NHttpConnector::RecvGetWorldHeroPieceListAck(const JsonView&) {}
