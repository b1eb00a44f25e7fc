// The store keeps main and control copies side by side, so the main-copy name of one save key must
// never be the control-copy name of another: a save of one would silently corrupt the other.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/StringEncryptor.h"

namespace {

template <typename... Parts>
std::string Joined(const Parts&... parts) {
    std::string out;
    (out.append(parts), ...);
    return out;
}

// A representative set of the profile's save keys, including the per-bike, per-glove, per-world
// and per-mission extensions; to be replaced by the full list of the game's keys.
const std::vector<std::string>& AllSaveKeysForTest() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"h5tr7ew6qg", "mmn889443a", "kkkkkkkkkh", "bgt5431000", "z368008311",
                                      "bu88oom012", "ccxxzza142", "gear77nnvv", "asd336ghh3", "bvbbfgt46c",
                                      "111nnmk99o", "0987mnbv1q", "y7t6y7u8bv", "7v7v7v7111", "t6t6t66t66"};
        for (int bike = 0; bike < 30; ++bike) {
            for (const char* base : {"guyex93vgh", "w2e3r4vvvf", "w2e3r4vvvr", "w2e3r4vvvv", "w2e3r4vvvw"}) {
                k.push_back(Joined(base, std::to_string(bike)));
            }
            for (const char* axis : {"0", "1", "2"})
                k.push_back(Joined("qqrrbb09xx", std::to_string(bike), axis));
        }
        for (int glove = 0; glove < 10; ++glove) k.push_back(Joined("ywun731v51", std::to_string(glove)));
        for (int world = 0; world < 5; ++world) {
            k.push_back(Joined("8j876gg442", std::to_string(world)));
            for (int mission = 0; mission < 12; ++mission) {
                const std::string suffix = Joined("_", std::to_string(world), "_", std::to_string(mission));
                k.push_back(Joined("b7890okm11", suffix));
                k.push_back(Joined("zzammk1qa1", suffix));
            }
        }
        return k;
    }();
    return keys;
}

bool IsSaveKeyCharacter(unsigned c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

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
