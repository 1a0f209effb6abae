/*
 * Puts key-frame animations and particles on the panes of a screen. `Load` creates the player and
 * tags it, and `Play` starts a motion on it. Through the tag, a later load on the same pane finds
 * the earlier player and clears it, even if another `UiAnimation` started it.
 */
#include "ui/toolkit/animation/UiAnimation.h"

#include "ui/toolkit/animation/NParticleMgr.h"

namespace {
constexpr int kUiAnimationTag = -700;
}

bool UiAnimation::Load(engine::Node* pane, const std::string& file, const stAniHandlers& handlers) {
    // Comes before the checks, so a failed load leaves nothing of the old animation.
    Clear();
    if (!pane) return false;
    if (auto* earlier = dynamic_cast<NVrAniAction*>(pane->getActionByTag(kUiAnimationTag))) earlier->Clear();

    m_pPlayer = NVrAniAction::createForUi(file, pane);
    if (!m_pPlayer) return false;
    m_pPlayer->setTag(kUiAnimationTag);
    m_pPlayer->AddCallback(handlers.onEnd, eVR_CALLBACK_TYPE::End);
    m_pPlayer->AddCallback(handlers.onTrigger, eVR_CALLBACK_TYPE::Trigger);
    return true;
}

void UiAnimation::Play(engine::Node* pane, const std::string& file, int motion, const stAniHandlers& handlers) {
    // When the same file is already on that pane, `handlers` is ignored and those of the first
    // load stay.
    const bool isLoaded = m_pPlayer && m_pPlayer->GetOwner() == pane && m_pPlayer->GetFileName() == file;
    if (isLoaded || Load(pane, file, handlers)) Play(motion);
}

void UiAnimation::Play(int motion) {
    if (m_pPlayer) m_pPlayer->PlayMotion(motion, m_pPlayer->GetOwner());
}

void UiAnimation::Pause() {
    if (m_pPlayer) m_pPlayer->PauseMotion();
}

void UiAnimation::Resume() {
    if (m_pPlayer) m_pPlayer->ResumeMotion();
}

void UiAnimation::Clear() {
    if (m_pPlayer) m_pPlayer->Clear();
    m_pPlayer.reset();
}

void PlayAnimation(engine::Node* pane, const std::string& file, int motion, const stAniHandlers& handlers) {
    // The temporary object gives up its reference at the end of this line.
    UiAnimation().Play(pane, file, motion, handlers);
}

NParticle* PlayParticles(engine::Node* pane, const std::string& file, bool forPopUp) {
    if (!pane) return nullptr;
    const engine::Retained<NParticle> particles = file.ends_with(".sgpar")
                                                      ? g_pNParticleMgr->CreateGroupPartilce(file)
                                                      : g_pNParticleMgr->CreateParticle(file, forPopUp);
    if (!particles) return nullptr;
    // The pane now keeps the particles alive after the local reference is gone.
    pane->addChild(particles);
    particles->Play();
    return particles;
}
