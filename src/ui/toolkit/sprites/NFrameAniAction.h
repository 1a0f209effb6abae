// A flip-book: shows frames of a sheet one after another on a sprite that already uses that sheet.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

class NSpriteTexture;

class NFrameAniAction : public engine::TimedAction {
public:
    // Null unless `first` and `last` are two frames of the sheet, in that order.
    static engine::Retained<NFrameAniAction> create(float secondsPerFrame, int first, int last, NSpriteTexture* sheet);
    // Null without a sheet or without frames.
    static engine::Retained<NFrameAniAction> create(float secondsPerFrame, std::vector<int> frames,
                                                    NSpriteTexture* sheet);

    bool Init(float secondsPerFrame, NSpriteTexture* sheet, std::vector<int> frames);
    // Other frames, each shown for as long as the old ones were.
    bool InitSpriteIdx(std::vector<int> frames);

    NSpriteTexture* getNSprTex() const { return m_NSprTex; }
    // -1 without frames.
    int GetCurFrameIdx() const;

    void start(engine::Node& target) override;
    void update(float progress) override;
    bool isDone() const override { return m_nPosition >= m_Frames.size(); }

private:
    void ShowCurrentFrame();

    engine::Retained<NSpriteTexture> m_NSprTex;
    std::vector<int> m_Frames;
    std::size_t m_nPosition = 0;
};
