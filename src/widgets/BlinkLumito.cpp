#include "widgets/BlinkLumito.h"

#include "platform/core/random.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

void BlinkLumito::OpenEyes() {
    show(true);
    invoke("CloseEyes", minOpenEyes + platform::Random::instance().value() * deltaOpenEyes);
}

void BlinkLumito::CloseEyes() {
    show(false);
    invoke("OpenEyes", minCloseEyes + platform::Random::instance().value() * deltaCloseEyes);
}

void BlinkLumito::show(bool open) {
    if (openEyes) {
        openEyes->setActive(open);
    }
    if (closeEyes) {
        closeEyes->setActive(!open);
    }
}

const platform::OperationTable& BlinkLumito::operations() const {
    static const auto table = platform::OperationTable::of<BlinkLumito>(
        {{"OpenEyes", &BlinkLumito::OpenEyes}, {"CloseEyes", &BlinkLumito::CloseEyes}});
    return table;
}

void BlinkLumito::remapReferences(const platform::CloneMap& map) {
    map.remap(openEyes);
    map.remap(closeEyes);
}
