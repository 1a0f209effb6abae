// One tab of a menu bar.
#pragma once

#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiResizePane.h"
#include "ui/toolkit/widgets/NUiText.h"

struct stMenuUi {
    engine::Retained<NUiButton> m_UiBtn;
    engine::Retained<NUiResizePane> m_UiResize;
    engine::Retained<NUiText> m_UiText;
};
