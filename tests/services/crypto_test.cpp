/*
 * Checks the Base64, key derivation, cipher and GUID helpers against fixed texts, round trips and
 * input they must refuse. The decoders and ciphers refuse by giving no value, so those tests look
 * for an empty optional and expect no exception.
 */
#include "services/crypto/crypto.h"

#include <gmock/gmock.h>

namespace scrimo {
namespace {

TEST(Base64, RoundTripsEveryAmountOfPadding) {
    using namespace std::string_literals;
    // The string literals with the s suffix keep their zero bytes, where a plain one would end at
    // the first. Four bytes make one full group and one of a single byte, hence the two padding
    // signs of the last text.
    for (const auto& [bytes, text] :
         {std::pair{""s, ""}, {"f"s, "Zg=="}, {"fo"s, "Zm8="}, {"foo"s, "Zm9v"}, {"\0\xfb\xff\0"s, "APv/AA=="}}) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // Blanks and line breaks are skipped wherever they stand.
    EXPECT_EQ(Base64Decode(" Zm\r\n9v "), "foo");
}

TEST(Base64, RefusesMalformedText) {
    // Among these are padding that is too short, padding in the middle, text that goes on after
    // it, and signs outside the alphabet.
    for (const char* text : {"Z", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9*", "Zm9v----", "\xff\xff\xff\xff"}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
}

// The expected texts come from the openssl command.
TEST(Crypto, AgreesWithAnotherImplementation) {
    EXPECT_EQ(Base64Encode(DeriveKey("password", "salt", 2, 20)), "6mjZIitar1wESghofa2O7LcvxMm=");

    struct Case {
        BlockCipher cipher;
        std::string key, vector, enciphered;
    };
    // The vector is one block long, 16 bytes for AES and 8 for Triple DES. The 12 bytes of text
    // are padded to 16, which is one block of the first and two of the second.
    for (const Case& c :
         {Case{BlockCipher::Aes, std::string(32, 'k'), std::string(16, 'v'), "QxbAHFbG3SMAwDRGPXosXg=="},
          Case{BlockCipher::TripleDes, "0123456789abcdef", std::string(8, 'v'), "p6olfhD1pzbK1SZX+uAX3g=="}}) {
        EXPECT_EQ(EncryptCbc(c.cipher, c.key, c.vector, "lantern time"), Base64Decode(c.enciphered));
        EXPECT_EQ(DecryptCbc(c.cipher, c.key, c.vector, Base64Decode(c.enciphered).value()), "lantern time");
    }
}

TEST(Crypto, RefusesWrongSizesAndDamagedBytes) {
    const std::string key(16, 'k');
    const std::string vector(16, 'v');
    const std::string enciphered = EncryptCbc(BlockCipher::Aes, key, vector, "lantern time").value();

    EXPECT_FALSE(EncryptCbc(BlockCipher::Aes, "ten letter", vector, "text"));
    EXPECT_FALSE(EncryptCbc(BlockCipher::Aes, key, "short", "text"));
    // These 32 bytes are a valid AES key but too long for Triple DES, whose vector is sound here.
    EXPECT_FALSE(EncryptCbc(BlockCipher::TripleDes, key + key, "8 bytes.", "text"));
    // The key has a valid size, so only the padding, which comes out wrong, gives it away. The
    // inputs are fixed, so the result is the same on every run.
    EXPECT_FALSE(DecryptCbc(BlockCipher::Aes, std::string(16, 'x'), vector, enciphered));
    // Leaves 15 bytes, which is no whole number of blocks.
    EXPECT_FALSE(DecryptCbc(BlockCipher::Aes, key, vector, enciphered.substr(1)));
    EXPECT_FALSE(DecryptCbc(BlockCipher::Aes, key, vector, ""));
}

TEST(Guid, IsWellFormedAndNew) {
    const std::string guid = NewGuid();
    // The fixed 4 marks a random GUID, and the first digit of the fourth group holds the variant.
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(guid, NewGuid());
}

} // namespace
} // namespace scrimo
