// One motion of a key-frame animation: its layer trees and the events of its frames.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/animation/AniEvents.h"
#include "ui/toolkit/animation/NAniLayer.h"

struct stEventKey {
    int frame = 0;
    eANI_EVENT_TYPE type = eANI_EVENT_TYPE::Control;
    // What callbacks are handed; for a control event also its `eANI_CONTROL`.
    int code = 0;
    // The frame that a jump, or the motion that a switch, leads to.
    int argument = 0;
    // The sound of a sound event.
    std::string fileName;
};

class NAniMotion {
public:
    NAniMotion(std::string name, int frameCount) : m_strName(std::move(name)), m_nFrameCount(frameCount) {}

    // The same layers and events, without sprites.
    NAniMotion Clone() const;

    const std::string& GetName() const { return m_strName; }
    // Only reported: it is the control events that end or loop a motion.
    int GetFrameCount() const { return m_nFrameCount; }

    void AddLayer(NAniLayer layer) { m_Layers.push_back(std::move(layer)); }
    // The top-level layers.
    const std::vector<NAniLayer>& GetLayers() const { return m_Layers; }
    // The first match at any depth, or null.
    NAniLayer* GetLayer(int index);
    NAniLayer* GetLayer(std::string_view name);
    // Parents before their children.
    template <class Visit>
    void ForEachLayer(const Visit& visit) {
        for (NAniLayer& layer : m_Layers) layer.ForEachLayer(visit);
    }
    void CreateSprites(const NVrAniAction& player, engine::Node& owner);

    void AddEvent(stEventKey event) { m_Events[event.frame].push_back(std::move(event)); }
    // A copy, since the callback of one event may clear the player.
    std::vector<stEventKey> GetEvents(int frame) const;

    eCONTACT IsCollision(const NAniMotion& other, enCollisionCheckType kind) const;
    bool IsCollision(const engine::Rect& area, enCollisionCheckType kind) const;
    engine::Rect GetContentSize() const;

private:
    template <class Test>
    NAniLayer* FindLayer(Test test);

    std::string m_strName;
    int m_nFrameCount;
    std::vector<NAniLayer> m_Layers;
    std::map<int, std::vector<stEventKey>> m_Events;
};
