/*
 * Binds the two fixed keys to the XOR codec. Text must be decoded with the key that encoded it: a
 * wrong key gives garbled text, not an error.
 */
#include "core/StringEncryptor.h"

#include "core/XOREncryptionDecryption.h"

std::string StringEncryptor::EncryptStr(std::string_view s) {
    return XOREncryptionDecryption::Encode(s, kMainKey);
}

std::string StringEncryptor::EncryptStrControl(std::string_view s) {
    return XOREncryptionDecryption::Encode(s, kControlKey);
}

std::string StringEncryptor::DecryptStr(std::string_view s) {
    return XOREncryptionDecryption::Decode(s, kMainKey);
}

std::string StringEncryptor::DecryptStrControl(std::string_view s) {
    return XOREncryptionDecryption::Decode(s, kControlKey);
}
