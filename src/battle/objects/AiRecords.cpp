/*
 * Turns the bytes of an AI file into phases, each with its flows, conditions and actions.
 * ReadAiPhases takes the version first and picks one of two flow layouts for the whole file;
 * ReadList then reads each counted list, nested ones included.
 */
#include "battle/objects/AiRecords.h"

#include <cstdint>

#include "battle/stage/FileFields.h"
#include "core/FileMem.h"

namespace {

// Up to this version a flow has exactly one condition and one action.
constexpr int kLastSimpleVersion = 1;

// The fewest bytes that each record takes in a file.
constexpr int kPhaseSize = 8;
// Type 4, delay 4, priority 1 and two list counts of 4 each; both lists may be empty.
constexpr int kFlowSize = 17;
constexpr int kSimpleFlowSize = 25;
constexpr int kConditionSize = 8;
constexpr int kActiveSize = 12;

template <class Read>
auto ReadList(FileMem& file, int recordSize, Read read) {
    std::vector<decltype(read(file))> list;
    const int count = ReadCount(file, recordSize);
    // The count is checked against the smallest record only. Flows with filled lists are longer,
    // so the data can still run out early.
    for (int i = 0; i < count && file.Remaining() > 0; ++i) list.push_back(read(file));
    return list;
}

stAiCondition ReadCondition(FileMem& file) {
    // Braces evaluate from left to right, which keeps the reads in file order.
    return {file.Get<AiConditionType>(), file.Get<std::int32_t>()};
}

stAiActive ReadActive(FileMem& file) {
    return {file.Get<AiActiveType>(), file.Get<std::int32_t>(), file.Get<std::int32_t>()};
}

stAiFlow ReadFlow(FileMem& file) {
    stAiFlow flow;
    file.Read(flow.flowType);
    file.Read(flow.delay);
    file.Read(flow.priority);
    flow.conditions = ReadList(file, kConditionSize, ReadCondition);
    flow.actives = ReadList(file, kActiveSize, ReadActive);
    return flow;
}

stAiFlow ReadSimpleFlow(FileMem& file) {
    stAiFlow flow;
    file.Read(flow.flowType);
    flow.conditions = {ReadCondition(file)};
    // The rate keeps its default of 100, so FireFlow's roll always lands on this action.
    flow.actives = {{.type = file.Get<AiActiveType>(), .value = file.Get<std::int32_t>()}};
    file.Read(flow.delay);
    file.Read(flow.priority);
    return flow;
}

}  // namespace

std::vector<stAiPhase> ReadAiPhases(FileMem& file) {
    const bool simple = file.Get<std::int16_t>() <= kLastSimpleVersion;
    return ReadList(file, kPhaseSize, [simple](FileMem& source) {
        stAiPhase phase;
        source.Read(phase.key);
        phase.flows =
            simple ? ReadList(source, kSimpleFlowSize, ReadSimpleFlow) : ReadList(source, kFlowSize, ReadFlow);
        return phase;
    });
}
