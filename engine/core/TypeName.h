// The short (unqualified) name of a C++ type, e.g. "MenuManager".
#pragma once
#include <string>
#include <typeinfo>

namespace engine {

std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
