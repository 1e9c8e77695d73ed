/*
 * Checks that a StoreKey kept by the caller gives the same answers as a plain name, on stores
 * opened in a temporary folder. The first test holds three keys through a list of cumulative
 * changes and compares reads by key with reads by name after each change. The second takes one key
 * to several stores in turn, where anything remembered from one store would be wrong in the next.
 */
#include "engine/store/StoreKey.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using engine::PreferenceStore;
using engine::StoreKey;

// The name is joined to the folder's path, so opening the same name twice in one folder reaches
// the same file.
std::unique_ptr<PreferenceStore> OpenIn(const TempFolder& folder, const std::string& name) {
    return PreferenceStore::Open(folder.Path() + "/" + name);
}

// A key kept across reads reads what a lookup by name reads, whatever was written, deleted or added between two
// reads, keys beside it included.
TEST(StoreKey, ReadsWhatTheNameReadsAfterEveryWriteDeleteAndAddition) {
    TempFolder folder;
    auto store = OpenIn(folder, "keys.db");
    store->SetInt("LEVEL", 3);
    store->SetString("PRICE", "750");
    const StoreKey level("LEVEL");
    const StoreKey price("PRICE");
    const StoreKey later("LATER");  // absent when first read
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> change;
    };
    // The order matters, since each change acts on what the earlier ones left: LEVEL goes from 3
    // to 4, to a float, to 5, is deleted, comes back as 6, is wiped and ends as 7.
    const std::vector<Case> cases = {
        {"nothing", [](PreferenceStore&) {}},
        {"new values", [](PreferenceStore& s) { s.SetInt("LEVEL", 4); s.SetString("PRICE", "900"); }},
        {"the same values", [](PreferenceStore& s) { s.SetInt("LEVEL", 4); s.SetString("PRICE", "900"); }},
        {"another kind", [](PreferenceStore& s) { s.SetFloat("LEVEL", 2.0f); s.SetInt("PRICE", 900); }},
        {"the kinds back", [](PreferenceStore& s) { s.SetInt("LEVEL", 5); s.SetString("PRICE", "1k"); }},
        {"an absent key added", [](PreferenceStore& s) { s.SetInt("LATER", 8); }},
        {"another key added", [](PreferenceStore& s) { s.SetInt("OTHER", 1); }},
        {"a delete", [](PreferenceStore& s) { s.DeleteKey("LEVEL"); }},
        {"the key written again", [](PreferenceStore& s) { s.SetInt("LEVEL", 6); }},
        {"another key deleted", [](PreferenceStore& s) { s.DeleteKey("OTHER"); }},
        {"a delete-all", [](PreferenceStore& s) { s.DeleteAll(); }},
        {"all written again", [](PreferenceStore& s) {
             s.SetString("PRICE", "2k");
             s.SetInt("LATER", 9);
             s.SetInt("LEVEL", 7);
         }},
        {"a flush", [](PreferenceStore& s) { s.Flush(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*store);
        EXPECT_EQ(store->GetInt(level, -1), store->GetInt("LEVEL", -1));
        EXPECT_EQ(store->GetInt(later, -1), store->GetInt("LATER", -1));
        EXPECT_EQ(store->HasKey(later), store->HasKey("LATER"));
        EXPECT_EQ(store->HasKey(level), store->HasKey("LEVEL"));
        for (const char* text : {"750", "900", "1k", "2k"}) {
            EXPECT_EQ(store->HoldsString(price, text), store->HoldsString("PRICE", text)) << text;
        }
    }
    // Agreement alone would also hold if both reads went wrong alike, so one fixed value is
    // checked too: 7, the last one written.
    EXPECT_EQ(store->GetInt(level, -1), 7);
}

// One key read from two stores, one after the other and again, and from a store opened where a closed one stood,
// reads each store's own entry.
TEST(StoreKey, ReadsTheEntryOfTheStoreItIsReadFrom) {
    TempFolder folder;
    auto first = OpenIn(folder, "first.db");
    auto second = OpenIn(folder, "second.db");
    first->SetInt("MAP", 1);
    second->SetInt("MAP", 2);
    const StoreKey map("MAP");
    // The second round returns to the first store after a read from the second, so a place
    // remembered from the wrong store would show.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first->GetInt(map, 0), 1);
        EXPECT_EQ(second->GetInt(map, 0), 2);
    }
    first->Flush();
    first.reset();
    auto reopened = OpenIn(folder, "first.db");
    reopened->SetInt("MAP", 3);
    EXPECT_EQ(reopened->GetInt(map, 0), 3);
    second.reset();
    auto fresh = OpenIn(folder, "fresh.db");
    // MAP is not written to this store, so the key must give the fallback -1 although it has just
    // found entries elsewhere.
    EXPECT_EQ(fresh->GetInt(map, -1), -1);
}

}  // namespace
