/*
 * Takes the screen's size once, at construction; the layer does not follow later changes.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(Director::instance().getVisibleSize());
    Node::setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
}

}  // namespace engine
