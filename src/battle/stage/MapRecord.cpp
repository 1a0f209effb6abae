/*
 * Reads and writes a map object's fields in one fixed order without tags, so a change to Read
 * needs the same change in Write and in kMinFileSize.
 */
#include "battle/stage/MapRecord.h"

#include "battle/stage/FileFields.h"
#include "core/Containers.h"

namespace {

constexpr int kMaxTextLength = 511;

// A text that is too long is passed over.
std::string ReadText(FileMem& file) {
    // The whole text is read before its length is judged, so the next field still starts in the
    // right place.
    const std::string text = file.ReadText(ReadCount(file, 1));
    return SizeOf(text) <= kMaxTextLength ? text : "";
}

void WriteText(std::FILE* file, const std::string& text) {
    WriteFields(file, SizeOf(text));
    std::fwrite(text.data(), 1, text.size(), file);
}

}  // namespace

void stMapRecord::Read(FileMem& file) {
    file.Read(eType);
    if (file.Get<bool>()) {
        strFile = ReadText(file);
        file.Read(nIndex);
    }
    file.Read(bVisible);
    file.Read(bFlipX);
    file.Read(Size);
    for (engine::Vec2* field : {&Position, &Ratio, &Scale, &Anchor}) file.Read(*field);
    file.Read(fRotation);
    strName = ReadText(file);
    file.Read(ScrollSpeed);
    // The smallest child takes 67 bytes: type 4, three flags 3, size 8, four vectors 32, rotation
    // 4, name length 4, scroll speed 8, child count 4.
    nChildCount = ReadCount(file, kMinFileSize);
}

void stMapRecord::Write(std::FILE* file) const {
    WriteFields(file, eType, !strFile.empty());
    if (!strFile.empty()) {
        WriteText(file, strFile);
        WriteFields(file, nIndex);
    }
    WriteFields(file, bVisible, bFlipX, Size, Position, Ratio, Scale, Anchor, fRotation);
    WriteText(file, strName);
    WriteFields(file, ScrollSpeed, nChildCount);
}
