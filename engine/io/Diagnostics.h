// The one channel for faults that the game rides out without telling the player, such as a missing file.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct Diagnostic {
    enum class Kind { MissingFile, MissingWidget, MissingText, BadData, Failure };

    Kind kind;
    std::string subject;

    // For instance "missing file: hero.nspr".
    std::string toString() const;
};

using DiagnosticListener = std::function<void(const Diagnostic&)>;

// Safe on any thread.
void Report(Diagnostic::Kind kind, std::string subject);

// An empty listener restores the default, a line on standard error.
void SetDiagnosticListener(DiagnosticListener listener);

}  // namespace engine
