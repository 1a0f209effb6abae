// An empty field without zones or interface, and two plain fighters whose numbers are easy to reckon with.
#pragma once

#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/MapRecord.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NItemMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "core/Random.h"
#include "core/ToInt.h"
#include "state/NMyInfo.h"
#include "tests/support/GameTest.h"

namespace test {

class FightTest : public GameTest {
protected:
    static constexpr float kFrame = 1.0f / 30;
    static constexpr float kGround = 230;
    static constexpr float kFieldWidth = 4000;
    static constexpr int kOwnUid = 7;

    static constexpr int kKnight = 901;
    static constexpr int kDummy = 902;
    // 150 % of the attack, with a knock-back of 200.
    static constexpr int kBlow = 95;
    static constexpr int kSureBlow = 96;

    // Of the sample chart.
    enum Buff {
        kBlockSwords = 2,
        kAttackUp = 10,
        kSteady = 11,
        kImmune = 12,
        kStun = 13,
        kPoison = 14,
        kSlow = 15,
        kDoubleDamage = 16,
        kSilence = 18,
        kStunImmunity = 20,
        kFlatAttack = 102,
    };

    void SetUp() override {
        OpenBareScene();
        g_pNStage->SetSceneType(eSCENE_TYPE::Battle);
        g_pNStage->SetGameMode(eGAME_MODE::SingleMode);
        g_pNMyInfo->m_nUID = kOwnUid;

        stMapRecord layer;
        layer.eType = eMAP_OBJ_TYPE::GameLayer;
        g_pNMapMgr->AddMapObj(nullptr, layer);
        g_pNMapMgr->setContentSize({kFieldWidth, kDesignSize.height});
        engine::Director::instance().getRunningScene()->addChild(g_pNMapMgr);

        g_pNTblHero->AddTable(PlainFighter(kKnight));
        g_pNTblHero->AddTable(PlainFighter(kDummy));
        TblSkill blow;
        blow.damagePercent = 150;
        blow.knockBackX = 200;
        blow.skillId = kSureBlow;
        g_pNTblSkill->AddTable(blow);
        blow.dodgeable = true;
        blow.skillId = kBlow;
        g_pNTblSkill->AddTable(blow);
    }

    void TearDown() override {
        SetRandomSource({});
        g_pNStage->Clear();
    }

    void BeforeFrame() override {
        g_pNCharMgr->Update(kFrame);
        g_pNEffectMgr->Update(kFrame);
    }

    // The first hero's looks, attacks and skills on a body without dodge, criticals, regeneration or equipment.
    static TblHero PlainFighter(int heroId) {
        TblHero row = *g_pNTblHero->GetRecord(1);
        row.heroId = heroId;
        row.baseHp = 10000;
        row.baseSp = 100;
        row.baseAttack = 1000;
        row.baseDodge = row.baseCritical = row.baseHpRegen = row.baseSpRegen = 0;
        row.weaponId = row.armorId = 0;
        row.moveSpeed = 300;
        return row;
    }

    static NObject_Character* Enter(NObject_Character* character) {
        g_pNMapMgr->AddGameObject(character);
        character->CheckScreenInSide();
        return character;
    }
    static NObject_Character* Leader(float x = 500, int heroId = kKnight) {
        return Enter(g_pNCharMgr->CreateMainPlayer(heroId, {x, kGround}, kGround, kOwnUid));
    }
    static NObject_Character* Ally(float x, int heroId = kDummy, int uid = kOwnUid) {
        return Enter(g_pNCharMgr->CreatePlayer(heroId, {x, kGround}, kGround, uid));
    }
    // It stands still until its AI is switched on.
    static NObject_Character* Foe(float x = 600, int heroId = kDummy, int uid = 0) {
        NObject_Character* foe = Enter(g_pNCharMgr->CreateMonster(heroId, {x, kGround}, kGround, uid));
        foe->SetAiMode(false);
        return foe;
    }

    // Adds to one of the character's stats by a buff of its own.
    void Boost(NObject_Character* character, StatType stat, int value) {
        g_pNTblBuff->AddTable(
            {.buffId = ++m_nLastBuffID, .buffKind = BuffKind::Stat, .statSlot = stat, .value = value});
        character->GetBuffs().InitAddBuff(m_nLastBuffID);
    }

    // From now on every roll of a thousand gives `perMille`, one of a hundred its last two digits, and no hit strays.
    static void FixDice(int perMille) {
        int draw = perMille;
        while (draw % 21 != 10) draw += 1000;
        SetRandomSource([draw] { return draw; });
    }

private:
    int m_nLastBuffID = 5000;
};

}  // namespace test
