#include "engine/time/DesignedWaits.h"

#include <atomic>

#include "engine/time/Time.h"

namespace engine::DesignedWaits {

namespace {
// Main thread only; atomic so that a stray call from elsewhere is no data race.
std::atomic<int> marked_frame{-1};
std::atomic<int> open_spans{0};
}  // namespace

void Mark() {
  marked_frame.store(Time::frameCount(), std::memory_order_relaxed);
}

bool MarkedThisFrame() {
  return open_spans.load(std::memory_order_relaxed) > 0 ||
         marked_frame.load(std::memory_order_relaxed) == Time::frameCount();
}

Span::Span() {
  open_spans.fetch_add(1, std::memory_order_relaxed);
}

Span::~Span() {
  Mark();
  open_spans.fetch_sub(1, std::memory_order_relaxed);
}

}  // namespace engine::DesignedWaits
