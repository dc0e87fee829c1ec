/*
 * Wraps OpenSSL for Base64, hashing, random values, key derivation and CBC ciphers. Bytes travel
 * in std::string, whose size is the count, so zero bytes are ordinary data. Both CBC functions
 * lead to RunCbc, which picks the algorithm from the cipher and the key's length. Unusable
 * ciphers' input or Base64 gives an empty optional, whereas a failing hash, random source or key
 * derivation throws.
 */
#include "services/crypto/crypto.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace scrimo {
namespace {

// The values are those that EVP_CipherInit_ex expects for its direction.
enum class CipherDirection { Decrypt = 0, Encrypt = 1 };

const unsigned char* Input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// OpenSSL counts in int, so a string must stay below 2 GiB for its length to survive the cast.
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

const EVP_CIPHER* FindAlgorithm(BlockCipher cipher, std::size_t keySize) {
    const bool isAes = cipher == BlockCipher::Aes;
    switch (keySize) {
    case 16:
        // With 16 bytes, triple DES uses its first 8 again as the third key; with 24, all three
        // keys are separate.
        return isAes ? EVP_aes_128_cbc() : EVP_des_ede_cbc();
    case 24:
        return isAes ? EVP_aes_192_cbc() : EVP_des_ede3_cbc();
    case 32:
        return isAes ? EVP_aes_256_cbc() : nullptr;
    default:
        return nullptr;
    }
}

std::optional<std::string> RunCbc(CipherDirection direction, BlockCipher cipher, std::string_view key,
                                  std::string_view vector, std::string_view input) {
    const EVP_CIPHER* algorithm = FindAlgorithm(cipher, key.size());
    // OpenSSL receives the vector as a bare pointer and reads a full block from it, 16 bytes for
    // AES and 8 for triple DES, so the length must be checked here.
    if (!algorithm || Length(vector) != EVP_CIPHER_get_iv_length(algorithm)) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can add a whole block: 16 plain bytes become 32 under AES.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The final call writes behind the body. When deciphering, it also checks the padding, and
    // that is where damaged text or a wrong key usually shows.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), algorithm, nullptr, Input(key), Input(vector), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Output(output), &body, Input(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Output(output) + body, &tail)) {
        return std::nullopt;
    }
    // Cuts the spare room: 32 bytes of AES input that hold 21 plain ones give a body of 16 and a
    // tail of 5.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

} // namespace

std::string Base64Encode(std::string_view bytes) {
    // Each group of up to 3 bytes takes 4 digits, so 4 bytes need (4 + 2) / 3 * 4 = 8. The zero
    // that OpenSSL adds falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Output(text), Input(bytes), Length(bytes));
    return text;
}

std::string Sha256(std::string_view bytes) {
    // The digest is 32 raw bytes, not hexadecimal text.
    std::string digest(32, '\0');
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), Output(digest), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return digest;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads padding as zero bits wherever it stands, so its place is checked here.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingStart;
    // "Ab=c" has its padding start at 2, and the c after it makes the text invalid.
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', paddingStart) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    // The count returned includes the zero bytes that padding stands for, so it is compared before
    // they are cut. "TWE=" decodes to 3 bytes, of which 2 remain, "Ma". Empty text gives an empty
    // string.
    if (EVP_DecodeBlock(Output(bytes), Input(digits), Length(digits)) != Length(bytes)) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Output(bytes), Length(bytes)) != 1) {
        throw std::runtime_error("The system supplies no random bytes");
    }
    return bytes;
}

std::string NewGuid() {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx"; // version 4; the variant digit is 8 to b
    const std::string noise = SecureRandomBytes(guid.size());
    for (std::size_t i = 0; i < guid.size(); ++i) {
        const auto value = static_cast<unsigned char>(noise[i]);
        if (guid[i] == 'x') {
            // 256 is a multiple of 16, and of the 4 used below, so each digit is equally likely. A
            // byte of 171 gives 171 % 16 = 11, the digit b.
            guid[i] = hexDigits[value % 16];
        } else if (guid[i] == 'v') {
            guid[i] = hexDigits[8 + value % 4];
        }
    }
    return guid;
}

std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t keySize) {
    std::string key(keySize, '\0');
    // The same four arguments give the same key again, so both ends must agree on the iterations
    // and the size as well as on the phrase and the salt.
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), Input(salt), Length(salt), iterations,
                                Length(key), Output(key))) {
        throw std::runtime_error("A key could not be derived");
    }
    return key;
}

void Wipe(std::string& secret) {
    // Clearing alone would leave the bytes in memory, and a plain overwrite might be optimised
    // away. Copies of the secret held elsewhere are not touched.
    OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

std::optional<std::string> EncryptCbc(BlockCipher cipher, std::string_view key, std::string_view vector,
                                      std::string_view plain) {
    return RunCbc(CipherDirection::Encrypt, cipher, key, vector, plain);
}

std::optional<std::string> DecryptCbc(BlockCipher cipher, std::string_view key, std::string_view vector,
                                      std::string_view enciphered) {
    return RunCbc(CipherDirection::Decrypt, cipher, key, vector, enciphered);
}

} // namespace scrimo
