/*
 * Draws the pane's children through a stencil node that is held beside them, not among them. Enter
 * and exit calls are therefore passed to the stencil by hand, and visit wraps the drawing of the
 * content in a stencil push and pop.
 */
#include "ui/toolkit/widgets/NUiClipPane.h"

#include "core/FileMem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

engine::Retained<NUiClipPane> NUiClipPane::createNUi() {
    return engine::Make<NUiClipPane>();
}

void NUiClipPane::Load(FileMem& file, int version) {
    NUiPane::Load(file, version);
    setAlphaThreshold(file.Get(engine::Renderer::kNoAlphaTest));
}

void NUiClipPane::CopyUi(const NUiPane& source) {
    NUiPane::CopyUi(source);
    setAlphaThreshold(static_cast<const NUiClipPane&>(source).m_fAlphaThreshold);
}

bool NUiClipPane::SetTefoFile(const std::string& sheetName) {
    const engine::Retained<NSpriteTexture> sheet = NSpriteTexture::createWithTefoFile(sheetName);
    if (!sheet) return false;
    // Returns before setStencil, so a stencil given by hand survives setting the same sheet again.
    if (GetSheet() == sheet.get()) return true;
    setPaneSprite(sheet->CreateSprite(0));
    ShowStoredFrame();
    setStencil(getPaneSprite());
    return true;
}

void NUiClipPane::onEnter() {
    NUiPane::onEnter();
    if (HasVisibleStencil()) m_Stencil->onEnter();
}

void NUiClipPane::onEnterTransitionDidFinish() {
    NUiPane::onEnterTransitionDidFinish();
    if (HasVisibleStencil()) m_Stencil->onEnterTransitionDidFinish();
}

void NUiClipPane::onExitTransitionDidStart() {
    // The stencil leaves before the pane, the reverse of the order on entering.
    if (HasVisibleStencil()) m_Stencil->onExitTransitionDidStart();
    NUiPane::onExitTransitionDidStart();
}

void NUiClipPane::onExit() {
    if (HasVisibleStencil()) m_Stencil->onExit();
    NUiPane::onExit();
}

void NUiClipPane::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    // Without children there is nothing to clip, so the stencil is not pushed either.
    if (!isVisible() || getChildrenCount() == 0) return;
    const engine::Transform toWorld = parentToWorld * getNodeToParentTransform();
    // The stencil gets the pane's own transform. Each push needs its pop, or later nodes would be
    // clipped too.
    renderer.pushStencil(m_Stencil, toWorld, m_fAlphaThreshold, m_bInverted);
    visitContent(renderer, toWorld);
    renderer.popStencil();
}
