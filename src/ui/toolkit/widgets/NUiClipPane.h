// Draws its children only where its stencil is, or only where it is not. The stencil is the pane's own frame unless
// another node is given, and is never seen itself.
#pragma once

#include "ui/toolkit/widgets/NUiPane.h"

class NUiClipPane : public NUiPane {
public:
    NUiClipPane() : NUiPane(eUI_WIDGET_TYPE::ClipPane) {}

    static engine::Retained<NUiClipPane> createNUi();

    void Load(FileMem& file, int version) override;
    bool SetTefoFile(const std::string& sheet) override;

    // In the pane's space, though it is no child.
    engine::Node* getStencil() const { return m_Stencil; }
    void setStencil(engine::Retained<engine::Node> stencil) { m_Stencil = std::move(stencil); }
    // Below 1, only the stencil's pixels with a higher alpha count; at 1 its whole rectangle does.
    float getAlphaThreshold() const { return m_fAlphaThreshold; }
    void setAlphaThreshold(float threshold) { m_fAlphaThreshold = threshold; }
    bool isInverted() const { return m_bInverted; }
    void setInverted(bool inverted) { m_bInverted = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

protected:
    void CopyUi(const NUiPane& source) override;

private:
    bool HasVisibleStencil() const { return m_Stencil && m_Stencil->isVisible(); }

    engine::Retained<engine::Node> m_Stencil;
    float m_fAlphaThreshold = 1;
    bool m_bInverted = false;
};
