// The profile's text scrambler. Each character is XORed with a key character, offset by the key's
// length and written as two characters of a private 65-character alphabet, one per four bits, with
// a position that also depends on a phase running 0..3 over the output. Saved profiles can be read
// only with this alphabet and the keys of StringEncryptor, so none of them may ever change.
//
// The scrambled form holds eight bits per character, which fits ASCII only: Encode turns every
// non-ASCII character (each UTF-8 sequence, or stray byte) into '?' first, so what comes back from
// Decode is always exactly what was scrambled. Decode accepts any input: characters outside the
// alphabet count as zero bits, a trailing half character is dropped, and results outside ASCII
// (only possible from damaged input) come back as '?'.
#pragma once
#include <string>
#include <string_view>

class XOREncryptionDecryption {
  public:
    // Letters, digits, '-', '_' and '.': nothing that needs escaping anywhere, no blank, no '='.
    static constexpr std::string_view _b64 =
        "meCDkbwBuFSJ9-ohUjrsvN3_zWAxLt46gfEKdcV7M18Yin5ZTp.qGQaRyO02HXlIP";

    // key: ASCII; an empty key scrambles with no XOR at all.
    static std::string Encode(std::string_view text, std::string_view key);
    static std::string Decode(std::string_view text, std::string_view key);

    // The binary digits of value, most significant first, left-padded with '0' to width; a value
    // below 1 gives width zeros.
    static std::string DecToBinary(int value, int width);
    // The value of a string of binary digits; anything else, or a value past the int range, gives 0.
    static int BinToDec(std::string_view bits);
    // The alphabet character at position n; "=" for a position outside the alphabet.
    static std::string GetB64FromN(int n);
    // The position of c in the alphabet, -1 when it is not in it.
    static int GetNFromB64(char c);
};
