// The codex: every hero and every item of the charts, owned or not. A hero can be previewed at any grade and enhance
// level with its stats, its figure, its skills and the party sets that it belongs to; an item at any enhance level.
// The screen changes only its own copies, and sends nothing.
#pragma once

#include <vector>

#include "state/records/HeroRecords.h"
#include "ui/toolkit/ItemPicture.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/heroes/HeroModel.h"
#include "ui/toolkit/heroes/SkillRows.h"
#include "ui/toolkit/heroes/StatSheet.h"
#include "ui/toolkit/heroes/TwoPanelSlide.h"

class NObject_Character;
class NUiScrollCharInfo;
class NUiScrollItemInfo;
class NUiScrollSetBuffInfo;
enum class ItemKind : std::uint8_t;

class NUiGameBook : public NUiGame {
public:
    enum class Page { None = -1, Heroes = 0, Skills = 1, Items = 2 };

    NUiGameBook();
    ~NUiGameBook() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void Update(float dt);

    // The figure of the hero on show, or null.
    NObject_Character* getMainChar() const { return m_Model.GetCharacter(); }
    NUiScrollItemInfo* getUiScrollItem() const { return m_UiScrollItem; }

    // ---- The catalogue, for the list views (NUiGameBook_Lists.cpp) ----

    // `kAnyHeroClass` counts every hero, and `ItemKind::Any` every item.
    int GetCharCountWithClass(int heroClass) const;
    // Null past the end.
    const stCharInfo* GetCharInfoIdxWithClass(int index, int heroClass) const;
    int GetItemCountWithType(ItemKind kind) const;
    const stItemInfo* GetItemInfoIdxWithType(int index, ItemKind kind) const;
    const stCharInfo* GetHeroInfoIdx(int index) const;
    const stItemInfo* GetItemInfoIdx(int index) const;
    const stCharInfo* GetHeroInfoNID(int heroId) const;
    const stItemInfo* GetItemInfoNID(int itemId) const;

    int GetSelectHeroNID() const { return m_nSelectHeroNID; }
    void SetSelectHeroNID(int heroId) { m_nSelectHeroNID = heroId; }
    int GetSelectItemNID() const { return m_nSelectItemNID; }
    void SetSelectItemNID(int itemId) { m_nSelectItemNID = itemId; }
    Page GetPage() const { return m_ePage; }

    // ---- The pages ----

    void UpdateHero();
    void UpdateSkill();
    void UpdateSetBuff();
    void UpdateItem();

private:
    // ---- Menus and panes (NUiGameBook.cpp) ----

    void OnEndUiClose(engine::Node* pane) override;
    void BindMenus();
    void SetSelectLeftMenu(int page);
    void SetSelectHeroMenu(int tab);
    void SetSelectItemMenu(int tab);
    void SetSelectSkillMenu(int tab);
    void UpdateVisiblePane();

    // ---- The catalogue (NUiGameBook_Lists.cpp) ----

    void InitCharList();
    void InitItemLIst();
    void CreateLists();
    stCharInfo* FindHero(int heroId);
    stItemInfo* FindItem(int itemId);

    // ---- The hero page and its skills (NUiGameBook_Hero.cpp) ----

    void BindHeroPage();
    void ShowModel(const stCharInfo& hero);
    void OnHeroStep(int gradeStep, int enhanceStep);
    void OnStatusExpandUp();
    void OnSkillShowUp(NUiPane* sender);
    void OnSkillEnd();
    void PutModelBack();

    // ---- The item page (NUiGameBook_Item.cpp) ----

    void BindItemPage();
    void OnItemStep(int step);

    std::vector<stCharInfo> m_vecHeroes;
    std::vector<stItemInfo> m_vecItems;
    int m_nSelectHeroNID = 1;
    int m_nSelectItemNID = 1;
    Page m_ePage = Page::None;

    TabBar m_PageTabs{eTAB_STYLE::Status};
    TabBar m_HeroTabs{eTAB_STYLE::Inven};
    TabBar m_ItemTabs{eTAB_STYLE::Inven};
    TabBar m_SkillTabs{eTAB_STYLE::Inven};
    TwoPanelSlide m_Panels;
    engine::Retained<NUiPane> m_UiPaneLeftChar;
    engine::Retained<NUiPane> m_UiPaneLeftItem;
    engine::Retained<NUiPane> m_UiPaneRightHero;
    engine::Retained<NUiPane> m_UiPaneRightSkill;
    engine::Retained<NUiPane> m_UiPaneRightItem;
    std::array<engine::Retained<NUiPane>, 3> m_SkillSubPanes;

    engine::Retained<NUiScrollCharInfo> m_UiScrollChar;
    engine::Retained<NUiScrollItemInfo> m_UiScrollItem;
    engine::Retained<NUiScrollSetBuffInfo> m_ScrollSetBuff;

    StatSheet m_StatSheet;
    SkillRows m_SkillRows;
    HeroModel m_Model;
    engine::Vec2 m_ModelBasePos;
    bool m_bSkillPlaying = false;
    ItemPicture m_ItemPicture;
};
