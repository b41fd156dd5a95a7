#pragma once

// What the frames wait on that runs on the real clock. A headless run on the manual clock steps
// its frames as fast as they go; while such work runs each frame must stand for the real time
// it took, or a time-out counted in frame time (an asset load's, a request's) runs out long
// before the answer can come. On the real clock (a window) the frames then follow one another
// with a short rest instead of a whole frame's (Engine::SetPaceWhile).

namespace app {

// Any transfer under way: the client's requests and downloads, and every engine HTTP transfer
// (the asset loads).
bool TransferUnderWay();
// Work that runs on the real clock and that the frames' steps wait for: a transfer, an asset
// load started or queued, animation templates or a bundle read on a worker, a file write
// queued for the file cache; also for a few frames after the last of it, so a chain of
// requests keeps its pace.
bool RealClockWorkUnderWay();
// The same work this moment, without the frames after it.
bool RealClockWorkNow();

}  // namespace app
