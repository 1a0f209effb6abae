#include "tests/support/ShownNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <regex>

#include "engine/scene/Director.h"
#include "tests/support/WidgetFinder.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/widgets/NUiNumberPane.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace test {

namespace {

// Whether a whole number, as its digits without commas, lies past what an int holds.
bool IsPastInt(std::string_view digits) {
    constexpr std::string_view kIntMax = "2147483647";
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.size() > kIntMax.size() || (digits.size() == kIntMax.size() && digits > kIntMax);
}

// The largest percent that a whole-number percent of an int over a whole count can reach: 2147483648 x 100 / 1.
bool IsWithinAnIntsPercent(std::string_view digits) {
    constexpr std::string_view kLargest = "214748364800";
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.size() < kLargest.size() || (digits.size() == kLargest.size() && digits <= kLargest);
}

// A number shown past an int's limit, plain or grouped by commas. Every count, price, level and time that the game
// reads is an int, so such a number is garbled, and so are the numbers that an int's wrap leaves, 2147483648 and
// 4294967295, in any form. A whole-number percent is counted in 64 bits on purpose where the server's amount may lie
// far past the need, and reaches at most 100 times an int's limit; a percent with decimals is worked out of a rate
// that should not exceed the whole.
bool ShowsANumberPastAnInt(const std::string& shown) {
    static const std::regex kNumber(R"(([0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(\.[0-9]+)?(%)?)");
    static const std::regex kWrapped(R"(2147483648|4294967[0-9]{3})");
    for (auto match = std::sregex_iterator(shown.begin(), shown.end(), kNumber); match != std::sregex_iterator();
         ++match) {
        const std::size_t at = static_cast<std::size_t>(match->position(0));
        // The tail of a longer row of digits, or a number below 0, which is a fault of its own.
        if (at > 0 && (std::isdigit(static_cast<unsigned char>(shown[at - 1])) || shown[at - 1] == '-')) continue;
        std::string digits = (*match)[1].str();
        std::erase(digits, ',');
        if (!IsPastInt(digits)) continue;
        const bool wholePercent = !(*match)[2].matched && (*match)[3].matched;
        if (!wholePercent || !IsWithinAnIntsPercent(digits) || std::regex_match(digits, kWrapped)) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> TextShownAmiss(std::string_view text, bool minusMeant) {
    // A minus before a digit that no letter, digit or other minus precedes: "-5", "Lv.-1", "(-3)", not "A-1".
    static const std::regex kNegative(R"((^|[^0-9A-Za-z\-])-[0-9])");
    // A format that was never filled, a float's exponent, or a float that is no number.
    static const std::regex kGarbled(R"(%[0-9.]*[dsf]|\{\}|[0-9]e[+-]?[0-9]|\b(nan|inf)\b)");
    static const std::regex kMarkup(R"(\{color;\d+;\d+;\d+;([^}]*)\})");
    const std::string shown = std::regex_replace(std::string(text), kMarkup, "$1");
    // A meant minus, as a cost's, stands before a number that is not itself below 0.
    std::string unsigned_ = shown;
    if (const std::size_t minus = unsigned_.find('-'); minusMeant && minus != std::string::npos)
        unsigned_.erase(minus, 1);
    std::vector<std::string> faults;
    if (std::regex_search(unsigned_, kNegative)) faults.emplace_back("shows a negative number");
    if (std::regex_search(shown, kGarbled) || ShowsANumberPastAnInt(shown)) faults.emplace_back("is garbled");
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
        if (const auto* text = dynamic_cast<const NUiText*>(&node); text && CanBeScrolledIntoView(*text)) {
            for (const std::string& fault : TextShownAmiss(text->GetText(), minusMeant && minusMeant(*text)))
                faults.push_back(fmt::format("text {} {}: {}", text->getTag(), fault, text->GetText()));
        }
        if (const auto* digits = dynamic_cast<const NUiNumberPane*>(&node); digits && CanBeScrolledIntoView(*digits)) {
            if (digits->GetNumber() < 0)
                faults.push_back(fmt::format("digits {} are negative: {}", digits->getTag(), digits->GetNumber()));
        }
        for (const auto& child : node.getChildren()) look(*child);
    };
    if (const engine::Scene* scene = engine::Director::instance().getRunningScene()) look(*scene);
    return faults;
}

}  // namespace test
