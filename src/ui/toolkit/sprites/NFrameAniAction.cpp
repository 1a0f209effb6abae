/*
 * Turns the progress of a timed action into a position in a list of frame numbers, and puts that
 * frame's rectangle and pivot on the target sprite. The duration is the frame time multiplied by
 * the number of frames. The position also decides when the action is done, so start sets it back
 * to 0 for each run.
 */
#include "ui/toolkit/sprites/NFrameAniAction.h"

#include <algorithm>
#include <numeric>

#include "core/SafeRate.h"
#include "engine/render/Sprite.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Retained;

Retained<NFrameAniAction> NFrameAniAction::create(float secondsPerFrame, int first, int last, NSpriteTexture* sheet) {
    // The order is checked before the length is computed from it; a range of one frame is refused.
    if (!sheet || !sheet->HasSprite(first) || !sheet->HasSprite(last) || first >= last) return nullptr;
    std::vector<int> frames(last - first + 1);
    std::iota(frames.begin(), frames.end(), first);
    return create(secondsPerFrame, std::move(frames), sheet);
}

Retained<NFrameAniAction> NFrameAniAction::create(float secondsPerFrame, std::vector<int> frames,
                                                  NSpriteTexture* sheet) {
    auto action = engine::Make<NFrameAniAction>();
    return action->Init(secondsPerFrame, sheet, std::move(frames)) ? action : nullptr;
}

bool NFrameAniAction::Init(float secondsPerFrame, NSpriteTexture* sheet, std::vector<int> frames) {
    if (!sheet || frames.empty()) return false;
    m_NSprTex = sheet;
    m_Frames = std::move(frames);
    m_nPosition = 0;
    setDuration(secondsPerFrame * static_cast<float>(m_Frames.size()));
    return true;
}

bool NFrameAniAction::InitSpriteIdx(std::vector<int> frames) {
    // Four frames in 0.4 seconds give 0.1 each, so six new ones take 0.6. The old count is read
    // before Init replaces the list.
    return Init(SafeRate(getDuration(), m_Frames.size()), m_NSprTex, std::move(frames));
}

int NFrameAniAction::GetCurFrameIdx() const {
    // A finished action stands past the end, and still reports its last frame.
    return m_Frames.empty() ? -1 : m_Frames[std::min(m_nPosition, m_Frames.size() - 1)];
}

void NFrameAniAction::start(engine::Node& target) {
    TimedAction::start(target);
    m_nPosition = 0;
}

void NFrameAniAction::update(float progress) {
    if (progress >= 1) {
        // Nothing is drawn here, so the last picture stays. From position 3 of 4 frames, this step
        // reaches 4 and isDone turns true.
        ++m_nPosition;
        return;
    }
    // Halfway through 4 frames is position 2. Negative progress is cut to 0 because the position
    // is unsigned.
    m_nPosition = static_cast<std::size_t>(std::max(progress, 0.0f) * static_cast<float>(m_Frames.size()));
    ShowCurrentFrame();
}

void NFrameAniAction::ShowCurrentFrame() {
    auto* sprite = dynamic_cast<engine::Sprite*>(getTarget());
    const CSpriteData* frame = m_NSprTex ? m_NSprTex->GetSpriteData(GetCurFrameIdx()) : nullptr;
    if (!sprite || !frame) return;
    sprite->setTextureRect(frame->GetRect());
    // Each frame has its own pivot, so the anchor has to change with the rectangle or the figure
    // would jump about.
    sprite->setAnchorPoint(frame->GetAnchor(sprite->isFlippedX()));
}
