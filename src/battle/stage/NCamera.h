// The battle camera: follows the main player, keeps the view inside the map or the zone, shakes, zooms and slows time.
// It only works out the view rectangle; the map moves itself to match.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class NCamera {
public:
    enum class eCAMERA_MOVE_TYPE { Still = 0, FollowPlayer = 1, ToGoal = 2 };

    // The map must be loaded, because its height limits how far the camera can zoom out.
    void Init(eCAMERA_MOVE_TYPE type, engine::Vec2 position, engine::Size viewSize, float followSpeed);
    void Update(float dt);

    eCAMERA_MOVE_TYPE GetMoveType() const { return m_eMoveType; }
    void SetMoveType(eCAMERA_MOVE_TYPE type) { m_eMoveType = type; }
    void SetCameraMenualMoveGoalPos(engine::Vec2 goal);
    // Takes a new main player's pace and ground line.
    void SetFollow(float speed, float groundY);

    // The middle of the view, on the map. Both setters keep it on the map.
    engine::Vec2 GetCameraPos() const { return m_Position; }
    void SetCameraPos(engine::Vec2 position);
    void SetMoveCamera(engine::Vec2 offset) { SetCameraPos(m_Position + offset); }

    const engine::Rect& GetViewRect() const { return m_ViewRect; }
    bool IsViewChanged() const { return m_bViewChanged; }
    void ClearViewChanged() { m_bViewChanged = false; }

    void SetShake(float seconds, float rangeX, float rangeY);

    // Zooms to `scale` times the base scale. With a hold it stays for that long and then zooms back.
    void SetScale(float scale, float seconds, float holdSeconds);
    float GetScale() const { return m_fScale; }
    void SetBaseScale(float baseScale, float seconds);
    float GetBaseScale() const { return m_fBaseScale; }
    void OnScalUseEnd(engine::Node* map);

    // Slows the whole game down. It lasts two real seconds, whatever is asked for.
    void SetTimeScale(float scale, float seconds = 0);
    float GetTimeScale() const { return m_fTimeScale; }

private:
    bool UpdateFollow(float dt);
    void CheckInScreen();
    void UpdateViewRect();
    void UpdateSlowMotion(float dt);

    engine::Vec2 m_Position;
    engine::Vec2 m_Goal;
    engine::Rect m_ViewRect;
    eCAMERA_MOVE_TYPE m_eMoveType = eCAMERA_MOVE_TYPE::FollowPlayer;
    float m_fFollowSpeed = 0;
    float m_fSpeedFactor = 1;
    float m_fEaseTime = 0;

    float m_fBaseScale = 1;
    float m_fScale = 1;
    float m_fZoomRestoreTime = 0;
    float m_fMinBaseScale = 1;
    bool m_bViewChanged = false;

    float m_fShakeTime = 0;
    engine::Vec2 m_ShakeRange;

    float m_fTimeScale = 1;
    float m_fSlowMotionTime = 0;
};
