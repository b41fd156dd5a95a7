// The process's heap in use and the machine's memory, for the developer overlays; the heap's
// free pages given back.
#pragma once

#include <cstdint>

namespace engine {

// Bytes the C heap has handed out and not taken back (small blocks and mapped ones).
std::uint64_t UsedHeapBytes();
// Gives the heap's free pages back to the system, in every thread's arena: after a burst of
// short-lived blocks (a load's parsed files) the process no longer keeps them resident.
void ReturnFreeHeapPages();
// From now on blocks of 256 KiB and more are mapped apart and go back to the system when freed.
// The C heap otherwise raises that threshold each time such a block is freed and serves later
// ones from its arenas, where a burst of large short-lived blocks (a load's texts and parse
// buffers) leaves holes between the blocks kept that stay resident.
void MapLargeBlocksApart();
// The machine's physical memory in whole megabytes (2^20 bytes); 0 when it cannot be read.
std::uint64_t SystemMemoryMB();

}  // namespace engine
