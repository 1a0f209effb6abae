/*
 * Carries out the operations of a whole motion by passing them on to its top-level layers, which
 * take care of their own children. Lookups go through one search over all depths, collision tests
 * stop at the first contact, and boxes are merged layer by layer.
 */
#include "ui/toolkit/animation/NAniMotion.h"

#include <algorithm>

NAniMotion NAniMotion::Clone() const {
    NAniMotion copy(m_strName, m_nFrameCount);
    for (const NAniLayer& layer : m_Layers) copy.AddLayer(layer.Clone());
    copy.m_Events = m_Events;
    return copy;
}

template <class Test>
NAniLayer* NAniMotion::FindLayer(Test test) {
    NAniLayer* found = nullptr;
    ForEachLayer([&](NAniLayer& layer) {
        // The visit cannot be broken off, so later matches have to be ignored here for the first
        // one to win.
        if (!found && test(layer)) found = &layer;
    });
    return found;
}

NAniLayer* NAniMotion::GetLayer(int index) {
    return FindLayer([index](const NAniLayer& layer) { return layer.GetIndex() == index; });
}

NAniLayer* NAniMotion::GetLayer(std::string_view name) {
    return FindLayer([name](const NAniLayer& layer) { return layer.GetName() == name; });
}

void NAniMotion::CreateSprites(const NVrAniAction& player, engine::Node& owner) {
    for (NAniLayer& layer : m_Layers) layer.CreateSprites(player, owner, nullptr);
}

std::vector<stEventKey> NAniMotion::GetEvents(int frame) const {
    const auto found = m_Events.find(frame);
    return found != m_Events.end() ? found->second : std::vector<stEventKey>();
}

eCONTACT NAniMotion::IsCollision(const NAniMotion& other, enCollisionCheckType kind) const {
    // This pass compares only layers of the other motion that have real cells, though it may still
    // return Lie if a lie cell overlaps first. Layers with lie cells get their turn only when it
    // finds nothing.
    const eCONTACT real = FirstContact(m_Layers, [&](auto& layer) { return layer.IsCollisionLayerReal(other, kind); });
    if (real != eCONTACT::None) return real;
    return FirstContact(m_Layers, [&](auto& layer) { return layer.IsCollisionLayerLie(other, kind); });
}

bool NAniMotion::IsCollision(const engine::Rect& area, enCollisionCheckType kind) const {
    return std::ranges::any_of(m_Layers, [&](const NAniLayer& layer) { return layer.IsCollision(area, kind); });
}

engine::Rect NAniMotion::GetContentSize() const {
    engine::Rect box;
    for (const NAniLayer& layer : m_Layers) box = MergeBoxes(box, layer.GetContentSize());
    return box;
}
