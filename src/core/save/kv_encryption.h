#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace scrimo {

/// A text could not be deciphered, or a key has a size that the cipher does not take.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Texts under one pass phrase, in the form shared by saved data and the team hub: Base64 of the vector's length (four
/// bytes, little-endian), the vector, and AES-256-CBC. Deriving the key is slow, so keep the object while it is needed.
/// An empty text or pass phrase throws std::invalid_argument with the argument's name.
class StringCipher {
public:
    StringCipher(std::string_view sharedSecret, std::string_view salt);
    StringCipher(const StringCipher&) = delete;
    StringCipher& operator=(const StringCipher&) = delete;
    ~StringCipher();

    std::string Encrypt(std::string_view plainText) const;
    std::string Decrypt(std::string_view cipherText) const;
    /// For texts from outside: none in place of any error.
    std::optional<std::string> TryDecrypt(std::string_view cipherText) const;

private:
    std::string key;
};

/// One-off enciphering with the salt of the settings.
struct KVEncryption {
    static std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret);
    static std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret);

    /// Takes a block that is preceded by its length off the front of `stream`.
    static std::string_view ReadByteArray(std::string_view& stream);

    /// With a key of 16, 24 or 32 bytes as it stands, and the vector in front without its length.
    static std::string EncryptString(std::string_view text, std::string_view keyString);
    static std::string DecryptString(std::string_view cipherText, std::string_view keyString);

    /// Capital letters and digits from the world's generator, so not for secrets.
    static std::string RandomString(int length);
};

} // namespace scrimo
