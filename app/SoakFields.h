// Reading the probe fields the soak's rider looks at (name to the value as `probe` prints it).
#pragma once
#include <charconv>
#include <map>
#include <string>

namespace soak {

inline double Number(const std::map<std::string, std::string>& fields, const std::string& name) {
    auto it = fields.find(name);
    double value = 0;
    if (it == fields.end()) return 0;
    std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
    return value;
}

inline std::string Text(const std::map<std::string, std::string>& fields, const std::string& name) {
    auto it = fields.find(name);
    return it == fields.end() ? std::string() : it->second;
}

inline bool IsTrue(const std::map<std::string, std::string>& fields, const std::string& name) {
    auto it = fields.find(name);
    return it != fields.end() && it->second == "true";
}

}  // namespace soak
