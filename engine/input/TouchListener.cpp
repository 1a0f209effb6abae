/*
 * Ties registration to the object's lifetime: the constructor enters it in the dispatcher's list,
 * and the destructor takes it out.
 */
#include "engine/input/TouchListener.h"

#include "engine/scene/Director.h"

namespace engine {

TouchListener::TouchListener(int priority, Callback callback) : m_priority(priority), m_callback(std::move(callback)) {
    Director::instance().getInput().addListener(*this);
}

TouchListener::~TouchListener() {
    Director::instance().getInput().removeListener(*this);
}

}  // namespace engine
