// Where the UI gets its localised texts: a lookup from key to text that the game installs once
// its localisation table is loaded. Without one, a key reads as itself. Static labels and the
// captions of pop-up lists go through here.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class UiLocalization {
  public:
    using Lookup = std::function<std::string(std::string_view key)>;

    // Installs the lookup (an empty one restores "key reads as itself") and refreshes the labels.
    static void SetLookup(Lookup lookup);
    static std::string Localize(std::string_view key);
    // The texts changed (another language): localised labels fetch theirs again.
    static void NotifyChanged();
    // Changes with every SetLookup and NotifyChanged.
    static long serial();
};

}  // namespace engine
