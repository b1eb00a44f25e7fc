// The two scramblings of the saved profile: every saved value is kept once under the main key and
// once under the control key (see SaveHelper). The keys are part of the saved format and never
// change.
//
// Position by position, the two keys differ by an XOR that maps every character a save key can
// hold (a-z, 0-9, '_') to one it cannot hold, so the main-copy name of one save key can never
// equal the control-copy name of another.
#pragma once
#include <string>
#include <string_view>

class StringEncryptor {
  public:
    static constexpr std::string_view kMainKey = "Vk4QeZ8rT";
    static constexpr std::string_view kControlKey = "wJP%D$XS&";

    static std::string EncryptStr(std::string_view s);
    static std::string EncryptStrControl(std::string_view s);
    static std::string DecryptStr(std::string_view s);
    static std::string DecryptStrControl(std::string_view s);
};
