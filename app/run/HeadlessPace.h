#pragma once

// A headless run on the manual clock steps its frames as fast as they go; while a transfer is
// out each frame must stand for the real time it took, or a time-out counted in frame time
// (an asset load's, a request's) runs out long before the answer can come.

namespace app {

// Any transfer under way: the client's requests and downloads, and every engine HTTP transfer
// (the asset loads).
bool TransferUnderWay();

}  // namespace app
