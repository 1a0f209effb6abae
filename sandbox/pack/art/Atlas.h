// Places the frames of a sheet side by side and draws them into one image.
#pragma once

#include <map>
#include <string_view>

#include "sandbox/pack/ByteWriter.h"
#include "sandbox/pack/art/SheetCatalogue.h"

namespace pack {

class Atlas {
public:
    struct Spot {
        int x = 0;
        int y = 0;
    };

    // The sheet must outlive it.
    explicit Atlas(const Sheet& sheet);

    // Frames that look the same share one.
    Spot SpotOf(const SheetFrame& frame) const { return m_Pictures.at(frame.svg).spot; }
    // The slow part.
    Bytes DrawPng() const;

private:
    struct Picture {
        const SheetFrame* frame;
        Spot spot;
    };

    std::map<std::string_view, Picture> m_Pictures;
    Place m_Place;
    int m_nWidth = 1;
    int m_nHeight = 1;
};

}  // namespace pack
