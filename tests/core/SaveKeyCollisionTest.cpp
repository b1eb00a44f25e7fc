// The store keeps main and control copies side by side, so the main-copy name of one save key must
// never be the control-copy name of another: a save of one would silently corrupt the other.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/BikeTable.h"
#include "core/SaveConstants.h"
#include "core/StringEncryptor.h"

namespace {

// The career's two worlds of at most 42 missions.
constexpr int kWorlds = 2;
constexpr int kMissionsPerWorld = 42;

// Ids 0 to 99 and every id of the game's roster.
std::set<int> BikeIdsForTest() {
    std::set<int> ids;
    for (int id = 0; id < 100; ++id) ids.insert(id);
    const BikeTable roster = ReadBikeTable(BikeTablePath());
    EXPECT_TRUE(roster.ok()) << roster.error;
    for (const BikeTableRow& row : roster.rows) ids.insert(row.uniqueId);
    return ids;
}

// Every key text the game writes: each logical key, extended the way its scope says.
const std::vector<std::string>& AllSaveKeysForTest() {
    static const std::vector<std::string> keys = [] {
        const std::set<int> bikeIds = BikeIdsForTest();
        std::vector<std::string> k;
        for (const SaveKey& key : SaveConstants::kAllKeys) {
            switch (key.scope) {
                case SaveKeyScope::Single:
                    k.emplace_back(key.text);
                    break;
                case SaveKeyScope::PerBike:
                    for (const int id : bikeIds) k.push_back(SaveConstants::KeyForBike(key.text, id));
                    break;
                case SaveKeyScope::PerBikeVector:
                    for (const int id : bikeIds) {
                        for (const char* axis : {"0", "1", "2"}) {
                            k.push_back(SaveConstants::KeyForBike(key.text, id) + axis);
                        }
                    }
                    break;
                case SaveKeyScope::PerGlove:
                    for (int glove = 0; glove < 10; ++glove)
                        k.push_back(SaveConstants::KeyForGlove(key.text, glove));
                    break;
                case SaveKeyScope::PerWorld:
                    for (int world = 0; world < kWorlds; ++world) {
                        k.push_back(SaveConstants::KeyForWorld(key.text, world));
                    }
                    break;
                case SaveKeyScope::PerMission:
                    for (int world = 0; world < kWorlds; ++world) {
                        for (int mission = 0; mission < kMissionsPerWorld; ++mission) {
                            k.push_back(SaveConstants::KeyForMission(key.text, world, mission));
                        }
                    }
                    break;
            }
        }
        return k;
    }();
    return keys;
}

bool IsSaveKeyCharacter(unsigned c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

TEST(SaveKeys, EveryLogicalKeyAndFieldIsDistinct) {
    std::set<std::string_view> texts;
    std::set<std::string_view> fields;
    for (const SaveKey& key : SaveConstants::kAllKeys) {
        EXPECT_TRUE(texts.insert(key.text).second) << "repeated key text " << key.text;
        EXPECT_TRUE(fields.insert(key.field).second) << "repeated field " << key.field;
    }
    EXPECT_EQ(texts.size(), 126u);  // the save groups' keys and the clock record
    EXPECT_EQ(SaveConstants::KeyForMission(SaveConstants::mission, 1, 35), "b7890okm11_1_35");
    EXPECT_EQ(SaveConstants::KeyForBike(SaveConstants::motorDecal1, 22), "w2e3r4vvvv22");
}

TEST(SaveKeys, NoMainCopyNameIsAnotherKeysControlCopyName) {
    std::set<std::string> mainNames;
    std::set<std::string> controlNames;
    for (const std::string& key : AllSaveKeysForTest()) {
        EXPECT_TRUE(mainNames.insert(StringEncryptor::EncryptStr(key)).second) << "repeated key " << key;
        controlNames.insert(StringEncryptor::EncryptStrControl(key));
    }
    for (const std::string& name : mainNames) EXPECT_FALSE(controlNames.contains(name));
}

// Why it holds for any key, not just the listed ones: both scramblings put a character c at
// position i through the same bits of c ^ key[i % 9], so a main name of key A equals a control name
// of key B exactly when B[i] == A[i] ^ kMainKey[j] ^ kControlKey[j] everywhere. The keys are chosen
// so that this XOR takes every character a save key may hold (a-z, 0-9, '_') outside that set.
TEST(SaveKeys, KeysDifferInAWayNoSaveKeyCharacterCanBridge) {
    for (const std::string& key : AllSaveKeysForTest()) {
        for (const char c : key) EXPECT_TRUE(IsSaveKeyCharacter(static_cast<unsigned char>(c))) << key;
    }
    for (size_t j = 0; j < StringEncryptor::kMainKey.size(); ++j) {
        const unsigned difference = static_cast<unsigned char>(StringEncryptor::kMainKey[j]) ^
                                    static_cast<unsigned char>(StringEncryptor::kControlKey[j]);
        for (unsigned c = 0; c < 128; ++c) {
            if (IsSaveKeyCharacter(c)) {
                EXPECT_FALSE(IsSaveKeyCharacter(c ^ difference))
                    << "key position " << j << ", character " << c;
            }
        }
    }
}
