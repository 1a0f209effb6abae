// The check value of protected charts: a 32-bit CRC, most significant bit first, over the game's own polynomial.
#pragma once

#include <array>
#include <cstdint>
#include <span>

class CMyCRC {
public:
    CMyCRC() { MakeCRCTable(); }

    std::uint32_t CheckCRC(std::span<const std::uint8_t> data, std::uint32_t start) const;

private:
    void MakeCRCTable();

    std::array<std::uint32_t, 256> m_Table{};
};
