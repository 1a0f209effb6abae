#include "tests/support/ShownNumbers.h"

#include <fmt/format.h>

#include <functional>
#include <regex>

#include "engine/scene/Director.h"
#include "tests/support/WidgetFinder.h"
#include "ui/toolkit/widgets/NUiNumberPane.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace test {

std::vector<std::string> NumbersShownAmiss() {
    static const std::regex kNegative(R"((^|[^0-9A-Za-z\-])-[0-9])");
    static const std::regex kGarbled(
        R"(%[0-9.]*[dsf]|\{\}|[0-9]e[+-]?[0-9]|\b(nan|inf)\b|(^|[^-0-9,])(2147483648|4294967))");
    static const std::regex kMarkup(R"(\{color;\d+;\d+;\d+;([^}]*)\})");
    std::vector<std::string> faults;
    const std::function<void(const engine::Node&)> look = [&](const engine::Node& node) {
        if (!node.isVisible()) return;
        if (const auto* text = dynamic_cast<const NUiText*>(&node); text && CanBeSeen(*text)) {
            const std::string shown = std::regex_replace(text->GetText(), kMarkup, "$1");
            if (std::regex_search(shown, kNegative))
                faults.push_back(fmt::format("text {} shows a negative number: {}", text->getTag(), shown));
            if (std::regex_search(shown, kGarbled))
                faults.push_back(fmt::format("text {} is garbled: {}", text->getTag(), shown));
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
