// Everything that can be tapped. It turns touches into control events, looks pressed, and lets a drag that starts on
// it scroll the list that it lies in.
#pragma once

#include "ui/toolkit/widgets/NUiPane.h"

namespace engine {
class SpriteBatch;
}

enum class eBUTTON_SOUND { None = -1, Button = 0, Equip = 1 };

class NUiButton : public NUiPane {
public:
    NUiButton();

    static engine::Retained<NUiButton> createNUi();
    // Takes no touches until it is told to. Null when the sheet cannot be loaded.
    static engine::Retained<NUiButton> createNUi(const std::string& sheet, int frame, int labelFrame);

    void Load(FileMem& file, int version) override;
    // Until `SetLabelIdx` says otherwise, a button without a label frame gets frame 0 of the new sheet as its label.
    bool SetTefoFile(const std::string& sheet) override;
    // Two more frames of the button's sheet: one centred on it, and one in front of everything.
    void SetLabelIdx(int frame);
    void SetAddFrontImgIdx(int frame, engine::Vec2 position);
    engine::Vec2 GetAddImgPos() const;
    engine::Sprite* getLabelSprite() const { return m_LabelSprite; }
    engine::Sprite* getAddSprite() const { return m_AddSprite; }

    void SetOnlyChildEnabled(bool enabled);
    void setHighlighted(bool pressed) override;

    bool TouchBegan(engine::Touch* touch, engine::TouchEvent& event) override;
    bool TouchMoved(engine::Touch* touch, engine::TouchEvent& event) override;
    bool TouchEnded(engine::Touch* touch, engine::TouchEvent& event) override;
    void TouchCancelled(engine::Touch* touch, engine::TouchEvent& event) override;

    // Settings for the screens. A copy of the button does not inherit them.
    bool m_bKeepPressAfterLongPress = false;
    bool m_bShareWithScrollView = true;
    // Without it there is no darkening, no shrinking and no long press.
    bool m_bPressLook = true;
    eBUTTON_SOUND m_eSound = eBUTTON_SOUND::Button;

protected:
    void CopyUi(const NUiPane& source) override;
    void ForEachPart(const PartVisitor& visit) override;

private:
    engine::SpriteBatch* GetBatch();
    void RefreshLabel();

    NUiPane* GetGuardingScrollView() const;
    void BeginPress(const engine::Touch& touch, eCONTROL_EVENT event);
    void EndPress();
    void DragOut(const engine::Touch& touch);
    void DragInside(const engine::Touch& touch);
    void PlayPressSound() const;
    void PlayPressScale();
    void OnTouchDownTimer(float elapsed);

    int m_nLabelIdx = kNoFrame;
    int m_nAddImgIdx = kNoFrame;
    engine::Retained<engine::Sprite> m_LabelSprite;
    engine::Retained<engine::Sprite> m_AddSprite;
    // 0 until the first press.
    float m_fBaseScale = 0;
    std::optional<int> m_PressingTouchId;
};
