/*
 * Reads the visible size once, when the scene is constructed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    Node::setContentSize(Director::instance().getVisibleSize());
}

}  // namespace engine
