// The six tabs that filter a hero list: all heroes, and then each class.
#pragma once

class TabBar;
class WidgetScope;

// The tabs are three tags apart.
void AddClassTabs(TabBar& tabs, const WidgetScope& scope, int firstButtonTag);
int ClassFilterOfTab(int tab);
