// The short list of sort orders that drops from a sort button.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpSort : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Sort;

    enum class Kind { None = -1, Heroes = 0, Items = 1, Preparation = 2 };

    // Lays out the keys of that kind and marks the one in use.
    void SetOpenType(Kind kind);
    // Places the list beside the button that opened it.
    void UpdateInfo(const NUiPane* anchor);

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    Kind GetOpenType() const { return m_eKind; }

private:
    void CustomizeByType() override;

    void OnSortUp(int key);
    void OnDoneUp();
    // The preparation popup sorts the guild's mercenaries while the guild battle screen shows.
    static bool IsGuildBattleShown();

    Kind m_eKind = Kind::None;
};
