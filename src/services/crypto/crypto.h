#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Cryptographic primitives. Bytes travel in strings, and text is its UTF-8 bytes.
namespace scrimo {

/// The standard alphabet, with padding.
std::string Base64Encode(std::string_view bytes);

/// None unless the text is well formed. Blanks and line breaks are skipped.
std::optional<std::string> Base64Decode(std::string_view text);

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

/// Unpredictable bytes from the system; they never follow the world's seed.
std::string SecureRandomBytes(std::size_t count);

/// A random GUID: lower-case hexadecimal digits in the groups 8-4-4-4-12.
std::string NewGuid();

/// PBKDF2 with HMAC-SHA1. Slow by design: about a millisecond for a thousand iterations.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t keySize);

/// Overwrites key material before its memory is given back.
void Wipe(std::string& secret);

enum class BlockCipher {
    Aes,       ///< a key of 16, 24 or 32 bytes and a vector of 16
    TripleDes, ///< a key of 16 or 24 bytes and a vector of 8
};

/// CBC mode with PKCS7 padding. None when the key or the vector has a size that the cipher does not take.
std::optional<std::string> EncryptCbc(BlockCipher cipher, std::string_view key, std::string_view vector,
                                      std::string_view plain);

/// The inverse of EncryptCbc. None also when the bytes are cut short or their padding is wrong.
std::optional<std::string> DecryptCbc(BlockCipher cipher, std::string_view key, std::string_view vector,
                                      std::string_view enciphered);

} // namespace scrimo
