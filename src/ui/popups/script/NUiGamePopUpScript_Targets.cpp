// Where each tutorial step points: the screen, popup or battle interface that must be there, and its widget.
#include <algorithm>
#include <limits>
#include <span>

#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/NLobby.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/generic/NUiGamePopUp.h"
#include "ui/popups/script/NScript.h"
#include "ui/popups/script/NUiGamePopUpScript.h"
#include "ui/screens/cave/NUiGameCave.h"
#include "ui/screens/gacha/NUiGameGotcha.h"
#include "ui/screens/hellgate/NUiGameHellGate.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/screens/single/NUiGameSingleMode.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/widgets/NUiButton.h"

namespace {

// What must be there before a step's target can be looked up.
enum class Needs {
    LobbyScreen,   // the lobby scene; without its screen the step cannot be shown
    AnyScene,      // the screen, in whatever scene
    Battle,        // the battle scene and its interface
    OpenPopUp,     // until the popup opens the step waits
    RequiredPopUp  // without the popup the step cannot be shown
};

// Names the object that a row's lookup receives. ScreenOf resolves the seven screens, while Battle
// and PopUp are resolved in GetUiScriptBtn itself. The value has to agree with the class that the
// row's lookup casts to, since nothing checks the pair at run time.
enum class Holder { Hub, WorldMap, Inven, Gacha, HellGate, Cave, SingleMode, Battle, PopUp };

// A tag has meaning only inside its holder, so the same number may appear twice: 129 is
// kBattleJumpBtn in the battle interface and kResultLobbyBtn in the result popup. Pair each one
// with the right holder in kTargets.
enum Tag {
    kHubNationTour = 243,
    kHubGuildBtn = 193,
    kHubQuestBtn = 217,
    kGachaDrawBtn = 37,
    kBattleJumpBtn = 129,
    kBattleSkillBtn = 155,
    kBattleLeftBtn = 246,
    kBattleRightBtn = 247,
    kBattleAttackBtn = 249,
    kBattleDashBtn = 250,
    kBattleAutoBtn = 298,
    kResultLobbyBtn = 129,
    kResultWorldBtn = 125,
    kEnhanceConfirmBtn = 14,
    kDefenderSaveBtn = 105,
    kDefenderCloseBtn = 103,
    kDefenderSlotBtn = 108,
    kUpgradeResultClose = 8,
    kInvenEquippedEnhanceBtn = 190,
};

enum InvenSub { kSkillSub = 1, kItemSub = 2 };
constexpr int kStatusUpgrade = 1;
constexpr int kStatusEnhance = 2;
constexpr int kEquipMenu = 5;
// The battle's skill slots follow its two move buttons.
constexpr int kSkillSlotOffset = 2;

using Lookup = NUiPane* (*)(NUiGame& holder, int arg);

// One row of kTargets, filled by position, so reordering the fields would change what the rows
// mean. The holder field decides something only for LobbyScreen and AnyScene, and popUp only for
// OpenPopUp and RequiredPopUp.
struct Target {
    // The step number from the script and the key that FindTarget searches by. It must stay
    // unique, because the search stops at the first match.
    int kind;
    Needs needs;
    Holder holder;
    ePOPUP_TYPE popUp = ePOPUP_TYPE::None;
    // Called without a null test, so every row has to supply one. A plain pointer is enough
    // because the lambdas capture nothing; whatever varies per step comes in through arg.
    Lookup lookup = nullptr;
    // The target is framed by the step's own button even when it is a button.
    bool alwaysFramed = false;
};

// The cast is not checked at run time. It holds only while the row's holder or popup type really
// yields a Screen, so change the two together.
template <class Screen>
Screen& As(NUiGame& holder) {
    return static_cast<Screen&>(holder);
}

// The tag is a template argument because Lookup has no parameter to carry it: each tag produces
// its own function with the signature that the table needs. The script's number is ignored.
template <int tag>
NUiPane* TagOf(NUiGame& holder, int) {
    return holder.GetFindTagUi(tag);
}

// Lets a lookup bring up the part of the inventory that its widget belongs to. The comparison
// keeps a repeated lookup of the same step from setting a sub that is already selected.
void InvenOnSub(NUiGameInven& inven, int sub) {
    if (inven.GetSubUiType() != sub) inven.SetSubUiType(sub);
}

// Serves the rows whose popup is asked for its right button. The cast is checked here, unlike in
// As, so a popup of another class gives null, which GetUiScriptBtn treats as a missing widget.
NUiPane* RightButton(NUiGame& popUp, int) {
    auto* generic = dynamic_cast<NUiGamePopUp*>(&popUp);
    return generic ? generic->getUiBtnRight() : nullptr;
}

// Rows are found by kind, not by position, so their order is free. For kind 22, FindTarget returns
// the row with Needs::Battle, GetUiScriptBtn takes the battle interface from the stage, and TagOf
// asks it for tag 250. A new step needs a row here, plus a ScreenOf case if its holder is a new
// screen.
constexpr Target kTargets[] = {
    {2, Needs::LobbyScreen, Holder::Hub, ePOPUP_TYPE::None,
     [](NUiGame& hub, int) -> NUiPane* {
         // The position check runs before the getter, so whatever it adjusts is settled before
         // FrameTarget measures the widget or the caller receives it.
         As<NUiGameLobby>(hub).CheckWorldMapBtnPos();
         return As<NUiGameLobby>(hub).GetWorldMapBtn();
     }},
    {3, Needs::LobbyScreen, Holder::WorldMap, ePOPUP_TYPE::None,
     [](NUiGame& map, int arg) -> NUiPane* {
         // The map's touches cannot reach past the step's frame, so a city off the screen is brought onto it.
         As<NUiGameWorldMap>(map).CheckCityBtnPos(arg);
         return As<NUiGameWorldMap>(map).GetCityUiBtn(arg);
     }},
    {4, Needs::LobbyScreen, Holder::WorldMap, ePOPUP_TYPE::None,
     [](NUiGame& map, int) -> NUiPane* { return As<NUiGameWorldMap>(map).GetReadyBatteBtn(); }},
    {5, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::Ready,
     [](NUiGame& ready, int arg) -> NUiPane* { return As<NUiGamePopUpReady>(ready).GetHeroUiBtn(arg); }},
    {6, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::Ready,
     [](NUiGame& ready, int) -> NUiPane* { return As<NUiGamePopUpReady>(ready).getUiBtnGoBattle(); }},
    {7, Needs::LobbyScreen, Holder::Hub, ePOPUP_TYPE::None,
     [](NUiGame& hub, int) -> NUiPane* { return As<NUiGameLobby>(hub).GetHeroBtn(); }},
    {8, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int) -> NUiPane* { return As<NUiGameInven>(inven).getUiBtnStatueEv(); }},
    {9, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int) -> NUiPane* { return As<NUiGameInven>(inven).GetHeroStatusUiBtn(kStatusUpgrade); }},
    {10, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int arg) -> NUiPane* {
         // The sub is selected before the button is requested, so this lookup changes what the
         // inventory shows and is not a mere query.
         InvenOnSub(As<NUiGameInven>(inven), kSkillSub);
         return As<NUiGameInven>(inven).GetSkillUpUiBtn(arg);
     }},
    {11, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int) -> NUiPane* { return As<NUiGameInven>(inven).GetHeroStatusUiBtn(kStatusEnhance); }},
    {12, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int) -> NUiPane* {
         // Kinds 12, 54 and 55 select the item sub first. Kinds 29 to 32 do not, and take the
         // inventory as the earlier steps left it.
         InvenOnSub(As<NUiGameInven>(inven), kItemSub);
         return As<NUiGameInven>(inven).GetItemMenuUiBtn(kEquipMenu);
     }},
    {13, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int arg) -> NUiPane* { return As<NUiGameInven>(inven).GetQuickSlotUiBtn(arg); }},
    {14, Needs::LobbyScreen, Holder::Hub, ePOPUP_TYPE::None, TagOf<kHubNationTour>},
    {15, Needs::LobbyScreen, Holder::Hub, ePOPUP_TYPE::None, TagOf<kHubGuildBtn>},
    {16, Needs::LobbyScreen, Holder::Gacha, ePOPUP_TYPE::None, TagOf<kGachaDrawBtn>},
    {17, Needs::Battle, Holder::Battle, ePOPUP_TYPE::None, TagOf<kBattleJumpBtn>},
    {18, Needs::Battle, Holder::Battle, ePOPUP_TYPE::None, TagOf<kBattleSkillBtn>},
    {19, Needs::Battle, Holder::Battle, ePOPUP_TYPE::None, TagOf<kBattleLeftBtn>},
    {20, Needs::Battle, Holder::Battle, ePOPUP_TYPE::None, TagOf<kBattleRightBtn>},
    {21, Needs::Battle, Holder::Battle, ePOPUP_TYPE::None, TagOf<kBattleAttackBtn>},
    {22, Needs::Battle, Holder::Battle, ePOPUP_TYPE::None, TagOf<kBattleDashBtn>},
    {23, Needs::Battle, Holder::Battle, ePOPUP_TYPE::None,
     [](NUiGame& battle, int arg) -> NUiPane* {
         // The script's number may lie past every slot.
         if (arg > std::numeric_limits<int>::max() - kSkillSlotOffset) return nullptr;
         // The script counts skills from 0 while the slots start with the move buttons, so arg 0
         // asks for slot 2 and arg 3 for slot 5. Kind 24 passes its number unshifted, so its arg 2
         // names the same slot as arg 0 here. The test above keeps the addition from overflowing.
         return As<NUiGameBattle>(battle).GetSlotUiBtn(arg + kSkillSlotOffset);
     }},
    {24, Needs::Battle, Holder::Battle, ePOPUP_TYPE::None,
     [](NUiGame& battle, int arg) -> NUiPane* { return As<NUiGameBattle>(battle).GetSlotUiBtn(arg); }},
    {25, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::Result, TagOf<kResultLobbyBtn>},
    {26, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::Result, TagOf<kResultWorldBtn>},
    {27, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::AskUpgradeHero, RightButton},
    {28, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int arg) -> NUiPane* { return As<NUiGameInven>(inven).GetHeroUiBtn(arg); }},
    {29, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int arg) -> NUiPane* { return As<NUiGameInven>(inven).GetEquipItemBtn(arg); }},
    {30, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int) -> NUiPane* { return As<NUiGameInven>(inven).getUiBtnItemInfoEnhance(); }},
    {31, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int arg) -> NUiPane* { return As<NUiGameInven>(inven).GetItemUiBtn(arg); }},
    {32, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int) -> NUiPane* { return As<NUiGameInven>(inven).getUiBtnItemInfoApply(); }},
    {33, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::ItemEnhance, TagOf<kEnhanceConfirmBtn>},
    {34, Needs::Battle, Holder::Battle, ePOPUP_TYPE::None,
     [](NUiGame& battle, int arg) -> NUiPane* { return As<NUiGameBattle>(battle).GetPartySlotBtn(arg); }},
    {35, Needs::Battle, Holder::Battle, ePOPUP_TYPE::None, TagOf<kBattleAutoBtn>},
    {36, Needs::LobbyScreen, Holder::Hub, ePOPUP_TYPE::None,
     [](NUiGame& hub, int) -> NUiPane* { return As<NUiGameLobby>(hub).GetHellGateBtn(); }},
    {37, Needs::LobbyScreen, Holder::Hub, ePOPUP_TYPE::None,
     [](NUiGame& hub, int) -> NUiPane* { return As<NUiGameLobby>(hub).GetColloseumBtn(); }},
    {38, Needs::LobbyScreen, Holder::Hub, ePOPUP_TYPE::None,
     [](NUiGame& hub, int) -> NUiPane* { return As<NUiGameLobby>(hub).GetCaveBtn(); }},
    {39, Needs::LobbyScreen, Holder::Hub, ePOPUP_TYPE::None,
     [](NUiGame& hub, int) -> NUiPane* { return As<NUiGameLobby>(hub).GetArenaBtn(); }},
    {40, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int) -> NUiPane* { return As<NUiGameInven>(inven).getUiBtnWorldMap(); }},
    {41, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::AskGoWorldMap, RightButton},
    {42, Needs::LobbyScreen, Holder::WorldMap, ePOPUP_TYPE::None,
     [](NUiGame& map, int) -> NUiPane* { return As<NUiGameWorldMap>(map).GetCityAddExpbPlusBtn(); }},
    {43, Needs::LobbyScreen, Holder::WorldMap, ePOPUP_TYPE::None,
     [](NUiGame& map, int) -> NUiPane* { return As<NUiGameWorldMap>(map).GetCityExpApplyBtn(); }},
    {44, Needs::LobbyScreen, Holder::WorldMap, ePOPUP_TYPE::None,
     [](NUiGame& map, int) -> NUiPane* { return As<NUiGameWorldMap>(map).GetCityInvadeSearchBtn(); }},
    {45, Needs::LobbyScreen, Holder::WorldMap, ePOPUP_TYPE::None,
     [](NUiGame& map, int) -> NUiPane* { return As<NUiGameWorldMap>(map).getUiBtnGoInvade(); }},
    {46, Needs::LobbyScreen, Holder::HellGate, ePOPUP_TYPE::None,
     [](NUiGame& gate, int) -> NUiPane* { return As<NUiGameHellGate>(gate).GetReadyBtn(); }},
    {47, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::Ready,
     [](NUiGame& ready, int arg) -> NUiPane* { return As<NUiGamePopUpReady>(ready).GetHeroUiBtn(arg); }},
    {48, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::Ready,
     [](NUiGame& ready, int) -> NUiPane* { return As<NUiGamePopUpReady>(ready).getUiBtnGoBattle(); }},
    {49, Needs::LobbyScreen, Holder::Cave, ePOPUP_TYPE::None,
     [](NUiGame& cave, int arg) -> NUiPane* { return As<NUiGameCave>(cave).GetCaveBtn(arg); }},
    {50, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::Ready,
     [](NUiGame& ready, int arg) -> NUiPane* { return As<NUiGamePopUpReady>(ready).GetHeroUiBtn(arg); }},
    {51, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::Ready,
     [](NUiGame& ready, int) -> NUiPane* { return As<NUiGamePopUpReady>(ready).getUiBtnSelectDone(); }},
    {52, Needs::LobbyScreen, Holder::Hub, ePOPUP_TYPE::None,
     [](NUiGame& hub, int) -> NUiPane* { return As<NUiGameLobby>(hub).GetNationFlagBtn(); }},
    {53, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int) -> NUiPane* { return As<NUiGameInven>(inven).GetHeroStatusUiBtn(kStatusEnhance); }},
    {54, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int arg) -> NUiPane* {
         // Here arg goes to GetItemUiBtnID, whereas kind 31 hands it to GetItemUiBtn, so the two
         // kinds' numbers should not be swapped.
         InvenOnSub(As<NUiGameInven>(inven), kItemSub);
         return As<NUiGameInven>(inven).GetItemUiBtnID(arg);
     }},
    {55, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None,
     [](NUiGame& inven, int) -> NUiPane* {
         InvenOnSub(As<NUiGameInven>(inven), kItemSub);
         return As<NUiGameInven>(inven).GetItemEquipBtn();
     }},
    {56, Needs::OpenPopUp, Holder::PopUp, ePOPUP_TYPE::AskEquipItem, RightButton},
    {57, Needs::AnyScene, Holder::WorldMap, ePOPUP_TYPE::None,
     [](NUiGame& map, int) -> NUiPane* { return As<NUiGameWorldMap>(map).getUiBtnGetTaxAll(); }, true},
    {58, Needs::AnyScene, Holder::WorldMap, ePOPUP_TYPE::None,
     [](NUiGame& map, int) -> NUiPane* { return As<NUiGameWorldMap>(map).getUiBtnDefender(); }},
    {59, Needs::RequiredPopUp, Holder::PopUp, ePOPUP_TYPE::Defender, TagOf<kDefenderSaveBtn>},
    {60, Needs::AnyScene, Holder::WorldMap, ePOPUP_TYPE::None,
     [](NUiGame& map, int) -> NUiPane* { return As<NUiGameWorldMap>(map).getUiBtnShield(); }},
    {61, Needs::AnyScene, Holder::Hub, ePOPUP_TYPE::None,
     [](NUiGame& hub, int) -> NUiPane* {
         As<NUiGameLobby>(hub).CheckSingleModeBtnPos();
         return As<NUiGameLobby>(hub).GetSingleModeBtn();
     }},
    {62, Needs::AnyScene, Holder::SingleMode, ePOPUP_TYPE::None,
     [](NUiGame& single, int arg) -> NUiPane* { return As<NUiGameSingleMode>(single).GetTutoBtn(arg); }},
    {63, Needs::LobbyScreen, Holder::Hub, ePOPUP_TYPE::None, TagOf<kHubQuestBtn>},
    {64, Needs::RequiredPopUp, Holder::PopUp, ePOPUP_TYPE::Defender, TagOf<kDefenderCloseBtn>},
    {65, Needs::RequiredPopUp, Holder::PopUp, ePOPUP_TYPE::UpgradeResult, TagOf<kUpgradeResultClose>},
    {66, Needs::RequiredPopUp, Holder::PopUp, ePOPUP_TYPE::Defender, TagOf<kDefenderSlotBtn>},
    {67, Needs::LobbyScreen, Holder::Inven, ePOPUP_TYPE::None, TagOf<kInvenEquippedEnhanceBtn>},
};

// Gives null both when there is no lobby manager and when the manager has no such screen.
// GetUiScriptBtn does not tell these apart: either one ends the script.
NUiGame* ScreenOf(Holder holder) {
    const NUiGameLobbyMgr* lobby = g_pNLobby->GetLobbyMgr();
    if (!lobby) return nullptr;
    switch (holder) {
        case Holder::Hub: return lobby->getUiGameLobby();
        case Holder::WorldMap: return lobby->getUiGameWorldMap();
        case Holder::Inven: return lobby->getUiGameInven();
        case Holder::Gacha: return lobby->getUiGameGotcha();
        case Holder::HellGate: return lobby->getUiGameHellGate();
        case Holder::Cave: return lobby->getUiGameCave();
        case Holder::SingleMode: return lobby->getUiGameSingleMode();
        // These two are not lobby screens. A row that combined them with LobbyScreen or AnyScene
        // would get null here and stop the script.
        case Holder::Battle:
        case Holder::PopUp: return nullptr;
    }
    return nullptr;
}

// A popup that exists but is not open counts as absent, so a step never points into one that the
// player cannot use yet.
NUiGame* OpenPopUp(ePOPUP_TYPE type) {
    NUiGamePopUpBase* popUp = g_pNPopUpMgr->GetPopUp(type);
    return popUp && popUp->IsOpen() ? popUp : nullptr;
}

// Returns a pointer into the constant table, valid for the whole run, or null for a number without
// a row, such as 1 or 68.
const Target* FindTarget(int kind) {
    const auto found = std::ranges::find(kTargets, kind, &Target::kind);
    return found == std::end(kTargets) ? nullptr : found;
}

}  // namespace

// Returns the widget itself, the frame laid over it, or null. Null has two meanings: the early
// returns leave the script running, so the step can be asked for again, while a missing holder or
// widget stops the script first.
NUiPane* NUiGamePopUpScript::GetUiScriptBtn(int kind, int arg) {
    const Target* target = FindTarget(kind);
    if (!target) return nullptr;
    const eSCENE_TYPE scene = g_pNStage->GetSceneType();
    NUiGame* holder = nullptr;
    switch (target->needs) {
        case Needs::LobbyScreen:
            // Being in another scene is not a failure: the script is left running. Once in the
            // lobby, a missing screen does stop it.
            if (scene != eSCENE_TYPE::Lobby) return nullptr;
            holder = ScreenOf(target->holder);
            break;
        // No scene is tested, but the screen still comes from the lobby manager, so without one
        // the script stops.
        case Needs::AnyScene: holder = ScreenOf(target->holder); break;
        case Needs::Battle:
            if (scene != eSCENE_TYPE::Battle) return nullptr;
            // In the battle scene a missing interface falls through to StopScript, unlike the
            // wrong scene just above.
            holder = g_pNStage->GetUiGameBattle();
            break;
        case Needs::OpenPopUp:
            holder = OpenPopUp(target->popUp);
            // This early return is the whole difference from RequiredPopUp. Without it, a step
            // reached a moment before its popup opens would end the tutorial.
            if (!holder) return nullptr;
            break;
        case Needs::RequiredPopUp: holder = OpenPopUp(target->popUp); break;
    }
    // The lookups take a reference, so they run only with a holder. A null holder and a null
    // result then share the branch below.
    NUiPane* widget = holder ? target->lookup(*holder, arg) : nullptr;
    if (!widget) {
        // A step whose screen is there but whose widget is not could never be done.
        g_pNScript->StopScript();
        return nullptr;
    }
    // A button can be handed back as it is; other widgets get the frame in their place. Kind 57 is
    // the one row that sets alwaysFramed.
    if (widget->GetWidgetType() == eUI_WIDGET_TYPE::Button && !target->alwaysFramed) return widget;
    return FrameTarget(widget);
}

// Lays the step's own button over the target, matching size, anchor and place. There is one frame
// for all steps, so each call overwrites the previous placement. Without a frame the result is
// null, but the script is not stopped.
NUiPane* NUiGamePopUpScript::FrameTarget(NUiPane* target) {
    NUiButton* frame = m_UiBtnUi;
    if (!frame) return nullptr;
    const engine::Rect box = target->getWorldBoundingBox();
    // The anchor is the point that both widgets share. For an unscaled target of 200 by 80
    // anchored at its middle, this is the world position of its point (100, 40), and the frame,
    // given the same anchor below, is centred there.
    const engine::Vec2 world = target->convertToWorldSpace(target->getAnchorPointInPoints());
    frame->setContentSize(box.size);
    frame->setAnchorPoint(target->getAnchorPoint());
    // A position is relative to the parent, and the frame and target may have different parents,
    // so the world point is converted into the frame's own parent space. A frame without a parent
    // keeps its old position.
    if (engine::Node* parent = frame->getParent()) frame->setPosition(parent->convertToNodeSpace(world));
    return frame;
}
