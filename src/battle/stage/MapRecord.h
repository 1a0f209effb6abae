// One object of a map file (".nmap"), and its reader and writer.
#pragma once

#include <cstdio>
#include <string>

#include "engine/base/Geometry.h"

class FileMem;

// Every other value is a plain object.
enum class eMAP_OBJ_TYPE {
    Plain = 0,
    // Hosts the layer of the characters, effects and drops.
    GameLayer = 1,
    // Repeats its sprite until its parent is covered.
    Tiled = 4,
    // Moves the children that have left the screen round to the other end.
    Scroll = 7,
};

struct stMapRecord {
    // Without a file and a name.
    static constexpr int kMinFileSize = 67;

    void Read(FileMem& file);
    void Write(std::FILE* file) const;

    eMAP_OBJ_TYPE eType = eMAP_OBJ_TYPE::Plain;
    std::string strFile;
    // The frame, motion or action of that file.
    int nIndex = 0;
    bool bVisible = true;
    bool bFlipX = false;
    engine::Size Size;
    engine::Vec2 Position;
    // 1 moves with its parent, 0 stays on the screen.
    engine::Vec2 Ratio{1, 1};
    engine::Vec2 Scale{1, 1};
    engine::Vec2 Anchor;
    float fRotation = 0;
    std::string strName;
    // Units a second.
    engine::Vec2 ScrollSpeed;
    // Their records follow this one.
    int nChildCount = 0;
};
