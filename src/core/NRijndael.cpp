/*
 * Expands a key into round keys for both directions and runs blocks through rounds driven by
 * tables that are computed at compile time. `MakeKey` has to succeed first, as it sets the block
 * size, the number of rounds and the chain that everything else relies on. One `Transform` serves
 * both directions, which differ in their tables, their row shift and their round keys. `Encrypt`
 * and `Decrypt` lay the chaining modes over the single-block calls and move the chain forward, so
 * both sides must start from the same chain and process the blocks in the same order.
 */
#include "core/NRijndael.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/BuildSettings.h"

namespace {

using SBox = std::array<std::uint8_t, 256>;
// What one byte of the top row adds to its column in a round. The other rows use the same words, rotated.
using RoundTable = std::array<std::uint32_t, 256>;
using MixFactors = std::array<std::uint8_t, 4>;

constexpr int kRows = 4;
// The factors with which a top-row byte enters rows 0 to 3 of its column, top row first.
constexpr MixFactors kMix = {2, 1, 1, 3};
constexpr MixFactors kInverseMix = {14, 9, 13, 11};

// The product in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // Doubles `a` in the field: 0x80 shifts out of the byte and is folded back as 0x1B.
        a = static_cast<std::uint8_t>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

constexpr SBox MakeSBox() {
    // 3 generates the field and 0xF6 is its inverse, so `value` and `inverse` stay each other's inverse.
    SBox box{0x63};
    std::uint8_t value = 1;
    std::uint8_t inverse = 1;
    // Visits each of the 255 non-zero values once and ends on returning to 1. Zero has no inverse,
    // so its entry is set beforehand. For value 1 the rotations combine to 0x1F, and 0x1F ^ 0x63
    // gives 0x7C.
    do {
        box[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4) ^ 0x63;
        value = Multiply(value, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (value != 1);
    return box;
}

constexpr SBox Invert(const SBox& box) {
    SBox inverse{};
    for (std::size_t i = 0; i < box.size(); ++i) inverse[box[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}

constexpr RoundTable MakeRoundTable(const SBox& box, const MixFactors& factors) {
    RoundTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The first factor ends up in the highest byte. Entry 0 of the encryption table, from
        // 0x63, is 0xC66363A5.
        for (const std::uint8_t factor : factors) table[i] = table[i] << 8 | Multiply(box[i], factor);
    }
    return table;
}

constexpr SBox kSBox = MakeSBox();
constexpr SBox kInverseSBox = Invert(kSBox);
constexpr RoundTable kEncryptionTable = MakeRoundTable(kSBox, kMix);
constexpr RoundTable kDecryptionTable = MakeRoundTable(kInverseSBox, kInverseMix);

std::uint8_t ByteOf(std::uint32_t column, int row) {
    // Row 0 is the highest byte: row 1 of 0x11223344 is 0x22.
    return static_cast<std::uint8_t>(column >> 8 * (kRows - 1 - row));
}

std::uint32_t ReadColumn(NRijndael::Input bytes, std::size_t index) {
    std::uint32_t column = 0;
    for (const std::uint8_t byte : bytes.subspan(index * kRows, kRows)) column = column << 8 | byte;
    return column;
}

std::uint32_t Substitute(std::uint32_t column) {
    std::uint32_t result = 0;
    for (int row = 0; row < kRows; ++row) result = result << 8 | kSBox[ByteOf(column, row)];
    return result;
}

std::uint32_t InverseMix(std::uint32_t column) {
    std::uint32_t result = 0;
    // The decryption table undoes the S-box before it mixes. Sending the byte through `kSBox`
    // first cancels that, so only the inverse mix remains.
    for (int row = 0; row < kRows; ++row) result ^= std::rotr(kDecryptionTable[kSBox[ByteOf(column, row)]], 8 * row);
    return result;
}

bool IsValidSize(int size) {
    return size == 16 || size == 24 || size == 32;
}

}  // namespace

struct NRijndael::Direction {
    const SBox& box;
    const RoundTable& table;
    // 1 takes the bytes from columns to the right, -1 from columns to the left, which undoes it.
    int shiftSign;
};

NRijndael::NRijndael() {
    const std::string& key = GetBuildSettings().blockCipherKey;
    // A build key under 16 bytes leaves the object without a key; of a longer one only the first
    // 16 bytes count.
    MakeKey(std::vector<std::uint8_t>(key.begin(), key.end()), kZeroChain, kDefaultBlockSize, kDefaultBlockSize);
}

void NRijndael::MakeKey(Input key, Input chain, int keyLength, int blockSize) {
    // A failed call also retires a key that was set before, because the flag is cleared while the
    // old round keys stay behind unused.
    m_bKeyInit = IsValidSize(keyLength) && IsValidSize(blockSize) && std::ssize(key) >= keyLength &&
                 std::ssize(chain) >= blockSize;
    if (!m_bKeyInit) return;

    m_nBlockSize = blockSize;
    // The larger size decides: 16 bytes give 10 rounds, 32 give 14, which is `kMaxRounds`.
    m_nRounds = std::max(keyLength, blockSize) / kRows + 6;
    // `CopyBlock` reads the block size, so that must be set by now.
    m_Chain = CopyBlock(chain);
    ExpandKey(key.first(keyLength));
}

void NRijndael::ExpandKey(Input key) {
    const std::size_t keyColumns = key.size() / kRows;
    const std::size_t blockColumns = m_nBlockSize / kRows;

    std::vector<std::uint32_t> words;
    while (words.size() < keyColumns) words.push_back(ReadColumn(key, words.size()));
    std::uint8_t roundConstant = 1;
    // One round key more than there are rounds: 16-byte keys and blocks need 11 * 4 = 44 words.
    for (std::size_t i = keyColumns; i < (m_nRounds + 1) * blockColumns; ++i) {
        std::uint32_t word = words.back();
        if (i % keyColumns == 0) {
            word = Substitute(std::rotl(word, 8)) ^ std::uint32_t{roundConstant} << 24;
            roundConstant = Multiply(roundConstant, 2);
        } else if (keyColumns > 6 && i % keyColumns == 4) {
            // Only 32-byte keys, with 8 columns, get this extra substitution, first at word 12.
            word = Substitute(word);
        }
        words.push_back(word ^ words[i - keyColumns]);
    }

    for (int round = 0; round <= m_nRounds; ++round) {
        const bool inner = round > 0 && round < m_nRounds;
        for (std::size_t column = 0; column < blockColumns; ++column) {
            const std::uint32_t word = words[round * blockColumns + column];
            m_EncryptionKeys[round][column] = word;
            // Decryption uses the keys in reverse. The inner ones are mixed inversely in advance,
            // so that decryption can run the same sequence of table look-ups as encryption; the
            // outermost two meet no mixing and stay as they are.
            m_DecryptionKeys[m_nRounds - round][column] = inner ? InverseMix(word) : word;
        }
    }
}

void NRijndael::Transform(const Direction& direction, const RoundKeys& keys, Input in, Output out) const {
    if (!CanProcess(in, out, m_nBlockSize)) return;
    const int width = static_cast<int>(m_nBlockSize) / kRows;
    // In 32-byte blocks the lower two rows shift one column further.
    const std::array<int, kRows> shifts =
        m_nBlockSize == kMaxBlockSize ? std::array{0, 1, 3, 4} : std::array{0, 1, 2, 3};

    Columns state{};
    const auto shiftedByte = [&](int column, int row) {
        // Adding `width` keeps the index from going negative: column 0 with shift -3 and width 4
        // reads column 1.
        return ByteOf(state[(column + width + direction.shiftSign * shifts[row]) % width], row);
    };

    // The whole block is in `state` before any output is written, so `in` and `out` may be the
    // same.
    for (int column = 0; column < width; ++column) state[column] = ReadColumn(in, column) ^ keys[0][column];
    for (int round = 1; round < m_nRounds; ++round) {
        // The new columns are built apart, since each one still needs bytes from several old
        // columns.
        Columns next = keys[round];
        for (int column = 0; column < width; ++column) {
            for (int row = 0; row < kRows; ++row) {
                next[column] ^= std::rotr(direction.table[shiftedByte(column, row)], 8 * row);
            }
        }
        state = next;
    }
    // The last round does not mix the columns.
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < kRows; ++row) {
            out[column * kRows + row] = direction.box[shiftedByte(column, row)] ^ ByteOf(keys[m_nRounds][column], row);
        }
    }
}

void NRijndael::EncryptBlock(Input in, Output out) const {
    Transform({kSBox, kEncryptionTable, 1}, m_EncryptionKeys, in, out);
}

void NRijndael::DecryptBlock(Input in, Output out) const {
    Transform({kInverseSBox, kDecryptionTable, -1}, m_DecryptionKeys, in, out);
}

void NRijndael::DefEncryptBlock(Input in, Output out) const {
    if (m_nBlockSize == kDefaultBlockSize) EncryptBlock(in, out);
}

void NRijndael::DefDecryptBlock(Input in, Output out) const {
    if (m_nBlockSize == kDefaultBlockSize) DecryptBlock(in, out);
}

void NRijndael::Encrypt(Input in, Output out, std::size_t size, Mode mode) {
    if (!CanProcess(in, out, size)) return;
    for (std::size_t offset = 0; offset < size; offset += m_nBlockSize) {
        // Copied because `out` may be `in`: CFB overwrites the buffer before it uses the plain
        // text.
        const Block plain = CopyBlock(in.subspan(offset));
        const Output cipher = out.subspan(offset);
        if (mode == Mode::CBC) {
            Xor(m_Chain, plain);
            // The chain already holds the plain text mixed with the previous cipher block.
            EncryptBlock(m_Chain, cipher);
            m_Chain = CopyBlock(cipher);
        } else if (mode == Mode::CFB) {
            EncryptBlock(m_Chain, cipher);
            Xor(cipher, plain);
            m_Chain = CopyBlock(cipher);
        } else {
            EncryptBlock(plain, cipher);
        }
    }
}

void NRijndael::Decrypt(Input in, Output out, std::size_t size, Mode mode) {
    if (!CanProcess(in, out, size)) return;
    for (std::size_t offset = 0; offset < size; offset += m_nBlockSize) {
        // Kept aside, as decrypting in place overwrites the block that the next one needs as its
        // chain.
        const Block cipher = CopyBlock(in.subspan(offset));
        const Output plain = out.subspan(offset);
        if (mode == Mode::CBC) {
            DecryptBlock(cipher, plain);
            Xor(plain, m_Chain);
            m_Chain = cipher;
        } else if (mode == Mode::CFB) {
            // CFB encrypts the chain in both directions; XORing the same stream again restores the
            // plain text.
            EncryptBlock(m_Chain, plain);
            Xor(plain, cipher);
            m_Chain = cipher;
        } else {
            DecryptBlock(cipher, plain);
        }
    }
}

void NRijndael::Xor(Output buffer, Input data) const {
    if (!CanProcess(data, buffer, m_nBlockSize)) return;
    for (std::size_t i = 0; i < m_nBlockSize; ++i) buffer[i] ^= data[i];
}

bool NRijndael::CanProcess(Input in, Input out, std::size_t size) const {
    // The flag must be tested first: until a key has been accepted the block size is 0, and the
    // remainder would divide by zero. A size of 0 passes and does nothing.
    return m_bKeyInit && size % m_nBlockSize == 0 && in.size() >= size && out.size() >= size;
}

NRijndael::Block NRijndael::CopyBlock(Input bytes) const {
    Block block{};
    // The caller guarantees a full block of input. With smaller blocks the rest of the 32 bytes
    // stays zero.
    std::copy_n(bytes.begin(), m_nBlockSize, block.begin());
    return block;
}
