/*
 * Checks how the default data folder follows the environment: an absolute XDG_DATA_HOME wins, and
 * a relative or unset one falls back to HOME. Scoped guards set the variables and put them back,
 * so nested blocks can try one value after another.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/platform/DataDir.h"

namespace {

// Sets or clears one environment variable for the test's lifetime.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied, since a later setenv may invalidate the pointer. An empty optional means the
        // variable was unset, which differs from an empty value.
        if (const char* old = getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataDir, FollowsXdgDataHomeElseHome) {
    const ScopedEnv home("HOME", "/home/rider");
    {
        const ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(engine::DefaultDataDir(), "/data/xdg/lanesplit");
    }
    {
        const ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
        EXPECT_EQ(engine::DefaultDataDir(), "/home/rider/.local/share/lanesplit");
    }
    {
        const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(engine::DefaultDataDir(), "/home/rider/.local/share/lanesplit");
    }
}
