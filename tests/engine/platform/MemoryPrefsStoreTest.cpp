/*
 * Checks the in-memory prefs store on its own, then as the store that engine::Prefs() returns
 * until SetPrefs installs another.
 */
#include <gtest/gtest.h>

#include "engine/platform/MemoryPrefsStore.h"

TEST(MemoryPrefsStore, KeepsValuesAndCountsFlushes) {
    engine::MemoryPrefsStore store;
    store.SetString("a", "1");
    store.SetString("a", "2");
    store.SetString("b", "3");
    EXPECT_EQ(store.GetString("a", "none"), "2");
    EXPECT_EQ(store.GetString("missing", "none"), "none");

    store.DeleteKey("b");
    // Deleting an absent name must leave the other entries alone.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("a"));

    EXPECT_EQ(store.FlushCount(), 0);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.FlushCount(), 2);

    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
}

TEST(CurrentPrefs, IsInMemoryUntilAStoreIsInstalled) {
    EXPECT_NE(dynamic_cast<engine::MemoryPrefsStore*>(&engine::Prefs()), nullptr);

    engine::MemoryPrefsStore installed;
    engine::SetPrefs(&installed);
    engine::Prefs().SetString("k", "v");
    EXPECT_EQ(installed.GetString("k", ""), "v");

    // The installed store is a local, so it has to be uninstalled before the test returns, or
    // Prefs() would refer to a dead object.
    engine::SetPrefs(nullptr);
    EXPECT_NE(&engine::Prefs(), &installed);
    EXPECT_FALSE(engine::Prefs().HasKey("k"));
}
