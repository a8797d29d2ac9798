#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween_engine.h"

#include "support/engine_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

// A scene with a node to put tween components on, and a journal of the events they raise.
class TweenTest : public testsupport::EngineTest {
protected:
    TweenTest() {
        frames(1);
        node.setActive(false);
    }

    // Writes the name into the journal each time the event is raised.
    void note(platform::Event<>& event, std::string name) {
        event.addListener([this, name] { journal.push_back(name); });
    }
    int countOf(const std::string& name) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), name));
    }
    std::size_t running() { return platform::TweenEngine::current().count(node); }

    platform::Node& node = root().createChild("Tweened");
    std::vector<std::string> journal;
};
