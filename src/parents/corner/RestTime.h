#pragma once

#include "platform/scene/component.h"

class Main;

// The rest screen's watch: once the day has turned (or the limit was lifted or raised), the
// child may play again and the main menu comes back.
class RestTime : public platform::ComponentOf<RestTime> {
public:
    static constexpr double kCheckEverySeconds = 1;

    Main* main = nullptr;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void update() override;

private:
    double sinceCheck_ = 0;
};
