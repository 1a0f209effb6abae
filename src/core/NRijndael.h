// The Rijndael block cipher with keys and blocks of 16, 24 or 32 bytes. With 16-byte blocks it is AES.
//
// Without a valid key, or with a buffer that is too short, an operation writes nothing. Input and output may be the
// same buffer.
#pragma once

#include <array>
#include <cstdint>
#include <span>

class NRijndael {
public:
    using Input = std::span<const std::uint8_t>;
    using Output = std::span<std::uint8_t>;
    enum class Mode { ECB = 0, CBC = 1, CFB = 2 };

    static constexpr int kDefaultBlockSize = 16;
    static constexpr int kMaxBlockSize = 32;
    static constexpr std::array<std::uint8_t, kMaxBlockSize> kZeroChain{};

    // Starts with the build's key, a zero chain and 16-byte blocks.
    NRijndael();
    virtual ~NRijndael() = default;

    // Invalid sizes leave the object without a key.
    void MakeKey(Input key, Input chain, int keyLength, int blockSize);

    void EncryptBlock(Input in, Output out) const;
    void DecryptBlock(Input in, Output out) const;
    // Only for a key made for 16-byte blocks.
    void DefEncryptBlock(Input in, Output out) const;
    void DefDecryptBlock(Input in, Output out) const;

    // `size` must be a multiple of the block size. The chain carries over from call to call.
    void Encrypt(Input in, Output out, std::size_t size, Mode mode);
    void Decrypt(Input in, Output out, std::size_t size, Mode mode);

    // XORs one block of `data` into `buffer`.
    void Xor(Output buffer, Input data) const;

private:
    static constexpr int kMaxRounds = 14;
    using Block = std::array<std::uint8_t, kMaxBlockSize>;
    using Columns = std::array<std::uint32_t, kMaxBlockSize / 4>;
    using RoundKeys = std::array<Columns, kMaxRounds + 1>;
    struct Direction;

    void ExpandKey(Input key);
    void Transform(const Direction& direction, const RoundKeys& keys, Input in, Output out) const;
    bool CanProcess(Input in, Input out, std::size_t size) const;
    Block CopyBlock(Input bytes) const;

    bool m_bKeyInit = false;
    std::size_t m_nBlockSize = 0;
    int m_nRounds = 0;
    RoundKeys m_EncryptionKeys{};
    RoundKeys m_DecryptionKeys{};
    Block m_Chain{};
};
