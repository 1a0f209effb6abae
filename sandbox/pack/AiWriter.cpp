/*
 * Turns each AI recipe into a binary script: a version, then the phases, their flows, and the
 * conditions and actions of each flow. The functions nest as the data does and append to one
 * ByteWriter, so the order of the calls is the layout of the file and must not change. Each list
 * is preceded by its count, and the fields have no names in the output. Numbers are resolved
 * through the variables that come from the recipe's own settings.
 */
#include "sandbox/pack/AiWriter.h"

#include "battle/objects/AiRecords.h"
#include "core/ToInt.h"
#include "sandbox/pack/ByteWriter.h"
#include "sandbox/pack/art/Recipe.h"

namespace pack {
namespace {

constexpr int kVersion = 2;
constexpr int kFlowType = 0;

AiConditionType ConditionType(const Yaml& word) {
    using enum AiConditionType;
    return word.OneOf<AiConditionType>({{"enemyWithin", EnemyInRange},
                                        {"noEnemyWithin", NoEnemyInRange},
                                        {"lastAction", LastActionIs},
                                        {"hpAtMost", HpAtMost},
                                        {"hpAtLeast", HpAtLeast},
                                        {"enemyHpAtMost", EnemyHpAtMost},
                                        {"enemyHpAtLeast", EnemyHpAtLeast},
                                        {"enemiesAtMost", EnemiesInViewAtMost},
                                        {"enemiesAtLeast", EnemiesInViewAtLeast},
                                        {"spAtMost", SpAtMost},
                                        {"spAtLeast", SpAtLeast},
                                        {"groundEnemy", GroundEnemyPresent}});
}

void WriteConditions(const Yaml& conditions, const Variables& variables, ByteWriter& out) {
    const auto entries = conditions.Entries();
    out.I32(std::ssize(entries));
    for (const auto& [word, value] : entries) {
        const AiConditionType type = ConditionType(word);
        // The file holds the width of the whole window.
        const bool isReach = type == AiConditionType::EnemyInRange || type == AiConditionType::NoEnemyInRange;
        // A reach counts to both sides, so enemyWithin: 300 is stored as 600, while hpAtMost: 50
        // stays 50.
        out.I32(ToInt(type)).I32(variables.Int(value) * (isReach ? 2 : 1));
    }
}

void WriteAction(const Yaml& action, const Variables& variables, ByteWriter& out) {
    using enum AiActiveType;
    const auto entries = action.Entries();
    const Yaml rate = action["rate"];
    // Two deeds in one action fail here, since without a rate just one entry is allowed. A rate on
    // its own fails too, as two entries are then expected.
    if (std::ssize(entries) != (rate ? 2 : 1)) action.Fail("an action is one deed, perhaps followed by its rate");

    // The first entry is taken for the deed, so the rate has to come second.
    const auto& [deed, value] = entries.front();
    const auto type =
        deed.OneOf<AiActiveType>({{"use", Attack}, {"move", Move}, {"flow", GoToFlow}, {"phase", GoToPhase}});
    // The word "enemy" has a meaning for a move alone; with the other deeds the value is read as a
    // number.
    out.I32(ToInt(type)).I32(type == Move && value.Text() == "enemy" ? kMoveUpToEnemy : variables.Int(value));
    // A missing rate is still written, with the default of the game's own struct, so that the
    // packer follows a change made there.
    out.I32(rate ? variables.Int(rate) : stAiActive().rate);
}

void WriteFlow(const Yaml& flow, const Variables& variables, ByteWriter& out) {
    flow.AllowOnly({"when", "do", "delay", "inTurn"});
    // The byte holds the opposite of inTurn: 1 when the flow leaves it out, 0 when it is true. A
    // missing delay is written as 0 because the field has a fixed place.
    out.I32(kFlowType).Float(flow["delay"] ? variables.Float(flow["delay"]) : 0).U8(!flow["inTurn"].Bool(false));
    WriteConditions(flow["when"], variables, out);
    const std::vector<Yaml> actions = flow["do"].Items();
    out.I32(std::ssize(actions));
    for (const Yaml& action : actions) WriteAction(action, variables, out);
}

Bytes BuildScript(const Settings& settings) {
    const Variables none;
    const Variables variables = settings.With(none);
    const std::vector<Yaml> phases = settings["phases"].Items();
    ByteWriter out;
    out.U16(kVersion).I32(std::ssize(phases));
    // A phase's key is its position, counted from 0, so inserting a phase renumbers those behind
    // it.
    for (int key = 0; const Yaml& phase : phases) {
        const std::vector<Yaml> flows = phase.Items();
        out.I32(key++).I32(std::ssize(flows));
        for (const Yaml& flow : flows) WriteFlow(flow, variables, out);
    }
    return out.Data();
}

}  // namespace

void WriteAiScripts(const Sources& sources, Output& output) {
    for (const Recipe& recipe : ReadRecipes(sources, {"phases"})) {
        output.Write(recipe.name + ".nai", BuildScript(recipe.settings), recipe.Where());
    }
}

}  // namespace pack
