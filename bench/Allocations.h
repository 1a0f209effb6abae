// Lets a benchmark show that a path allocates nothing.
#pragma once

#include <cstddef>

namespace bench {

// How often this thread has called operator new.
std::size_t AllocationCount();

}  // namespace bench
