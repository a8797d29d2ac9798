#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/node.h"

namespace platform {

// Delivery of pointer notices to the components that handle them. Only components that are
// enabled on active nodes receive notices.

template <class Handler> using PointerHandlerFn = void (Handler::*)(PointerEventData&);

// Whether the node has a receiving component of that kind.
template <class Handler> bool handles(const Node& node) {
    for (const auto& c : node.components()) {
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Calls the handlers of that kind on the node itself; returns how many received it.
template <class Handler>
int execute(Node& node, PointerHandlerFn<Handler> fn, PointerEventData& event) {
    int received = 0;
    // Index walk: a handler may add components while it runs.
    for (std::size_t i = 0; i < node.components().size(); ++i) {
        Component* c = node.components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(c); handler && c->isActiveAndEnabled()) {
            (handler->*fn)(event);
            ++received;
        }
    }
    return received;
}

// The nearest node from `start` up the tree that handles that kind, or none.
template <class Handler> Node* findHandler(Node* start) {
    for (Node* n = start; n; n = n->parent()) {
        if (handles<Handler>(*n)) {
            return n;
        }
    }
    return nullptr;
}

// Delivers to the nearest handling node up the tree; returns that node, or none.
template <class Handler>
Node* executeHierarchy(Node* start, PointerHandlerFn<Handler> fn, PointerEventData& event) {
    Node* target = findHandler<Handler>(start);
    if (target) {
        execute(*target, fn, event);
    }
    return target;
}

// Hands a notice on to every handler of that kind on `from` and each of its ancestors, nearest
// first, until one marks the notice used. Returns how many received it.
template <class Handler>
int handOnToAncestors(Node& from, PointerHandlerFn<Handler> fn, PointerEventData& event) {
    int received = 0;
    for (Node* n = &from; n && !event.used; n = n->parent()) {
        received += execute(*n, fn, event);
    }
    return received;
}

} // namespace platform
