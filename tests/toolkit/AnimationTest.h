// A node to play on, a small sheet, and a record of the callbacks.
#pragma once

#include <map>

#include "sandbox/pack/Packer.h"
#include "tests/toolkit/WidgetTest.h"
#include "ui/toolkit/animation/NZtAniAction.h"

namespace test {

class AnimationTest : public WidgetTest {
protected:
    using Log = std::vector<std::string>;

    AnimationTest() {
        // The director is shared, so both rates are set for each test; one that changes the
        // interval does not pass it on to the next.
        engine::Director::instance().setFrameInterval(1.0f / kFramesPerSecond);
        engine::Director::instance().setBaseFrameTime(1.0f / kFramesPerSecond);
        // Sheet y grows downwards: the box reaches 40 right and 20 up from the grip, which nodes
        // see as Rect(0, 0, 40, 20). The long variant becomes Rect(-10, -10, 100, 40).
        Pack("blocks.sheet.yaml", R"(
            box: [0, -20, 40, 20]
            cell: 10
            svg: <rect y="-20" width="40" height="20" fill="#ffffff"/>
            frames:
              - {name: plain}
              - {name: fist, attack: [30, -20, 10, 10]}
              - {name: body, body: [0, -20, 10, 20], lying: [30, -20, 10, 20]}
            variants: {long: {frames: [{box: [-10, -30, 100, 40]}]}})");
        m_Owner = AddNode();
    }

    // Adds a source to the content and packs it all.
    void Pack(const std::string& name, std::string_view yaml) {
        m_Content.Write(name, yaml);
        // All sources are packed again, so a packed file that a test deleted comes back here.
        pack::PackContent(m_Content.Path(), m_Data.Path());
        engine::FileUtils::instance().purgeCachedPaths();
    }

    engine::Node* AddNode(engine::Vec2 position = {}) {
        const auto node = engine::Make<engine::Node>();
        node->setPosition(position);
        m_Scene->addChild(node);
        return node;
    }

    engine::Retained<NVrAniAction> Play(const std::string& file, int motion = 0, engine::Node* node = nullptr) {
        // The file must exist, since the result is dereferenced unchecked. Recording starts before
        // PlayMotion so that events of frame 0 are logged.
        engine::Retained<NVrAniAction> player = NVrAniAction::create(file, node ? node : m_Owner);
        Record(*player);
        player->PlayMotion(motion, player->GetOwner());
        return player;
    }

    void Record(NVrAniAction& player) {
        using enum eVR_CALLBACK_TYPE;
        const std::map<eVR_CALLBACK_TYPE, std::string> words = {
            {Loop, "loop"}, {Jump, "jump"}, {Hold, "hold"}, {End, "end"}, {Collision, "collision"}};
        // The word is captured by value because the map dies on return. A player keeps the first
        // callback of a type, so a test cannot replace these later.
        for (const auto& word : words) player.AddCallback([this, word] { m_Log.push_back(word.second); }, word.first);
        player.AddCallback([this](int value) { m_Log.push_back(std::to_string(value)); }, Trigger);
    }
    Log TakeLog() { return std::exchange(m_Log, {}); }

    TempDir m_Content;
    engine::Node* m_Owner;
    Log m_Log;
};

}  // namespace test
