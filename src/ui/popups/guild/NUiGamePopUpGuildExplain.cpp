/*
 * Shows help as a scrolling column of pages, all copied from one page of the layout. TextsOf turns
 * the kind of help into string ids; SetInfo sizes the container, sets out the rows and then writes
 * the texts. The rows are made before the kind is looked up, so an unknown kind still gets the
 * number of pages asked for.
 */
#include "ui/popups/guild/NUiGamePopUpGuildExplain.h"

#include <algorithm>
#include <span>

#include "core/Containers.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kTitle = 9, kCloseButton = 10, kCaption = 12, kView = 13, kContainer = 14, kPage = 15, kPageTitle = 17 };
enum TagOfPage { kPageText = 18 };
enum Text { kOk = 13, kGuildRules = 1052, kSingleModeRules = 1808, kFirstSingleTitle = 1809, kFirstSingleText = 1812 };

constexpr int kPageTagStep = 10'000;
// Beyond the pages that have texts a caller's count would only show empty rows.
constexpr int kMaxPages = 8;
constexpr float kTopGap = 10;

// A page's title and text share an index in these two tables. SetInfo checks the index against the
// titles only, so the texts must be at least as many.
constexpr int kGuildTitles[] = {1046, 1730, 1732, 1734};
constexpr int kGuildTexts[] = {1047, 1731, 1733, 1735};

// Holds the ids in one of two forms: a pair of parallel lists, or two runs of consecutive ids that
// start at firstTitle and firstText.
struct stHelpTexts {
    int title;
    int pageCount;
    std::span<const int> titles;  // empty: numbered from the first
    std::span<const int> texts;
    int firstTitle = 0;
    int firstText = 0;
};

// The titles take 1809 to 1811 and the texts start at 1812, so a fourth page would show the first
// text as its title.
constexpr int kSinglePages = 3;

bool TextsOf(int kind, stHelpTexts& texts) {
    switch (kind) {
        case NUiGamePopUpGuildExplain::kGuildHelp:
        case NUiGamePopUpGuildExplain::kGuildBattleHelp:
            texts = {kGuildRules, static_cast<int>(std::size(kGuildTitles)), kGuildTitles, kGuildTexts};
            return true;
        case NUiGamePopUpGuildExplain::kSingleModeHelp:
            texts = {kSingleModeRules, kSinglePages, {}, {}, kFirstSingleTitle, kFirstSingleText};
            return true;
    }
    return false;
}

}  // namespace

void NUiGamePopUpGuildExplain::CustomizeByType() {
    SetCaptions({{kCaption, kOk}});
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
}

void NUiGamePopUpGuildExplain::SetInfo(int kind, int pages) {
    pages = std::clamp(pages, 0, kMaxPages);
    auto* view = Find<NUiScrollView>(kView);
    NUiPane* container = Find(kContainer);
    NUiPane* page = Find(kPage);
    if (!view || !container || !page) return;

    // The pages stand from the top of a container that is as long as they are, and the view starts at the top.
    const float rowHeight = GetSize(page).height;
    // The container is at least as long as the view, so a short list still hangs from the top.
    // With rows of 200 and a view of 500, two pages give max(410, 500) = 500, and the first page
    // goes to 500 - 200 - 10 = 290.
    const float length = std::max(pages * rowHeight + kTopGap, view->getContentSize().height);
    view->setContainerSize({GetSize(container).width, length}, false);
    SetPositionY(page, length - rowHeight - kTopGap);
    m_Pages = TemplateRows(*this, kPage, kPageTagStep);
    m_Pages.SetCount(pages);
    m_Pages.Arrange({0, -rowHeight});
    view->setLocateContainer(view->minContainerOffset());

    stHelpTexts texts{};
    if (!TextsOf(kind, texts)) return;
    SetTextTable(FindText(kTitle), texts.title);
    for (int i = 0; i < m_Pages.GetCount(); ++i) {
        const WidgetScope row = m_Pages[i];
        if (i < SizeOf(texts.titles)) {
            SetTextTable(row.FindText(kPageTitle), texts.titles[i]);
            SetTextTable(row.FindText(kPageText), texts.texts[i]);
        } else if (texts.titles.empty() && i < texts.pageCount) {
            // Page 2 gets title 1811 and text 1814. Rows past pageCount are left as copied.
            SetTextTable(row.FindText(kPageTitle), texts.firstTitle + i);
            SetTextTable(row.FindText(kPageText), texts.firstText + i);
        }
    }
}
