// A panel of any size, made of up to nine frames of one sheet: the corners keep their size and the rest stretches.
//
// The slices are numbered row by row from the top left: 0 1 2 / 3 4 5 / 6 7 8.
#pragma once

#include <array>

#include "ui/toolkit/widgets/NUiPane.h"

namespace engine {
class SpriteBatch;
}

// The three-slice kinds use the top row and the left column. Any other value means all nine.
enum class eRESIZE_TYPE { Horizontal = 0, Vertical = 1, NineSlice = 2 };

class NUiResizePane : public NUiPane {
public:
    static constexpr int kSliceCount = 9;

    NUiResizePane();

    static engine::Retained<NUiResizePane> createNUi();

    void Load(FileMem& file, int version) override;
    void setContentSize(engine::Size size) override;
    // Mirrors each slice in its place.
    void setFlipX(bool flipped) override;

    // The slices are empty until `SetResizeSprIdx` gives them their frames.
    bool SetTefoFile(const std::string& sheet) override;
    void SetResizeType(eRESIZE_TYPE type);
    void SetResizeSprIdx(int slice, int frame);
    int GetResizeSprIdx(int slice) const;
    void UpdateResize();
    // Drops the sheet and the slices.
    void Clear();
    engine::SpriteBatch* getBatchNode() const { return m_BatchNode; }

    // The width of the top row's three frames, below which `SetSizeWidth` does not go.
    float GetBaseWidth() const;
    void SetSizeWidth(float width);

    // Pulses between the two colours from now on, `period` seconds each way.
    void SetColorAni(float period, engine::Color3 a, engine::Color3 b);

protected:
    void CopyUi(const NUiPane& source) override;
    void ForEachPart(const PartVisitor& visit) override;

private:
    engine::Size GetSliceSize(int slice) const;
    void PlaceSlice(int slice, const engine::Rect& area, std::initializer_list<int> neighbours = {});
    void LayOutRow();
    void LayOutColumn();
    void LayOutNine();
    void OnColorAniTick(float dt);

    eRESIZE_TYPE m_eResizeType = eRESIZE_TYPE::Horizontal;
    engine::Retained<engine::SpriteBatch> m_BatchNode;
    // All nine exist while the batch does.
    std::array<engine::Retained<engine::Sprite>, kSliceCount> m_Slices;
    std::array<int, kSliceCount> m_SliceFrames;

    float m_fPulseTime = 0;
    float m_fPulsePeriod = 0;
    engine::Color3 m_PulseFrom = engine::kWhite;
    engine::Color3 m_PulseTo = engine::kWhite;
};
