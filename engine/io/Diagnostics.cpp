/*
 * Sends each fault to the listener that is set, or as a line to standard error when there is none.
 * Listener and mutex sit together in one shared channel.
 */
#include "engine/io/Diagnostics.h"

#include <fmt/format.h>

#include <mutex>

namespace engine {
namespace {

struct Channel {
    std::mutex mutex;
    DiagnosticListener listener;
};

// Never destroyed: static objects may report while the process exits.
Channel& TheChannel() {
    static Channel& channel = *new Channel;
    return channel;
}

const char* Label(Diagnostic::Kind kind) {
    switch (kind) {
        case Diagnostic::Kind::MissingFile: return "missing file";
        case Diagnostic::Kind::MissingWidget: return "missing widget";
        case Diagnostic::Kind::MissingText: return "missing text";
        case Diagnostic::Kind::BadData: return "bad data";
        // `Failure` shares the return after the switch, so the function returns a label for any
        // value.
        case Diagnostic::Kind::Failure: break;
    }
    return "failure";
}

}  // namespace

std::string Diagnostic::toString() const {
    return fmt::format("{}: {}", Label(kind), subject);
}

void Report(Diagnostic::Kind kind, std::string subject) {
    const Diagnostic diagnostic{kind, std::move(subject)};
    Channel& channel = TheChannel();
    const std::lock_guard lock(channel.mutex);
    if (channel.listener) {
        // Runs under the lock, so reports from several threads arrive one at a time. A listener
        // must not report or set a listener itself: the mutex cannot be locked twice by one
        // thread.
        channel.listener(diagnostic);
    } else {
        fmt::print(stderr, "{}\n", diagnostic.toString());
    }
}

void SetDiagnosticListener(DiagnosticListener listener) {
    const std::lock_guard lock(TheChannel().mutex);
    TheChannel().listener = std::move(listener);
}

}  // namespace engine
