#include "engine/time/DesignedWaits.h"

#include <atomic>

#include "engine/time/Time.h"

namespace engine::DesignedWaits {

namespace {
// Main thread only; atomic so that a stray call from elsewhere is no data race.
std::atomic<int> marked_frame{-1};
}  // namespace

void Mark() {
  marked_frame.store(Time::frameCount(), std::memory_order_relaxed);
}

bool MarkedThisFrame() {
  return marked_frame.load(std::memory_order_relaxed) == Time::frameCount();
}

}  // namespace engine::DesignedWaits
