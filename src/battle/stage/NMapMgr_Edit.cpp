/*
 * Inspects, rearranges and saves the tree of map objects. The tree is the authority, and
 * m_vecMapObj is a flat copy of it that DeleteMapObj and SwapObj rebuild after their change.
 * Searches by name use that list, while counting, picking by point and saving walk the tree
 * through ChildrenOf. Save writes each parent before its children, the order in which Load reads
 * them.
 */
#include <algorithm>

#include "battle/objects/NObject.h"
#include "battle/stage/FileFields.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NObject_Map.h"
#include "core/Containers.h"

using engine::ParallaxNode;
using engine::Retained;
using engine::Vec2;

namespace {

// The 16-bit type matters, because Load skips exactly that many bytes.
constexpr std::int16_t kFileVersion = 1;

// In drawing order; none for null.
template <class Kind>
std::vector<Kind*> ChildrenOf(const engine::Node* node) {
    // A separate list of plain pointers, so callers may change z orders while they loop. It does
    // not keep the children alive.
    std::vector<Kind*> found;
    if (!node) return found;
    for (engine::Node* child : node->getChildren()) {
        if (auto* match = dynamic_cast<Kind*>(child)) found.push_back(match);
    }
    return found;
}

// A node counts as inside itself, which also stops SwapObj from making an object its own parent.
bool IsInside(const engine::Node* node, const engine::Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

}  // namespace

int NMapMgr::GetChildCount(const ParallaxNode* node) {
    return SizeOf(ChildrenOf<ParallaxNode>(node));
}

int NMapMgr::GetAllChildCount(const ParallaxNode* node) {
    int count = 0;
    // Two children, the first with three of its own, give (1 + 3) + (1 + 0) = 5.
    for (const ParallaxNode* child : ChildrenOf<ParallaxNode>(node)) count += 1 + GetAllChildCount(child);
    return count;
}

// Tests the descendants at every depth, but not the node itself.
bool NMapMgr::IsHaveName(const ParallaxNode* node, std::string_view name) {
    return std::ranges::any_of(ChildrenOf<ParallaxNode>(node), [name](const ParallaxNode* child) {
        return child->getName() == name || IsHaveName(child, name);
    });
}

NObject_Map* NMapMgr::GetMapObj(std::string_view name) const {
    const auto* found = FindIf(m_vecMapObj, [name](const NObject_Map* object) { return object->getName() == name; });
    return found ? found->get() : nullptr;
}

// Goes backwards from the child drawn last, and asks the children of each object before the object
// itself. A child is therefore found even where it sticks out of its parent. Visibility plays no
// part.
NObject_Map* NMapMgr::GetMapObj(const ParallaxNode* node, Vec2 point) {
    const std::vector<NObject_Map*> children = ChildrenOf<NObject_Map>(node);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (NObject_Map* inner = GetMapObj(*child, point)) return inner;
        if ((*child)->getWorldBoundingBox().contains(point)) return *child;
    }
    return nullptr;
}

NObject_Map* NMapMgr::GetMapObj(const ParallaxNode* parent, int index) const {
    return AtOr(ChildrenOf<NObject_Map>(parent ? parent : this), index, nullptr);
}

int NMapMgr::GetMapObjIdx(const NObject_Map* object) const {
    return IndexBy(m_vecMapObj, &Retained<NObject_Map>::get, object);
}

// Children with orders 1, 2 and 3 make the next one 4. This relies on DeleteZorder closing the gap
// whenever a child leaves.
int NMapMgr::GetNextZOrder(const ParallaxNode* node) {
    return node ? node->getChildrenCount() + 1 : 0;
}

// Taking out order 2 from 1, 2, 3, 4 turns 3 into 2 and 4 into 3. The child at z itself is not
// touched, so this can run before it is removed.
void NMapMgr::DeleteZorder(const ParallaxNode* node, int z) {
    for (NObject_Map* child : ChildrenOf<NObject_Map>(node)) {
        if (child->getLocalZOrder() > z) child->setLocalZOrder(child->getLocalZOrder() - 1);
    }
}

void NMapMgr::SortObjectByZpos(const NObject_Map* parent) {
    for (NObject* child : ChildrenOf<NObject>(parent)) child->setLocalZOrder(child->GetZpos());
}

bool NMapMgr::DeleteMapObj(NObject_Map* object) {
    // The search compares pointers without following them, so an object that is not in the list is
    // turned away before it is used.
    if (GetMapObjIdx(object) < 0) return false;
    DeleteZorder(dynamic_cast<ParallaxNode*>(object->getParent()), object->getLocalZOrder());
    object->removeFromParent();
    // Its children leave the list with it.
    RefreshVecList();
    return true;
}

void NMapMgr::SwapObj(std::string_view name, std::string_view parentName) {
    NObject_Map* object = GetMapObj(name);
    ParallaxNode* parent = this;
    if (!parentName.empty()) parent = GetMapObj(parentName);
    // Moving an object into its own subtree would cut both off from the root in a loop. An unknown
    // name also leaves the map as it was.
    if (!object || !parent || IsInside(parent, object)) return;

    // Ratio and world position depend on the present parent, so both are read before the object
    // leaves it. The list keeps the object referenced in between.
    const Vec2 ratio = object->GetNodeSpeed();
    const Vec2 place = parent->convertToNodeSpace(object->getWorldPosition());
    DeleteZorder(dynamic_cast<ParallaxNode*>(object->getParent()), object->getLocalZOrder());
    object->removeFromParent(false);
    // If place is 100 and the object stands at 130 after this call, the lag is 30 and the
    // correction below passes 70.
    parent->addParallaxChild(object, GetNextZOrder(parent), ratio, place);
    // The new parent has added its parallax lag to that place.
    object->SetPositionWithOffset(place - (object->getPosition() - place));
    RefreshVecList();
}

// Objects no longer in the tree lose the list's reference here, so pointers to them should not be
// used afterwards.
void NMapMgr::RefreshVecList() {
    m_vecMapObj.clear();
    RefreshVecList(this);
}

void NMapMgr::RefreshVecList(const ParallaxNode* parent) {
    for (NObject_Map* child : ChildrenOf<NObject_Map>(parent)) {
        m_vecMapObj.emplace_back(child);
        RefreshVecList(child);
    }
}

void NMapMgr::Save(std::FILE* file) const {
    // The count covers parallax nodes while the loop writes map objects, so each parallax child
    // must be a map object for Load to read the file correctly.
    WriteFields(file, kFileVersion, getContentSize(), GetChildCount(this));
    for (const NObject_Map* child : ChildrenOf<NObject_Map>(this)) Save(child, file);
}

void NMapMgr::Save(const NObject_Map* object, std::FILE* file) {
    stMapRecord record = object->GetRecord();
    // Counted afresh from the tree, because Load uses this number to tell where the children end
    // and the next sibling begins.
    record.nChildCount = GetChildCount(object);
    record.Write(file);
    for (const NObject_Map* child : ChildrenOf<NObject_Map>(object)) Save(child, file);
}
