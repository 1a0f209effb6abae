// Plays an action sequence (".nact"): attacks, skills and missiles, scripted over one key-frame animation.
//
// The key-frame part holds the motions and the sprites; the current action chooses which motion frame they show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/animation/NVrAniAction.h"
#include "ui/toolkit/animation/NZtAction.h"

class NZtAniAction : public NVrAniAction {
public:
    static constexpr int kNoAction = -1;

    // Null when the file cannot be read. It shows the animation's first motion until an action is played.
    static engine::Retained<NZtAniAction> createAction(const std::string& path, engine::Node* node);
    // A player without actions over a ".nani" file.
    static engine::Retained<NZtAniAction> createActionOnlyNani(const std::string& path, engine::Node* node);
    // For the loading scene: queues the files that this one names.
    static void preLoadAction(const std::string& path);

    bool Init(const std::string& path, engine::Node* node) { return Load(path, node, false); }
    bool InitOnlyNani(const std::string& path, engine::Node* node);
    bool Load(const std::string& path, engine::Node* node, bool preloadOnly);
    void Clear() override;
    const std::string& GetActionFileName() const { return m_strActionFileName; }

    // An unknown id becomes the current one all the same, and nothing is performed. An ended player starts again.
    void PlayAction(int id);
    int GetCurActionID() const { return m_nCurAction; }
    int GetCurActionFrame() const { return m_nActionFrame; }
    void SetCurActionFrame(int frame) { m_nActionFrame = frame; }
    void ResumeMot() { ResumeMotion(); }
    // Redraws the current frame without its events.
    void RefreshCurAction();
    // Lets shakes and zooms act although the owner is not the main player.
    void SetCameraForEveryone(bool always) { m_bCameraForEveryone = always; }

    // The first with that id, or null.
    const NZtAction* GetZtAction(int id) const { return FindAction(id).get(); }
    const NZtAction* GetCurZtAction() const { return GetZtAction(m_nCurAction); }
    int GetZtActionCount() const { return static_cast<int>(m_Script.actions.size()); }
    void AddZtAction(NZtAction action);
    void AddZtAction(int id) { AddZtAction(NZtAction(id)); }
    void DeleteAction(int id);

    void step(float dt) override;

private:
    // Shared between the players of one file, and held while its events run, since they may clear the player.
    using SharedAction = std::shared_ptr<const NZtAction>;

    struct stScript {
        std::string animationName;
        std::vector<SharedAction> actions;
    };

    static std::optional<stScript> ReadScript(const std::string& path);
    void QueueNamedFiles() const;
    void PreLoadSounds() const;
    SharedAction FindAction(int id) const;

    void PerformFrame();
    void PerformControlEvent(const stActionFrameEventData& event);
    // Counts one more repeat; at the event's limit it ends the action instead and says so.
    bool EndAtRepeatLimit(const stActionFrameEventData& event);
    void EndAction(const stActionFrameEventData& event);
    // Switches to the span's motion and gives the frame of it that is due; nothing once the span has run out.
    std::optional<int> EnterSpan(const stActionMotData& span);
    void PerformSignalEvents(const NZtAction& action, int frame);
    void PerformKeyEvent(const stActionKeyData& key);

    std::string m_strActionFileName;
    stScript m_Script;
    int m_nCurAction = kNoAction;
    int m_nActionFrame = 0;
    int m_nRepeatCount = 0;
    int m_nShownMotion = 0;
    unsigned m_nStartCount = 0;
    bool m_bCameraForEveryone = false;
};
