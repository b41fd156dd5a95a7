// The web view's background thread: pages are checked, built, laid out and painted there, and
// their pictures decoded, so that no page, however slow, holds a frame.
#pragma once

#include <functional>

namespace engine {

// Runs each job posted, one after the other in the order posted, on one thread below normal
// priority that starts with the first job and is joined when the program ends (a job still
// waiting then is dropped). A job hands its results back through what it shares with its
// poster.
void PostPageJob(std::function<void()> job);

}  // namespace engine
