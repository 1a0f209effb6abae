#include "tests/support/Surroundings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Random.h"
#include "engine/io/Diagnostics.h"

using namespace std::chrono;

namespace test {
namespace {

constexpr std::uint32_t kSeed = 1;
// A Wednesday, and far from midnight and from the turn of the hour.
constexpr WallTime kStart = sys_days(2024y / May / 15) + 12h + 10min;

}  // namespace

Surroundings::Surroundings() : m_Now(kStart) {
    SetClockSource([this] { return m_Now.load(); });
    SeedRandom(kSeed);
    engine::SetDiagnosticListener([this](const engine::Diagnostic& report) {
        // Tests cut connections on purpose, and the game tells the player about those itself.
        if (report.kind == engine::Diagnostic::Kind::Failure) return;
        const std::scoped_lock lock(m_ReportsMutex);
        m_Reports.insert(report.toString());
    });
}

Surroundings::~Surroundings() {
    engine::SetDiagnosticListener({});
    SetClockSource({});
    for (const std::string& subject : m_Expected) {
        const auto matches = [&](const std::string& report) { return report.find(subject) != report.npos; };
        EXPECT_GT(std::erase_if(m_Reports, matches), 0u) << subject << " was expected to be missing";
    }
    for (const std::string& subject : m_Allowed) {
        std::erase_if(m_Reports, [&](const std::string& report) { return report.find(subject) != report.npos; });
    }
    for (const std::string& report : m_Reports) ADD_FAILURE() << report;
}

void Surroundings::AdvanceClock(duration<double> time) {
    m_Now = m_Now.load() + duration_cast<WallTime::duration>(time);
}

}  // namespace test
