#include "tests/support/ShownNumbers.h"

#include <fmt/format.h>

#include <regex>

#include "engine/scene/Director.h"
#include "tests/support/WidgetFinder.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/widgets/NUiNumberPane.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace test {

std::vector<std::string> TextShownAmiss(std::string_view text, bool minusMeant) {
    // A minus before a digit that no letter, digit or other minus precedes: "-5", "Lv.-1", "(-3)", not "A-1".
    static const std::regex kNegative(R"((^|[^0-9A-Za-z\-])-[0-9])");
    // A whole number past an int, or one that wrapped round as unsigned: 4294967295 and its neighbours, not a number
    // such as 42949672 that only begins with the same digits.
    static const std::regex kGarbled(
        R"(%[0-9.]*[dsf]|\{\}|[0-9]e[+-]?[0-9]|\b(nan|inf)\b|(^|[^-0-9,])(2147483648|4294967[0-9]{3}(?![0-9])))");
    static const std::regex kMarkup(R"(\{color;\d+;\d+;\d+;([^}]*)\})");
    const std::string shown = std::regex_replace(std::string(text), kMarkup, "$1");
    // A meant minus, as a cost's, stands before a number that is not itself below 0.
    std::string unsigned_ = shown;
    if (const std::size_t minus = unsigned_.find('-'); minusMeant && minus != std::string::npos)
        unsigned_.erase(minus, 1);
    std::vector<std::string> faults;
    if (std::regex_search(unsigned_, kNegative)) faults.emplace_back("shows a negative number");
    if (std::regex_search(shown, kGarbled)) faults.emplace_back("is garbled");
    return faults;
}

bool IsStaminaCost(const NUiText& text) {
    constexpr int kStaminaCost = 108;
    const NUiGamePopUpReady* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
    if (text.getTag() != kStaminaCost) return false;
    for (const engine::Node* up = &text; ready && up; up = up->getParent()) {
        if (up == ready) return true;
    }
    return false;
}

std::vector<std::string> NumbersShownAmiss(const MinusMeant& minusMeant) {
    std::vector<std::string> faults;
    const std::function<void(const engine::Node&)> look = [&](const engine::Node& node) {
        if (!node.isVisible()) return;
        if (const auto* text = dynamic_cast<const NUiText*>(&node); text && CanBeSeen(*text)) {
            for (const std::string& fault : TextShownAmiss(text->GetText(), minusMeant && minusMeant(*text)))
                faults.push_back(fmt::format("text {} {}: {}", text->getTag(), fault, text->GetText()));
        }
        if (const auto* digits = dynamic_cast<const NUiNumberPane*>(&node); digits && CanBeSeen(*digits)) {
            if (digits->GetNumber() < 0)
                faults.push_back(fmt::format("digits {} are negative: {}", digits->getTag(), digits->GetNumber()));
        }
        for (const auto& child : node.getChildren()) look(*child);
    };
    if (const engine::Scene* scene = engine::Director::instance().getRunningScene()) look(*scene);
    return faults;
}

}  // namespace test
