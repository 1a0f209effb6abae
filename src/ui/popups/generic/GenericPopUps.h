// What the generic popup says on its buttons, and what they do, for each of its types.
#pragma once

#include <string>

#include "core/enums/ePOPUP_TYPE.h"

// The same id in the game's strings and in the title's.
constexpr int kOkCaption = 13;

// What the opener attached. A text that is no number reads as 0.
struct stCustomData {
    stCustomData(std::string first, std::string second);

    std::string text;
    std::string text2;
    int number;
    int number2;
};

struct stGenericCaptions {
    // A button whose string id is not positive is hidden.
    int left;
    int right;
    bool areTitleStrings = false;
};

// Every button closes the popup, before or after its action.
struct stGenericButton {
    using Action = void (*)(const stCustomData& data);

    Action action = nullptr;
    bool closesFirst = false;
    // When this says no, the button does nothing at all.
    bool (*isReady)() = nullptr;
};

struct stGenericPopUp {
    ePOPUP_TYPE type;
    stGenericCaptions captions;
    stGenericButton right{};
    stGenericButton left{};
};

// A type without a row asks "Cancel" or "OK", and either only closes it.
const stGenericPopUp& GetGenericPopUp(ePOPUP_TYPE type);
