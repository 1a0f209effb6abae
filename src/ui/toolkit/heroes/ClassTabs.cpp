/*
 * Adds the tabs of a hero list and turns a tab index back into a class filter.
 */
#include "ui/toolkit/heroes/ClassTabs.h"

#include "data/HeroTables.h"
#include "state/records/HeroRecords.h"
#include "ui/toolkit/TabBar.h"

namespace {

enum Text { kAllClasses = 53, kFirstClass = 101 };

constexpr int kTabTagStep = 3;

}  // namespace

void AddClassTabs(TabBar& tabs, const WidgetScope& scope, int firstButtonTag) {
    tabs.Add(scope, firstButtonTag, kAllClasses);
    for (int heroClass = 0; heroClass < kHeroClassCount; ++heroClass) {
        // With a first tag of 100, class 0 gets tag 103 and text 101.
        tabs.Add(scope, firstButtonTag + (heroClass + 1) * kTabTagStep, kFirstClass + heroClass);
    }
}

int ClassFilterOfTab(int tab) {
    return tab == 0 ? kAnyHeroClass : tab - 1;
}
