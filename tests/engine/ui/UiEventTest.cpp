#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/UiEvent.h"

using engine::UiEvent;

namespace {

using Calls = std::vector<std::pair<char, int>>;  // which listener, with which value

TEST(UiEventTest, NestedFiringAndListenersAddedOrRemovedDuringARun) {
    UiEvent<int> changed;
    Calls calls;
    int lateId = 0;
    changed.Add([&](int v) {
        calls.emplace_back('a', v);
        if (v == 1) changed.Invoke(2);  // a listener sets the value again
    });
    changed.Add([&](int v) {
        calls.emplace_back('b', v);
        if (v == 1 && lateId == 0) lateId = changed.Add([&](int w) { calls.emplace_back('l', w); });
    });
    changed.Invoke(1);
    // The nested run saw both listeners (the late one did not exist yet); the outer run went on
    // with its own snapshot, which did not have the late listener either.
    EXPECT_EQ(calls, (Calls{{'a', 1}, {'a', 2}, {'b', 2}, {'b', 1}}));
    calls.clear();
    changed.Invoke(3);
    EXPECT_EQ(calls, (Calls{{'a', 3}, {'b', 3}, {'l', 3}}));
    changed.Remove(lateId);
    changed.Clear();
    changed.Invoke(4);
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
