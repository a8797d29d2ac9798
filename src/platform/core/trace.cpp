/*
 * Stamps each effect line with the time and hands it to one process-wide sink, dropping it while
 * no sink is set.
 */
#include "platform/core/trace.h"

#include <cstdio>

namespace platform {
namespace {

Trace::Sink& sink() {
    static Trace::Sink s;
    return s;
}

Trace::Clock& clock() {
    static Trace::Clock c;
    return c;
}

} // namespace

void Trace::setSink(Sink s) {
    sink() = std::move(s);
}

void Trace::setClock(Clock c) {
    clock() = std::move(c);
}

bool Trace::enabled() {
    return static_cast<bool>(sink());
}

void Trace::write(std::string_view effect) {
    if (!sink()) {
        return;
    }
    // With no clock set the stamp is zero, so the line begins with "0.00 ".
    const double now = clock() ? clock()() : 0.0;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.2f ", now);
    sink()(stamp + std::string(effect));
}

} // namespace platform
