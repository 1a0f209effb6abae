// Plays a key-frame animation (".nani") on a node: one sprite a layer, one frame a frame interval.
//
// Screens usually go through UiAnimation.h. A layer's sprite is tagged with the layer's index and found again by that
// tag, so a node carries one player at a time: `Clear` the old one before making the next.
#pragma once

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "ui/toolkit/animation/NAniMotion.h"
#include "ui/toolkit/animation/NVrCallback.h"

class NVrAniAction : public engine::TimedAction {
public:
    static constexpr int kNoMotion = -1;

    // Null when the file cannot be loaded or there is no node. Nothing shows until a motion is played.
    static engine::Retained<NVrAniAction> create(const std::string& path, engine::Node* node);
    static engine::Retained<NVrAniAction> createForUi(const std::string& path, engine::Node* node) {
        return create(path, node);
    }
    // A parse without sprites, for a battle to copy. It is empty when the file cannot be loaded.
    static engine::Retained<NVrAniAction> preLoadVrANi(const std::string& path);

    ~NVrAniAction() override;

    bool Init(const std::string& path, engine::Node* node);
    bool Load(const std::string& path, engine::Node* node, bool preloadOnly);
    bool Copy(const NVrAniAction* source, engine::Node* node);
    // Stops, takes the sprites off the node and drops the motions, the sheets and the callbacks.
    virtual void Clear();
    const std::string& GetFileName() const { return m_strFileName; }

    // Playing. An unknown motion or a null node is ignored.

    void PlayMotion(int index, engine::Node* node);
    void PlayMotion(std::string_view name, engine::Node* node);
    // Keeps the unused time and the done and held flags.
    void PlayMotionByAction(int index, engine::Node* node);
    void PauseMotion() { m_bPaused = true; }
    void ResumeMotion() { m_bPaused = false; }
    bool IsPaused() const { return m_bPaused; }
    bool IsHeld() const { return m_bHeld; }
    // The node it plays on, also after the motion has ended. Null once that node is gone.
    engine::Node* GetOwner() const { return m_OwnerLife.isOver() ? nullptr : m_pOwner; }

    int GetMotionCount() const { return static_cast<int>(m_Motions.size()); }
    NAniMotion* GetMotion(int index);
    NAniMotion* GetCurMotion() { return GetMotion(m_nCurMotion); }
    const NAniMotion* GetCurMotion() const;
    int GetCurMotionID() const { return m_nCurMotion; }
    int GetMaxFrame() const;
    int GetCurMotionFrame() const { return m_nCurFrame; }
    // A frame that is not negative is shown at once, and its events fire.
    void SetCurMotionFrame(int frame);
    void RefreshCurMotion();

    // Kept for the owner, which ends a looping motion by them. A limit of 0 means none.
    int GetLoopLimit() const { return m_nLoopLimit; }
    void SetLoopLimit(int limit) { m_nLoopLimit = limit; }
    int GetLoopCount() const { return m_nLoopCount; }
    void SetLoopCount(int count) { m_nLoopCount = count; }

    // Look.

    void SetFlipX(bool flipped);
    void SetFlipY(bool flipped);
    // Multiplies the scale of every key.
    float GetScaleFactor() const { return m_fScaleFactor; }
    void SetScaleFactor(float factor) { m_fScaleFactor = factor; }
    // Tints the current motion with the owner's colour and opacity.
    void UpdateSyncColorAlpha();
    void SetSyncColorAlpha(engine::Color3 color, std::uint8_t opacity);
    // Gives every "[W]" layer this sheet from the next redraw on. An empty path hides those layers for good.
    void ChangeWeaponSprite(const std::string& sheetPath);

    // The layers of the current motion.

    NAniLayer* GetLayer(std::string_view name);
    engine::Sprite* GetLayerSprite(int layerIndex);
    engine::Sprite* GetLayerSprite(std::string_view name);
    void AddObjectToLayer(engine::Node* node, std::string_view name);
    void SetUseCustomSprite(std::string_view name, bool use);
    void SetUseCustomScale(std::string_view name, bool use);
    void SetUseCustomAnchor(std::string_view name, bool use);
    void SetAddCustomPos(std::string_view name, engine::Vec2 offset);

    // Collision, all in the world and between the current motions.

    eCONTACT IsCollision(const NVrAniAction* other, enCollisionCheckType kind) const;
    bool IsCollision(const engine::Rect& area, enCollisionCheckType kind) const;
    // The bounding box; empty when no motion plays.
    engine::Rect GetContentSize() const;

    // Sheets.

    // The index that the sheet has from now on, or -1 for null.
    int AddSprTex(NSpriteTexture* sheet, int index);
    NSpriteTexture* GetSprTex(int index) const;

    // Callbacks. The first one of a type stays until it is deleted.

    void AddCallback(NVrCallback callback, eVR_CALLBACK_TYPE type);
    template <class Target, class Method>
    void AddCallback(Target* target, Method method, eVR_CALLBACK_TYPE type) {
        AddCallback(NVrCallback(target, method), type);
    }
    void DelCallBack(eVR_CALLBACK_TYPE type) { m_Callbacks.erase(type); }
    void RunCallback(eVR_CALLBACK_TYPE type, int value);
    void RunCallback(eVR_CALLBACK_TYPE type, const stActionFrameEventData* frameEvent);

    void step(float dt) override;
    bool isDone() const override { return m_bDone; }

protected:
    // Keeps the player alive through the callbacks of a motion's or an action's first frame, and bounds the starts
    // that one call sets off: a first frame's events may start further motions through the callbacks, each of which
    // fires its own first frame's events again, so a file whose first frames loop or switch to each other would
    // otherwise fan out without end. Every start or refresh of the player that no other one holds, and every frame
    // that a step advances, opens a budget, and the starts nested in it share that budget.
    class StartGuard {
    public:
        enum class Kind { Start, Frame };
        explicit StartGuard(NVrAniAction& player, Kind kind = Kind::Start);
        StartGuard(const StartGuard&) = delete;
        ~StartGuard() { --m_pPlayer->m_nNestedStarts; }

        bool IsOverBudget() const;

    private:
        engine::Retained<NVrAniAction> m_pPlayer;
    };

    // A file can jump to any frame, so counting must not overflow.
    static int NextFrame(int frame) { return frame < INT_MAX ? frame + 1 : frame; }
    static int PreviousFrame(int frame) { return frame > INT_MIN ? frame - 1 : frame; }
    // Nothing for a control event or an unknown type.
    static std::optional<eVR_CALLBACK_TYPE> SignalCallbackOf(eANI_EVENT_TYPE type);
    // The stage's parse of the file, while a battle loads or runs.
    static NVrAniAction* FindPreloaded(const std::string& path);

    // Makes the player run on the node, and brings the sprites over if they are elsewhere.
    void RunOn(engine::Node& node);
    // Uses up one frame interval of the accumulated time, if there is that much and the player still runs.
    bool TakeFrameTime();
    // Draws a frame of the current motion without its events, unless nobody could see it.
    void ShowFrame(int frame);
    void Redraw(int frame, NAniLayer::eREDRAW redraw);

    int m_nCurFrame = 0;
    bool m_bDone = false;
    bool m_bHeld = false;

private:
    template <class Visit>
    void ForEachCurLayer(const Visit& visit) {
        if (NAniMotion* motion = GetCurMotion()) motion->ForEachLayer(visit);
    }
    template <class Visit>
    void ForEachLayerOfAllMotions(const Visit& visit) {
        for (NAniMotion& motion : m_Motions) motion.ForEachLayer(visit);
    }

    void ClearAnimation();
    void CreateSprites(engine::Node& node);
    void RemoveSprites();
    void SetOwner(engine::Node* node);
    void HideCurMotion();
    void RedrawAfterFlip();
    std::vector<stEventKey> GetCurEvents() const;
    void FireControlEvents();
    // Tells whether the frame's remaining control events still apply.
    bool FireControlEvent(const stEventKey& event);
    void FireSignalEvents();
    void RunCallback(eVR_CALLBACK_TYPE type, const stVrEvent& event);

    std::string m_strFileName;
    std::vector<NAniMotion> m_Motions;
    std::map<int, engine::Retained<NSpriteTexture>> m_Sheets;
    std::map<eVR_CALLBACK_TYPE, NVrCallback> m_Callbacks;

    engine::Node* m_pOwner = nullptr;
    engine::Lifetime m_OwnerLife{nullptr};
    int m_nCurMotion = kNoMotion;
    bool m_bPaused = false;
    float m_fScaleFactor = 1;
    int m_nLoopLimit = 0;
    int m_nLoopCount = 0;
    int m_nNestedStarts = 0;
    int m_nStartsInCall = 0;
};
