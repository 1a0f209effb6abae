// A running scene on a view that draws nothing, with a clock turned by hand and a log of what happened.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"

namespace engine {

class StageFixture : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    StageFixture() {
        // The view and the scene are in place before the first frame, which has a length of 0, so
        // a test starts with no time passed.
        director.setView(Make<View>(Size(800, 600)));
        scene = Make<Scene>();
        director.runWithScene(scene);
        director.runFrame(0);
    }
    // The director is shared by the whole process, so it is shut down here, while the log that
    // callbacks may write to still exists.
    ~StageFixture() override { director.shutDown(); }

    template <class T = Node, class... Args>
    Retained<T> Add(Args&&... args) {
        auto node = Make<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    void RunFrames(int count, float dt) {
        for (int i = 0; i < count; ++i) director.runFrame(dt);
    }

    std::function<void()> Note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
    // Empties the log as well, so the next check sees what happened since this one.
    Log TakeLog() { return std::exchange(log, {}); }

    Director& director = Director::instance();
    Log log;
    Retained<Scene> scene;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    // Leaves room for float rounding.
    return arg.distance(Vec2(x, y)) < 0.01f;
}

}  // namespace engine
