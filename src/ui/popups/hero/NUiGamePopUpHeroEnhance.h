// Raises the selected hero's enhance level by one, for gold or for gems, and a number of enhance materials of the
// hero's class. It shows what the next level adds, plays the effect when the server has answered, and hands over to
// the upgrade card, under which it stays open for the next attempt.
#pragma once

#include "core/BusyHold.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/animation/UiAnimation.h"
#include "ui/toolkit/heroes/HeroModel.h"

struct stCharInfo;
struct TblHeroEnLevel;

class NUiGamePopUpHeroEnhance : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::HeroEnhance;

    // Fills the popup for the selected hero, figure and all.
    void SetInfo();
    // After a change of level: all but the figure.
    void UpdateInfo();

    // The server's answer has come; `success` tells whether the level rose.
    void PlayOverAni(bool success);
    // Whether a failed attempt found no level to take away.
    void SetLevelKept(bool kept) { m_bLevelKept = kept; }

    bool GetSuccess() const { return m_bSuccess; }
    bool GetPaidWithCash() const { return m_bCash; }
    bool GetLevelKept() const { return m_bLevelKept; }

    void Clear() override;

private:
    void CustomizeByType() override;

    void OnGoldEnUp() { Confirm(false); }
    void OnCashEnUp() { Confirm(true); }
    void Confirm(bool withCash);
    void OnAniEnd();
    void ShowStats(const stCharInfo& hero, const TblHeroEnLevel& next) const;

    bool m_bSuccess = false;
    bool m_bCash = false;
    bool m_bLevelKept = false;
    HeroModel m_Model;
    UiAnimation m_AniEnhance;
    BusyHold m_Busy;
};
