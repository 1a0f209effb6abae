#include "ui/toolkit/NUiGame.h"

#include "battle/stage/NStage.h"
#include "core/FileMem.h"
#include "ui/toolkit/LayoutLoader.h"

NUiGame::NUiGame() : WidgetScope(this, this), m_BasePosition(getPosition()) {}

bool NUiGame::Init(engine::Node* parent) {
    if (!parent) return false;
    setContentSize(parent->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool NUiGame::Load(const std::string& fileName) {
    std::optional<FileMem> file = FileMem::Open(fileName);
    // An empty file gives no data, as a missing one does: the screen keeps what it had and its caller gives up.
    if (!file || file->Length() == 0) return false;
    m_strLayoutName = fileName;
    removeAllChildren();
    const int version = file->Get<std::int16_t>();
    LoadWidgetList(*this, *file, version);
    return true;
}

void NUiGame::SetUiVisible(bool show, engine::Node* parent) {
    if (!show) return PlayUiCloseAni();
    if (parent && !getParent()) parent->addChild(this);
    if (!isVisible()) PlayUiOpenAni();
}

bool NUiGame::GetIsOpened() const {
    return isVisible() && !IsOpening(this) && g_pNStage->IsInputOpen();
}

int NUiGame::GetChildCount(const NUiPane* root) {
    if (!root) return 0;
    int count = 1;
    for (const NUiPane* child : NUiPane::ChildWidgetsOf(*root)) count += GetChildCount(child);
    return count;
}

int NUiGame::GetAllChildCount() const {
    int count = 0;
    for (const NUiPane* child : NUiPane::ChildWidgetsOf(*this)) count += GetChildCount(child);
    return count;
}

void NUiGame::setOpacity(std::uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (NUiPane* child : NUiPane::ChildWidgetsOf(*this)) child->setOpacity(opacity);
}

void NUiGame::SetEatTouch(bool eat) {
    for (NUiPane* child : NUiPane::ChildWidgetsOf(*this)) child->SetEatTouch(eat);
}

void NUiGame::SetResetTouch() {
    for (NUiPane* child : NUiPane::ChildWidgetsOf(*this)) child->SetResetTouch();
}

// The gate is one flag for the whole game: the end of any animation opens it, also while another still runs.
void NUiGame::LockInput(bool locked) {
    g_pNStage->SetInputOpen(!locked);
    SetEatTouch(locked);
}

// A screen without a parent is not stepped, so its animation would never open the gate again.
void NUiGame::LockInputIfAttached(bool locked) {
    if (getParent()) LockInput(locked);
}
