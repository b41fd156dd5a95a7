// The developer frame-rate and memory overlay.
#pragma once

// "<fps>:FPS  <heap MiB> / <system MB> MB" on the first label of its object or below, the
// frame rate averaged over each interval: the read-out of foundation's MemoryCheck under the
// overlay's own template name.

#include "foundation/component/MemoryCheck.h"

class DebugMemory : public MemoryCheck {};
