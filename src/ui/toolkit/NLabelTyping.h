// The typewriter: reveals the letters of a label one after another, the first at once.
#pragma once

#include "engine/actions/Action.h"

class NLabelTyping : public engine::TimedAction {
public:
    NLabelTyping(float secondsPerLetter, int letterCount);

    static engine::Retained<NLabelTyping> create(float secondsPerLetter, int letterCount);

    void start(engine::Node& target) override;
    void update(float progress) override;
    // At once on a node that is no label.
    bool isDone() const override;

private:
    template <class Predicate>
    void ShowLetters(Predicate isShown);

    const int m_nLetterCount;
};
