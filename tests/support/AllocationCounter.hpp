#pragma once

#include <cstddef>

// Every program that links the test support counts its heap allocations, so a test or a benchmark can
// pin a path that must allocate nothing.
namespace test_support {
size_t AllocationCount();  // operator new calls so far, on any thread
}  // namespace test_support
