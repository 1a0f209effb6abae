/*
 * Serves a borrowed or owned block of memory through FileMan's bounds: Advance decides how many
 * bytes exist, and the readers here only view or copy those.
 */
#include "core/FileMem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/io/FileUtils.h"

namespace {

int ReadableLength(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
}

}  // namespace

FileMem::FileMem(std::span<const std::uint8_t> block) : FileMan(ReadableLength(block.size())), m_pBlock(block.data()) {}

// The length is taken before the block is moved from, and m_pBlock after, which relies on
// m_OwnedBlock being declared first.
FileMem::FileMem(std::vector<std::uint8_t>&& block)
    : FileMan(ReadableLength(block.size())), m_OwnedBlock(std::move(block)), m_pBlock(m_OwnedBlock.data()) {}

std::optional<FileMem> FileMem::Open(std::string_view fileName) {
    std::optional<engine::Bytes> bytes = engine::FileUtils::instance().read(fileName);
    if (!bytes) return std::nullopt;
    return FileMem(std::move(*bytes));
}

bool FileMem::Read(bool& field) {
    // Goes through a byte, because a bool must not hold anything but 0 or 1.
    std::uint8_t byte = 0;
    if (!Read(byte)) return false;
    field = byte != 0;
    return true;
}

std::span<const std::uint8_t> FileMem::ReadBytes(int size) {
    const int start = Tell();
    const int count = Advance(size);
    // Keeps a position outside the block from being added to the pointer.
    if (count == 0) return {};
    return {m_pBlock + start, static_cast<std::size_t>(count)};
}

std::string FileMem::ReadText(int size) {
    const std::span<const std::uint8_t> field = ReadBytes(size);
    return {field.begin(), std::find(field.begin(), field.end(), 0)};
}

int FileMem::BoundCount(std::int64_t count, int recordSize) const {
    // With 10 bytes left and records of 4, a count of 100 becomes 2.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, Remaining() / std::max(recordSize, 1)));
}

void FileMem::ReadMan(void* destination, int size) {
    std::memcpy(destination, m_pBlock + Tell(), size);
}
