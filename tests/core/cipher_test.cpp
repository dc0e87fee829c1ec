/*
 * Checks the text ciphers and the player id stored with them. Texts under a pass phrase are Base64
 * of a 4-byte length, the 16-byte vector and the cipher blocks, while texts under a raw key begin
 * with the vector itself. The cases compare with the output of openssl, cut or alter each part of
 * the layout in turn, and tie the stored id to the device's identifier.
 */
#include "core/save/kv_encryption.h"
#include "core/save/local_credential.h"
#include "services/crypto/crypto.h"
#include "services/services.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

using namespace std::string_literals;
using testing::StrEq;
using testing::ThrowsMessage;
using Cipher = WorldTest;

// Made with `openssl kdf ... PBKDF2` and `openssl enc`, with the vector 00 01 ... 0f.
TEST_F(Cipher, ReadsWhatOpensslWrote) {
    // The first text carries its vector behind a length; the second, made with a raw key of 16
    // characters, has no length in front.
    EXPECT_EQ(StringCipher("pass phrase", "lumen4821")
                  .Decrypt("EAAAAAABAgMEBQYHCAkKCwwNDg+uHmhZALn9lBbYqgPvwQeMXg0Z8nwqQjlKzUbBQnBUCQ=="),
              "Lantern time: 灯");
    EXPECT_EQ(KVEncryption::DecryptString("AAECAwQFBgcICQoLDA0OD0+EJpjRxQt2wHX6yVvfzTk=", "0123456789abcdef"),
              "raw key");
}

TEST_F(Cipher, EachTextGetsAFreshVectorBehindItsLength) {
    const std::string first = KVEncryption::EncryptStringAES("x", "secret");
    EXPECT_NE(first, KVEncryption::EncryptStringAES("x", "secret"));
    EXPECT_EQ(KVEncryption::DecryptStringAES(first, "secret"), "x");
    // 4 bytes of length, 16 of vector and one block of 16 for the padded "x" make 36. The length
    // is 16 with its lowest byte first, and the s suffix keeps the zeros in the literal.
    EXPECT_THAT(*Base64Decode(first), testing::AllOf(testing::SizeIs(36), testing::StartsWith("\x10\0\0\0"s)));

    // A raw key must have an AES size of 16, 24 or 32 bytes, so the ten characters below are
    // refused. An empty text is allowed here, though EncryptStringAES refuses it.
    const std::string key(24, 'k');
    EXPECT_EQ(KVEncryption::DecryptString(KVEncryption::EncryptString("", key), key), "");
    EXPECT_THROW(KVEncryption::EncryptString("text", "ten letter"), CipherError);
}

TEST_F(Cipher, RefusesEmptyArgumentsAndDamagedTexts) {
    // Both arguments are empty, and the message names the text, so the text is checked before the
    // secret.
    EXPECT_THAT([] { KVEncryption::EncryptStringAES("", ""); },
                ThrowsMessage<std::invalid_argument>(StrEq("plainText")));
    EXPECT_THAT([] { KVEncryption::DecryptStringAES("", ""); },
                ThrowsMessage<std::invalid_argument>(StrEq("cipherText")));
    EXPECT_THAT([] { KVEncryption::EncryptStringAES("x", ""); },
                ThrowsMessage<std::invalid_argument>(StrEq("sharedSecret")));

    const StringCipher cipher("secret", "salt");
    // In turn: too short for a length, 16 promised but 5 bytes there, a length of -1, one of
    // 2147483647, a vector of no bytes before one whole block, and a block cut to 10 bytes, as 30
    // - 4 - 16 leaves. The space after \x7f keeps the 'e' from being read as another hex digit.
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "Stream did not contain properly formatted byte array"},
        {"\x10\0\0\0short"s, "Did not read byte array properly"},
        {"\xff\xff\xff\xff negative", "Did not read byte array properly"},
        {"\xff\xff\xff\x7f enormous", "Did not read byte array properly"},
        {"\0\0\0\0sixteen  letters"s, "damaged"},
        {Base64Decode(cipher.Encrypt("cut short"))->substr(0, 30), "damaged"},
    };
    for (const auto& [bytes, message] : cases) {
        const std::string text = Base64Encode(bytes);
        EXPECT_THAT([&] { cipher.Decrypt(text); }, ThrowsMessage<CipherError>(testing::HasSubstr(message)));
    }
    EXPECT_THROW(cipher.Decrypt("not*base64"), CipherError);

    const std::string key(16, 'k');
    // Without a length in front, 15 bytes are less than a vector, and 16 are a vector with no
    // block behind it, although even an empty text has one of padding. With 17, a single byte is
    // left over, which is no whole block.
    for (const auto& [size, message] : {std::pair{15, "cut short"}, {16, "cut short"}, {17, "damaged"}}) {
        EXPECT_THAT([&] { KVEncryption::DecryptString(Base64Encode(std::string(size, 'v')), key); },
                    ThrowsMessage<CipherError>(testing::HasSubstr(message)))
            << size;
    }
}

TEST_F(Cipher, ABlockIsTakenWithItsLengthOffTheFrontOfAStream) {
    for (const auto& [bytes, block, rest] :
         {std::tuple{"\0\0\0\0"s, ""s, ""s}, {"\2\0\0\0ab"s, "ab"s, ""s}, {"\2\0\0\0abc"s, "ab"s, "c"s}}) {
        std::string_view stream = bytes;
        // The view is taken by reference and moved past the block, so whatever follows, such as
        // the "c", is left for the next read.
        EXPECT_EQ(KVEncryption::ReadByteArray(stream), block);
        EXPECT_EQ(stream, rest);
    }
}

TEST_F(Cipher, ARandomStringHasItsLengthInCapitalsAndDigits) {
    EXPECT_THAT(KVEncryption::RandomString(12), testing::MatchesRegex("[A-Z0-9]{12}"));
    EXPECT_EQ(KVEncryption::RandomString(0), "");
}

TEST_F(Cipher, TheCredentialIsBoundToItsDevice) {
    const std::string id = local_credential::GetOrCreateLocalPlayerId();
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(local_credential::GetOrCreateLocalPlayerId(), id);

    local_credential::SetLocalPlayerId("abc");
    Services& services = TheServices();
    EXPECT_EQ(KVEncryption::DecryptStringAES(services.preferences.GetString("_buffer"), services.deviceIdentifier),
              R"({"UserId":"abc","MachineId":""})");

    // The stored text was enciphered with the old identifier, so it no longer yields a credential.
    // A new id is made, told from "abc" by its length.
    services.deviceIdentifier = "another device";
    EXPECT_FALSE(local_credential::GetLocalCredential());
    EXPECT_EQ(local_credential::GetOrCreateLocalPlayerId().size(), 36);

    local_credential::SetLocalPlayerId("");
    EXPECT_EQ(local_credential::GetOrCreateLocalPlayerId().size(), 36) << "an empty id is made anew";
}

} // namespace
} // namespace scrimo
