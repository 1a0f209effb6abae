/*
 * Shows what a reward is: its picture, grade and count in a slot, its words in a shop tip, or a
 * line for each content of a package. The reward type decides everything, and the id then picks a
 * hero or an item from the charts, so types are first matched against tables and ranges of the
 * enum and only then looked up. The slot code rewrites its background, visibility and count on
 * each call, because rows are recycled between rewards. A tip that cannot be found leaves its
 * widgets as they were, whereas a tip without words blanks them.
 */
#include <optional>

#include "core/BuildFlavour.h"
#include "core/Containers.h"
#include "core/NHelper.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/ShopTables.h"
#include "data/TextTables.h"
#include "ui/toolkit/CurrencyIcons.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using enum eREWARD_TYPE;

// Ids in the string table. `kFirstClassName` and `kFirstCategoryName` each begin a run that is
// indexed by the ticket's place in the enum, so the texts of a run must stay consecutive.
enum Text {
    kNoText = -1,
    kHeroTitle = 25,
    kRandomItem = 31,
    kPiecesTitle = 40,
    kFirstClassName = 101,
    kDays = 228,
    kRandomPieces = 709,
    kPackageLine = 1108,
    kGoldBonus = 1109,
    kExpBonus = 1110,
    kPackageBonusLine = 1123,
    kFirstCategoryName = 1170,
    kTicketTitle = 1855,
    kTicketGrade = 1856,
    kStaminaPotionTitle = 1906,
    kStaminaPotionBody = 1911,
};

constexpr int kPiecesSlotFrame = 145;
constexpr int kSmallPiecesSlotFrame = 160;
constexpr char kItemTicketSheet[] = "item_gotcha.nspr";
constexpr int kAnyHeroTicketFrame = 7;
constexpr int kSpecialItemTicketFrame = 10;

constexpr float kPortraitScale = 0.7f;
constexpr float kSmallPortraitScale = 0.8f;
constexpr float kItemScale = 0.7f;
constexpr float kClassTicketScale = 1.05f;

// The tips whose words depend on the type alone.
struct stFixedTip {
    eREWARD_TYPE type;
    int title;
    // Rows that leave this out get an empty body.
    int body = kNoText;
};

constexpr stFixedTip kFixedTips[] = {
    {Gold, 298},
    {Cash, 297},
    {Stamina, 319, 1161},
    {PvPPoints, 711},
    {Honor, 712},
    {Popularity, 72},
    {Hero, kHeroTitle},
    {CityShield, 713, 750},
    {GolemStones, 710},
    {SoulStones, 761},
    {AnyHeroTicket, kTicketTitle, kRandomPieces},
    {Cubes, 1929},
    {VipLevelUp, 1928},
    {SpecialItemTicket, kTicketTitle, kRandomItem},
};

// By ItemKind.
constexpr int kItemKindTitles[] = {33, 34, 35, 56, 658, 1932};

// The default is a tip with no words, which is not the same as no tip: it clears the widgets.
struct stTip {
    int title = kNoText;
    std::string body;
};

// Used as a frame or a text offset, so the types of one group must stay consecutive and in the
// order of their pictures and names.
int Distance(eREWARD_TYPE from, eREWARD_TYPE to) {
    return static_cast<int>(to) - static_cast<int>(from);
}

// Pictures without a scale of their own show at 1.0, so that a recycled row does not keep the last reward's.
void ShowPicture(NUiPane* icon, const std::string& sheet, int frame, float scale = 1.0f) {
    SetFrame(icon, sheet, frame);
    SetScale(icon, scale);
}

void ShowRewardIcon(NUiPane* icon, eREWARD_TYPE type, int id, bool small) {
    if (type == Popularity && GetIsIOSReviewServer()) {
        ShowPicture(icon, kLobbySheet, kHonorFrame);
    } else if (const stCurrencyIcon* currency = FindBy(kCurrencyIcons, &stCurrencyIcon::type, type)) {
        // The small slot has a frame of its own here but shares the scale, while items below use
        // one picture at two scales.
        ShowPicture(icon, kLobbySheet, small ? currency->smallFrame : currency->frame, currency->scale);
    } else if (type == Item) {
        NUiHelper::SetEquipItemImg(icon, id);
        // `SetEquipItemImg` leaves the scale alone, so it is set here each time, against one left
        // by an earlier reward.
        SetScale(icon, small ? 1.0f : kItemScale);
    } else if (IsClassTicket(type)) {
        NUiHelper::SetClassPieceImg(icon, type);
        SetScale(icon, kClassTicketScale);
    } else if (type == AnyHeroTicket) {
        ShowPicture(icon, "classpiece.nspr", kAnyHeroTicketFrame);
    } else if (IsGradeItemTicket(type)) {
        // `Grade5ItemTicket1` is frame 0 and the later tickets follow it on the sheet.
        ShowPicture(icon, kItemTicketSheet, Distance(Grade5ItemTicket1, type));
    } else if (type == SpecialItemTicket) {
        ShowPicture(icon, kItemTicketSheet, kSpecialItemTicketFrame);
    }
}

void ShowRewardGrade(const stGradeUi& icon, eREWARD_TYPE type, const TblItem* item, int heroGrade) {
    if (type == Hero) {
        // Callers that give no grade pass -1, which hides the stars.
        NUiHelper::SetGradeIcon(icon, heroGrade);
    } else if (type != Item) {
        Hide(icon.m_UiPaneImg);
    } else if (item) {
        // A consumable has a grade in its row too, but is given -1 so that no stars show.
        NUiHelper::SetGradeIcon(icon, item->kind == ItemKind::Consumable ? -1 : item->grade, item->gradeStep);
    } else {
        // An item that the chart lacks shows grade 0 instead of the stars of the slot's last
        // reward.
        NUiHelper::SetGradeIcon(icon, 0);
    }
}

// Gear and whole heroes come one at a time and get no number, even when the count is given. An
// item missing from the chart counts as gear.
bool IsCounted(eREWARD_TYPE type, const TblItem* item) {
    if (type == Item) return item && item->kind == ItemKind::Consumable;
    return type == HeroPieces || IsHeroTicket(type) || Contains(kCurrencyIcons, type, &stCurrencyIcon::type);
}

std::optional<stTip> GetItemTip(int itemId) {
    const TblItem* item = g_pNTblItem->GetRecord(itemId);
    if (!item) return std::nullopt;
    // Tested before the general case because a stamina potion has a text of its own instead of a
    // stat and its value.
    if (item->Is(ConsumableKind::Stamina)) return stTip{kStaminaPotionTitle, GameText(kStaminaPotionBody)};
    // The title is indexed by the item's kind: kind 0 gives text 33, and a kind beyond the table
    // gives none.
    return stTip{AtOr(kItemKindTitles, item->kind, kNoText),
                 FormatText("%s\n{color;255;255;255;%s}", NHelper::GetStatusName(item->statType),
                            NHelper::GetStatusValeString(item->statType, itemId, 0))};
}

// Nothing for a hero or an item that the charts lack.
std::optional<stTip> GetTip(eREWARD_TYPE type, int id) {
    // The table comes first, so `Hero` gets its general title here whatever the id. `Gold` has
    // title 298 and an empty body.
    if (const stFixedTip* tip = FindBy(kFixedTips, &stFixedTip::type, type)) {
        return stTip{tip->title, tip->body == kNoText ? "" : GameText(tip->body)};
    }
    if (type == Item) return GetItemTip(id);
    if (type == HeroPieces) {
        // Checked before the name is asked for, so that a tip does not appear with a title and no
        // hero.
        if (!g_pNTblHero->GetRecord(id)) return std::nullopt;
        return stTip{kPiecesTitle, HeroName(id)};
    }
    if (IsClassTicket(type)) {
        // The tickets fall into two runs with names in different places: `ClassTicket1` reads text
        // 101, `ClassTicket6` starts again at 1170.
        const int group = type < ClassTicket6 ? kFirstClassName + Distance(ClassTicket1, type)
                                              : kFirstCategoryName + Distance(ClassTicket6, type);
        return stTip{kTicketTitle, GameText(group) + "\n" + GameText(kRandomPieces)};
    }
    if (IsItemTicket(type)) {
        // Relies on the tickets of grade 6 coming after all those of grade 5 in the enum.
        const int stars = type >= Grade6ItemTicket1 ? 6 : 5;
        return stTip{kTicketTitle, GameText(kTicketGrade, stars) + "\n" + GameText(kRandomItem)};
    }
    // A type that nothing above matches still gets a tip, a blank one, so that the words of the
    // previous goods do not stay on show.
    return stTip{};
}

std::string GetPackageLine(const TblPackage::Content& content) {
    std::string name = NHelper::GetRewardItemName(content.type, content.id);
    if (content.type == HeroPieces) {
        const std::string hero = HeroName(content.id);
        if (hero.empty()) return {};
        // The reward's own name does not say whose pieces they are, so the hero's name goes in
        // front.
        name = hero + " " + name;
    }
    return GameText(kPackageLine, name, NHelper::GetCommaString(content.count, true));
}

// What a bonus item grants, with the line break before it; empty for anything else.
std::string GetPackageBonusLine(const TblPackage::Content& content) {
    const TblItem* item = content.type == Item ? g_pNTblItem->GetRecord(content.id) : nullptr;
    // For a bonus item `baseValue` is the id of its row in the bonus chart, and a negative one
    // means that there is no row to read.
    if (!item || !item->Is(ConsumableKind::Bonus) || item->baseValue < 0) return {};
    const TblBonus* bonus = g_pNTblBonus->GetRecord(item->baseValue);
    if (!bonus) return {};

    int kind = kNoText;
    if (item->statType == StatType::GoldBonus) kind = kGoldBonus;
    if (item->statType == StatType::ExpBonus) kind = kExpBonus;
    return "\n" + GameText(kPackageBonusLine, bonus->bonusValue, GameText(kDays), GameText(kind));
}

}  // namespace

void NUiHelper::SetRewardItemInfo(const stUiRewardSlot& slot, eREWARD_TYPE type, int id, int count, bool small,
                                  int grade) {
    // The sheet is named each time, because a whole hero leaves its own in the background.
    const int plainFrame = small ? kSmallSlotFrame : kSlotFrame;
    const int piecesFrame = small ? kSmallPiecesSlotFrame : kPiecesSlotFrame;
    // This must come before the portrait is set, as `SetCharImg` then replaces the sheet for a
    // whole hero.
    SetFrame(slot.m_UiPaneBg, kLobbySheet, type == HeroPieces ? piecesFrame : plainFrame);

    const bool showsHero = type == HeroPieces || type == Hero;
    ShowEither(showsHero, slot.m_UiPaneCharImg, slot.m_UiPaneItemImg);
    if (showsHero) {
        SetScale(slot.m_UiPaneCharImg, small ? kSmallPortraitScale : kPortraitScale);
        // Only a whole hero hands over the background, to be drawn in the colour of its grade.
        // Pieces pass null and so keep the pieces frame set above.
        SetCharImg(slot.m_UiPaneCharImg, id, type == Hero ? slot.m_UiPaneBg.get() : nullptr, grade);
    } else {
        ShowRewardIcon(slot.m_UiPaneItemImg, type, id, small);
    }

    // Stays null for other types, whose ids belong to other charts and could match an unrelated
    // item.
    const TblItem* item = type == Item ? g_pNTblItem->GetRecord(id) : nullptr;
    ShowRewardGrade(slot.m_Grade, type, item, grade);

    // A count of 0 is shown; only a negative one is left out.
    const bool showsCount = IsCounted(type, item) && count >= 0;
    Show(slot.m_UiTextCount, showsCount);
    if (showsCount) SetCommaNumber(slot.m_UiTextCount, count);
}

void NUiHelper::SetShopTip(NUiText* title, NUiText* body, eREWARD_TYPE type, int id) {
    const std::optional<stTip> tip = GetTip(type, id);
    // Title and body are both left untouched, so the caller keeps whatever they showed before.
    if (!tip) return;
    // Goods of a kind that has no tip title, as one that the game does not know, show an empty title.
    if (tip->title == kNoText) {
        SetText(title, std::string());
    } else {
        SetTextTable(title, tip->title);
    }
    SetText(body, tip->body);
}

void NUiHelper::SetNormalPackageItemInfo(NUiText* text, const TblPackage* package) {
    if (!text || !package) return;
    std::string lines;
    for (const TblPackage::Content& content : package->contents) {
        // Types below `Gold` add no line. Each line brings its break in front, so the text begins
        // with an empty line, and a bonus adds a second line under its item.
        if (content.type >= Gold) lines += "\n" + GetPackageLine(content) + GetPackageBonusLine(content);
    }
    text->SetText(lines);
}
