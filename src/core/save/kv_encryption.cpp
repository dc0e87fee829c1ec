/*
 * Enciphers and deciphers texts with AES in CBC mode, in two Base64 forms. StringCipher derives
 * its key from a pass phrase once and writes the vector's length before the vector; EncryptString
 * and DecryptString take the key as it stands and leave the length out, so neither form can be
 * read as the other. Both forms pass through Seal and Unseal, where a failure becomes a
 * CipherError.
 */
#include "core/save/kv_encryption.h"

#include "core/util/kv_util_rand.h"
#include "services/crypto/crypto.h"
#include "services/services.h"

#include <boost/endian/conversion.hpp>
#include <optional>

namespace scrimo {
namespace {

// Part of the stored form: with another count the same pass phrase gives another key, and texts
// enciphered earlier can no longer be read.
constexpr int keyIterations = 1000;
constexpr std::size_t keySize = 32;
constexpr std::size_t vectorSize = 16;
// The number 16 as four little-endian bytes. The explicit count is needed, because without it the
// view would end at the first zero byte and hold one byte.
constexpr std::string_view vectorSizeBytes{"\x10\0\0\0", 4};

void RequireText(std::string_view text, const char* argumentName) {
    if (text.empty()) {
        throw std::invalid_argument(argumentName);
    }
}

std::string OrFail(std::optional<std::string> result, const char* reason) {
    if (!result) {
        throw CipherError(reason);
    }
    return std::move(*result);
}

/// A fresh vector, and the text enciphered with it.
std::string Seal(std::string_view key, std::string_view text) {
    // A new vector for each text makes equal texts come out different, so enciphered texts cannot
    // be compared to tell whether their contents are equal.
    const std::string vector = SecureRandomBytes(vectorSize);
    return vector + OrFail(EncryptCbc(BlockCipher::Aes, key, vector, text), "The key has an invalid size");
}

std::string Unseal(std::string_view key, std::string_view vector, std::string_view enciphered) {
    return OrFail(DecryptCbc(BlockCipher::Aes, key, vector, enciphered), "The key is wrong or the text is damaged");
}

std::string BytesOf(std::string_view cipherText) { return OrFail(Base64Decode(cipherText), "The text is not Base64"); }

} // namespace

StringCipher::StringCipher(std::string_view sharedSecret, std::string_view salt) {
    RequireText(sharedSecret, "sharedSecret");
    key = DeriveKey(sharedSecret, salt, keyIterations, keySize);
}

StringCipher::~StringCipher() { Wipe(key); }

std::string StringCipher::Encrypt(std::string_view plainText) const {
    RequireText(plainText, "plainText");
    return Base64Encode(std::string(vectorSizeBytes) + Seal(key, plainText));
}

std::string StringCipher::Decrypt(std::string_view cipherText) const {
    RequireText(cipherText, "cipherText");
    const std::string bytes = BytesOf(cipherText);
    std::string_view stream = bytes;
    // Moves `stream` past the length and the vector, which leaves the enciphered text. Both views
    // point into `bytes`, which must live until Unseal returns.
    const std::string_view vector = KVEncryption::ReadByteArray(stream);
    return Unseal(key, vector, stream);
}

std::optional<std::string> StringCipher::TryDecrypt(std::string_view cipherText) const {
    try {
        // Decrypt would throw std::invalid_argument for an empty text, and the handler below
        // catches CipherError alone.
        return cipherText.empty() ? std::nullopt : std::optional(Decrypt(cipherText));
    } catch (const CipherError&) {
        return std::nullopt;
    }
}

std::string KVEncryption::EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) {
    // Checked before the cipher is built, so that an empty text fails without the slow derivation
    // of a key.
    RequireText(plainText, "plainText");
    return StringCipher(sharedSecret, TheServices().settings.cipherSalt).Encrypt(plainText);
}

std::string KVEncryption::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) {
    RequireText(cipherText, "cipherText");
    return StringCipher(sharedSecret, TheServices().settings.cipherSalt).Decrypt(cipherText);
}

std::string KVEncryption::RandomString(int length) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += KvUtilRand::TakeRandom1(alphabet);
    }
    return text;
}

// With 52 bytes that begin with the length 16, the prefix leaves 48, the first 16 are returned,
// and 32 stay in `stream`. The result is a view of the caller's bytes, not a copy.
std::string_view KVEncryption::ReadByteArray(std::string_view& stream) {
    if (stream.size() < vectorSizeBytes.size()) {
        throw CipherError("Stream did not contain properly formatted byte array");
    }
    // Read without a sign, a negative length is one more that is too long.
    const std::size_t length = boost::endian::load_little_u32(reinterpret_cast<const unsigned char*>(stream.data()));
    stream.remove_prefix(vectorSizeBytes.size());
    if (length > stream.size()) {
        throw CipherError("Did not read byte array properly");
    }

    const std::string_view block = stream.substr(0, length);
    stream.remove_prefix(length);
    return block;
}

std::string KVEncryption::EncryptString(std::string_view text, std::string_view keyString) {
    return Base64Encode(Seal(keyString, text));
}

std::string KVEncryption::DecryptString(std::string_view cipherText, std::string_view keyString) {
    const std::string bytes = BytesOf(cipherText);
    if (bytes.size() <= vectorSize) {
        throw CipherError("The text is cut short"); // nothing follows the vector, not even the block of padding
    }
    return Unseal(keyString, bytes.substr(0, vectorSize), bytes.substr(vectorSize));
}

} // namespace scrimo
