#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable name of a type, as log lines name a component's class.
std::string typeName(const std::type_info& type);

} // namespace platform
