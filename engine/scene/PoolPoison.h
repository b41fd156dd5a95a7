// Marks the free places of the engine's pools as unusable under AddressSanitizer, so a use of
// a destroyed object or a given-back room is reported as it is for the heap. No-ops otherwise.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define PITCH_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PITCH_POOL_ASAN 1
#endif
#endif
#ifdef PITCH_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

inline void PoisonPoolPlace([[maybe_unused]] const void* place, [[maybe_unused]] size_t bytes) {
#ifdef PITCH_POOL_ASAN
  ASAN_POISON_MEMORY_REGION(place, bytes);
#endif
}

inline void UnpoisonPoolPlace([[maybe_unused]] const void* place, [[maybe_unused]] size_t bytes) {
#ifdef PITCH_POOL_ASAN
  ASAN_UNPOISON_MEMORY_REGION(place, bytes);
#endif
}

}  // namespace engine
