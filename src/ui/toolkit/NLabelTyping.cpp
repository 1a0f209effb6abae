/*
 * Hides the target label's letters at the start, then shows each one once progress reaches its
 * share of the duration.
 */
#include "ui/toolkit/NLabelTyping.h"

#include "core/SafeRate.h"
#include "ui/toolkit/NLabel.h"

// The duration grows with the text: 20 letters at 0.05 seconds take one second.
NLabelTyping::NLabelTyping(float secondsPerLetter, int letterCount)
    : TimedAction(secondsPerLetter * static_cast<float>(letterCount)), m_nLetterCount(letterCount) {}

engine::Retained<NLabelTyping> NLabelTyping::create(float secondsPerLetter, int letterCount) {
    return engine::Make<NLabelTyping>(secondsPerLetter, letterCount);
}

template <class Predicate>
void NLabelTyping::ShowLetters(Predicate isShown) {
    auto* label = dynamic_cast<NLabel*>(getTarget());
    if (!label) return;
    for (int i = 0; i < label->getLetterCount(); ++i) label->getLetter(i)->visible = isShown(i);
}

void NLabelTyping::start(engine::Node& target) {
    TimedAction::start(target);
    ShowLetters([](int) { return false; });
}

void NLabelTyping::update(float progress) {
    // With 4 letters the thresholds are 0, 0.25, 0.5 and 0.75, so the last one shows before the
    // end.
    ShowLetters([&](int letter) { return progress >= SafeRate(letter, m_nLetterCount); });
}

bool NLabelTyping::isDone() const {
    return TimedAction::isDone() || !dynamic_cast<const NLabel*>(getTarget());
}
