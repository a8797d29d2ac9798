/*
 * Does the singleton template's work on nodes: it tests whether a component is leaving, hangs a
 * new one under the persistent scene's root, and queues a node for destruction while an engine
 * exists.
 */
#include "platform/scene/component_singleton.h"

#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace platform::singleton_detail {

bool isLeaving(const Component& component) {
    // Queueing a node does not mark its components as destroyed, so the node's own flag is tested
    // too.
    return component.isDestroyed() || component.node().isDestroyPending();
}

void attachToKeptNode(const std::string& nodeName, std::unique_ptr<Component> component) {
    Node& kept = Engine::current().scenes().persistentScene().root().createChild(nodeName);
    kept.attachComponent(std::move(component));
}

void destroyNodeOf(Component& component) {
    if (Engine::exists()) {
        Engine::current().queueDestroy(component.node());
    }
}

} // namespace platform::singleton_detail
