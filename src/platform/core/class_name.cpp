/*
 * Reads the dynamic type through typeid, demangles its name and keeps what follows the last "::".
 */
#include "platform/core/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/object.h"

namespace platform {

std::string ClassName(const Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // The demangler allocates with malloc, so the buffer needs std::free; on failure the mangled
    // name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace platform
