// The small groups of widgets that many screens repeat. NUiHelper fills them.
//
// `Bind` finds a group by its tags; a widget whose tag is left out stays null and is skipped:
//
//     m_Reward.Bind(widgets, {.pane = 44, .background = 45, .portrait = 47, .icon = 48, .grade = 50, .count = 51});
#pragma once

#include "ui/toolkit/WidgetScope.h"
#include "ui/toolkit/stMenuUi.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"

// The stars of a hero or an item.
struct stGradeUi {
    engine::Retained<NUiPane> m_UiPaneImg;
};

struct stCharSlotUi {
    struct Tags {
        int pane = engine::kNoTag;
        int button = engine::kNoTag;
        int background = engine::kNoTag;
        int portrait = engine::kNoTag;
        int grade = engine::kNoTag;
        int level = engine::kNoTag;
    };

    void Bind(const WidgetScope& scope, const Tags& tags);

    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiButton> m_UiBtn;
    engine::Retained<NUiPane> m_UiPaneCharImg;
    engine::Retained<NUiPane> m_UiPaneCharImgBg;
    engine::Retained<NUiText> m_UiTextLevel;
    stGradeUi m_Grade;
};

struct stUiEquipSlot {
    struct Tags {
        int button = engine::kNoTag;
        int caption = engine::kNoTag;
        int icon = engine::kNoTag;
        int selection = engine::kNoTag;
        int grade = engine::kNoTag;
        int enhanceBackground = engine::kNoTag;
        int enhanceLevel = engine::kNoTag;
        int count = engine::kNoTag;
    };

    void Bind(const WidgetScope& scope, const Tags& tags);

    engine::Retained<NUiButton> m_UiBtn;
    // The caption behind the icon, which names what belongs in the slot.
    engine::Retained<NUiText> m_UiTextBg;
    engine::Retained<NUiPane> m_UiPaneImg;
    engine::Retained<NUiPane> m_UiPaneEnBg;
    engine::Retained<NUiText> m_UiTextEnLevel;
    engine::Retained<NUiText> m_UiTextCount;
    engine::Retained<NUiPane> m_UiPaneSelect;
    stGradeUi m_Grade;
};

struct stUiRewardSlot {
    struct Tags {
        int pane = engine::kNoTag;
        int background = engine::kNoTag;
        int portrait = engine::kNoTag;
        int icon = engine::kNoTag;
        int grade = engine::kNoTag;
        int count = engine::kNoTag;
    };

    void Bind(const WidgetScope& scope, const Tags& tags);
    // Most layouts number the widgets of a reward slot in the same way, from its pane on.
    void Bind(const WidgetScope& scope, int paneTag);

    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiPane> m_UiPaneItemImg;
    engine::Retained<NUiPane> m_UiPaneCharImg;
    engine::Retained<NUiPane> m_UiPaneBg;
    engine::Retained<NUiText> m_UiTextCount;
    stGradeUi m_Grade;
};

// One hero of a defence team.
struct stUiDefCharSlot {
    engine::Retained<NUiText> m_UiTextName;
    engine::Retained<NUiProgressBar> m_UiBarPiece;
    engine::Retained<NUiText> m_UiTextPiece;
    engine::Retained<NUiText> m_UiTextHeroNum;
    engine::Retained<NUiPane> m_UiPaneSet;
    engine::Retained<NUiPane> m_UiPaneSetFirst;
    engine::Retained<NUiPane> m_UiPaneSetSecond;
    engine::Retained<NUiText> m_UiTextStatus;
    stCharSlotUi m_CharSlot;
};

// A panel that slides in and out, and the place where it rests.
struct stMoveUi {
    void Set(NUiPane* pane);

    engine::Retained<NUiPane> m_UiPane;
    engine::Vec2 m_BasePos;
};

// A tip bubble.
struct stUiTip {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiText;
    engine::Retained<NUiPane> m_UiPaneFrame;
};
