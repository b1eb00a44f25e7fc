/*
 * Turns a runtime type into its bare class name, falling back to the mangled name when demangling
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments and namespaces: "ns::Foo<int>" -> "Foo".
    if (auto angle = name.find('<'); angle != std::string::npos) name.resize(angle);
    // Template arguments must already be gone: in "a::Foo<b::Bar>" the last "::" is the one before
    // Bar.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace engine
