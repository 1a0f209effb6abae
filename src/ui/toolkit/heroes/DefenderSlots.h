// The four slots of a defence team, with the markers of its set buffs.
#pragma once

#include <array>

#include "state/records/HeroRecords.h"
#include "ui/toolkit/SlotWidgets.h"

class DefenderSlots {
public:
    // Null for an empty slot.
    using Team = std::array<const stCharInfo*, kPartySize>;

    // Where a slot's widgets lie from its name; the defence team popup's by default.
    struct Tags {
        int button = -6;
        int background = -3;
        int portrait = -2;
        int level = 1;
        int heroNumber = 2;
        int grade = 5;
        int pieceCaption = 7;
        int pieceBar = 9;
        int pieceCount = 10;
        int power = 12;
        int setMarkers = 13;
        int firstSetMarker = 14;
        int secondSetMarker = 15;
        // Whether an empty slot hides its portrait's frame as well, leaving only the slot's number.
        bool emptyHidesBackground = false;
        // The marker frame of the sets past the fifth.
        int laterSetFrame = kNoFrame;
    };

    // `firstNameTag` is that of the first slot's name, from which all the other tags follow.
    void Bind(const WidgetScope& scope, int firstNameTag);
    void Bind(const WidgetScope& scope, int firstNameTag, const Tags& tags);
    template <class Handler>
    void BindTaps(const WidgetScope& scope, const Handler& handler) const {
        for (const stUiDefCharSlot& slot : m_Slots) scope.BindTap(slot.m_CharSlot.m_UiBtn, handler);
    }

    // Stops at a hero that the chart lacks.
    void ShowTeam(const Team& team);

private:
    void SetPartyBuff() const;

    std::array<stUiDefCharSlot, kPartySize> m_Slots;
    std::array<stCharMiniInfo, kPartySize> m_ShownHeroes;
    bool m_bEmptyHidesBackground = false;
    int m_nLaterSetFrame = kNoFrame;
};
