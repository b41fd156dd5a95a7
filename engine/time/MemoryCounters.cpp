/*
 * Reports heap use and physical memory, and steers the glibc allocator in returning free pages and
 * placing large blocks.
 */
#include "engine/time/MemoryCounters.h"

#include <malloc.h>
#include <unistd.h>

namespace engine {

std::uint64_t UsedHeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  // `hblkhd` adds the blocks mapped on their own, which `uordblks` leaves out.
  return static_cast<std::uint64_t>(info.uordblks) + static_cast<std::uint64_t>(info.hblkhd);
}

void ReturnFreeHeapPages() {
  malloc_trim(0);
}

void MapLargeBlocksApart() {
  constexpr int kLargeBlockBytes = 256 * 1024;
  // Setting the threshold also stops glibc from adjusting it.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

std::uint64_t SystemMemoryMB() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(page_size) / (1024 * 1024);
}

}  // namespace engine
