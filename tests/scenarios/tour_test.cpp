// The tour with the server's usual answers.
#include "tests/scenarios/Tour.h"

namespace {

// Each of the three suites below runs once in every shape, so one more entry here adds a run to
// all of them.
constexpr Resolution kResolutions[] = {
    {"Phone", {1136, 640}},
    {"Tablet", {1024, 768}},
    {"Tall", {1560, 720}},
};

INSTANTIATE_TEST_SUITE_P(, NewcomerTour, testing::ValuesIn(kResolutions), ShapeName);
INSTANTIATE_TEST_SUITE_P(, TitleTour, testing::ValuesIn(kResolutions), ShapeName);
INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(kResolutions), ShapeName);

}  // namespace
