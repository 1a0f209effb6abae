/*
 * Compares NRijndael with known plain and cipher texts, single blocks first and then buffers in
 * ECB, CBC and CFB mode. MakeKey sets the key, the chain, the key length and the block size, and
 * later calls work on that state: Encrypt moves the chain on, so a new message needs MakeKey
 * again. The last test fixes when a call leaves its output alone.
 */
#include "core/NRijndael.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Mode = NRijndael::Mode;

Bytes Hex(const std::string& digits) {
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(NRijndael, MatchesThePublishedVectorsOfEverySize) {
    const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
    const Bytes plain = Hex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
    const struct {
        int keyLength;
        const char* cipher;
    } cases[] = {
        {16, "3925841d02dc09fbdc118597196a0b32"},
        {24, "f9fb29aefc384a250340d833b87ebc00"},
        {32, "1a6e6c2c662e7da6501ffb62bc9e93f3"},
        {16, "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
        {16, "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
        {32, "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    };
    for (const auto& [keyLength, digits] : cases) {
        const Bytes expected = Hex(digits);
        NRijndael cipher;
        // The key and the plain text are 32 bytes long, and a case uses a prefix of them. The
        // block size is that of the cipher text: 48 digits ask for a block of 24 bytes.
        cipher.MakeKey(key, NRijndael::kZeroChain, keyLength, static_cast<int>(expected.size()));
        Bytes block(expected.size());
        cipher.EncryptBlock(plain, block);
        EXPECT_EQ(block, expected) << digits;
        cipher.DecryptBlock(block, block);
        EXPECT_TRUE(std::equal(block.begin(), block.end(), plain.begin())) << digits;
    }
}

TEST(NRijndael, TheChainCarriesOverBetweenCalls) {
    const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes chain = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    for (const auto& [mode, digits] : {
             std::pair(Mode::ECB, "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"),
             std::pair(Mode::CBC, "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"),
             std::pair(Mode::CFB, "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"),
         }) {
        NRijndael cipher;
        cipher.MakeKey(key, chain, 16, 16);
        Bytes data = plain;
        cipher.Encrypt(data, data, 16, mode);
        // In CBC and CFB this block depends on the one before, so it matches only if the first
        // call left its chain behind.
        cipher.Encrypt(std::span(data).subspan(16), std::span(data).subspan(16), 16, mode);
        EXPECT_EQ(data, Hex(digits));

        // Puts the chain back to its start; Decrypt then takes both blocks in one call.
        cipher.MakeKey(key, chain, 16, 16);
        cipher.Decrypt(data, data, data.size(), mode);
        EXPECT_EQ(data, plain);
    }
}

TEST(NRijndael, WritesNothingForAPartialBlockOrWithoutAKey) {
    const Bytes zeros(32);
    Bytes out = zeros;
    NRijndael cipher;
    // 20 is no multiple of the 16-byte block, and 48 is more than the 32 bytes that the buffers
    // hold.
    cipher.Encrypt(zeros, out, 20, Mode::ECB);
    cipher.Encrypt(zeros, out, 48, Mode::ECB);
    EXPECT_EQ(out, zeros);

    cipher.Encrypt(zeros, out, 32, Mode::ECB);
    EXPECT_NE(out, zeros) << "a new cipher has the build's key";

    out = zeros;
    // A key length of 20 is not 16, 24 or 32, and the cipher is then left without a key, even the
    // one it began with.
    cipher.MakeKey(zeros, zeros, 20, 16);
    cipher.Encrypt(zeros, out, 32, Mode::ECB);
    EXPECT_EQ(out, zeros);
}

}  // namespace
