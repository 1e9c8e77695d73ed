/*
 * Reports a broken invariant on stderr and aborts; with NDEBUG defined the condition is not even
 * evaluated, so it must have no side effects.
 */
#pragma once

#include <cstdio>
#include <cstdlib>

// Guards the code's own invariants, never outside data: aborts in debug and test builds.
#ifdef NDEBUG
#define ENGINE_ASSERT(condition, reason) ((void)0)
#else
// The do-while makes the macro a single statement, so it also works in an unbraced if followed by
// an else.
#define ENGINE_ASSERT(condition, reason)                                                             \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "%s:%d: assertion '%s' failed: %s\n", __FILE__, __LINE__, #condition, \
                         reason);                                                                    \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)
#endif
