// The process's heap in use and the machine's memory, for the developer overlays.
#pragma once

#include <cstdint>

namespace engine {

// Bytes the C heap has handed out and not taken back (small blocks and mapped ones).
std::uint64_t UsedHeapBytes();
// The machine's physical memory in whole megabytes (2^20 bytes); 0 when it cannot be read.
std::uint64_t SystemMemoryMB();

}  // namespace engine
