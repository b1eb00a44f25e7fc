// Host activities for tests: one that records every call, one that throws from every call, and
// a scope that installs a host for one test and removes it after.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/HostActivity.h"

struct HostCall {
    std::string method;
    std::vector<std::string> arguments;
    bool operator==(const HostCall&) const = default;
};

class RecordingHost : public engine::HostActivity {
  public:
    std::vector<HostCall> calls;
    void Invoke(const std::string& method, const std::vector<std::string>& arguments) override {
        calls.push_back({method, arguments});
    }
    int CountOf(const std::string& method) const {
        int n = 0;
        for (const auto& c : calls) n += c.method == method;
        return n;
    }
};

class ThrowingHost : public engine::HostActivity {
  public:
    int attempts = 0;
    void Invoke(const std::string& method, const std::vector<std::string>&) override {
        ++attempts;
        throw std::runtime_error("host failed in " + method);
    }
};

class InstalledHost {
  public:
    explicit InstalledHost(engine::HostActivity* host) { engine::HostActivity::SetCurrent(host); }
    ~InstalledHost() { engine::HostActivity::SetCurrent(nullptr); }
    InstalledHost(const InstalledHost&) = delete;
    InstalledHost& operator=(const InstalledHost&) = delete;
};
