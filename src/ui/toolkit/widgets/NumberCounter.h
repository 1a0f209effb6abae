// A whole number that runs from one value to another at a steady speed.
#pragma once

class NumberCounter {
public:
    // A count without duration arrives on its first step.
    void Start(int from, int to, float seconds);
    // The value to show after `dt` more seconds. The count is over once it has given the goal.
    int Step(float dt);

    bool IsRunning() const { return m_bRunning; }

private:
    // A float cannot hold every int, and would stall on large amounts of gold.
    double m_dCurrent = 0;
    double m_dSpeed = 0;
    int m_nGoal = 0;
    bool m_bRunning = false;
};
