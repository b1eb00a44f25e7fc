// The localisation table that widgets look their texts up in: a table of texts per language,
// loaded from the game's assets, and the language it currently answers in. The language name is
// the game's to choose; the table starts with none until the game sets one.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class Localization {
  public:
    static const std::string& Language() { return language_; }
    static void SetLanguage(std::string_view name) { language_ = name; }

  private:
    static inline std::string language_;
};

}  // namespace engine
