// The tour at the edges: the server answers with every number that the game reads at its limits, with empty and very
// long lists and names (Edges.h). Nothing may crash or trip a sanitizer, input is free after every dialog, and no
// count, price, level or time is shown negative or garbled.
#include "tests/scenarios/Tour.h"

namespace {

constexpr Resolution kShapesAtTheEdges[] = {
    {"Phone", {1136, 640}, true},
    {"Tablet", {1024, 768}, true},
    {"Tall", {1560, 720}, true},
};

INSTANTIATE_TEST_SUITE_P(AtTheEdges, NewcomerTour, testing::ValuesIn(kShapesAtTheEdges), ShapeName);
INSTANTIATE_TEST_SUITE_P(AtTheEdges, TitleTour, testing::ValuesIn(kShapesAtTheEdges), ShapeName);
INSTANTIATE_TEST_SUITE_P(AtTheEdges, Tour, testing::ValuesIn(kShapesAtTheEdges), ShapeName);

}  // namespace
