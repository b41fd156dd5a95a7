// Routine waits and their due checks, starting and resuming nested routines, and stopping
// through handles.
#include "engine/time/Routine.h"

#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/Rooms.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Frame times are sums of float-ish steps; a wait due "now" must not slip a frame.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// Runs when a routine's body has ended. A parent becomes the leaf again, its Child wait is
// cleared, and returning its handle resumes it at once, in the same frame. With no parent, control
// goes back to whoever resumed the routine, and the frame stays suspended at its end, so done()
// reads true until the owner destroys it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    p.root->leaf = p.parent;
    p.parent.promise().wait = Wait{};
    return p.parent;
  }
  return std::noop_coroutine();
}

// Until here `until` holds only the duration; adding the clock makes it a deadline:
// WaitSeconds{0.5} set at time 2.0 gives 2.5. Resume compares set_frame with the current frame.
void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
  Wait& wait = promise->wait;
  wait.set_frame = Time::frameCount();
  if (wait.kind == Wait::Kind::Seconds) wait.until += Time::timeAsDouble();
  if (wait.kind == Wait::Kind::Realtime) wait.until += Time::unscaledTimeAsDouble();
}

// An empty or finished child needs no suspension, so the parent simply runs on.
bool Routine::ChildAwaiter::await_ready() const noexcept {
  if (!child.valid() || child.done()) return true;
  if (child._handle.promise().started) {
    LogError("Routine: awaiting a routine that is already running elsewhere; not waiting");
    return true;
  }
  return false;
}

// Every routine in a chain shares the outermost one's promise as root, so one write there moves
// the leaf. When A awaits B and B awaits C, A's leaf is C; once C ends it is B again. Returning
// the child's handle runs its first step at once.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  Handle ch = child._handle;
  promise_type& cp = ch.promise();
  cp.parent = parent;
  cp.root = parent.promise().root;
  cp.started = true;
  cp.root->leaf = ch;
  parent.promise().wait = Wait{};
  parent.promise().wait.kind = Wait::Kind::Child;
  return ch;
}

void* Routine::promise_type::operator new(std::size_t bytes) {
  return TakeRoom(bytes);
}

void Routine::promise_type::operator delete(void* frame) noexcept {
  GiveRoom(frame);
}

// The exception ends here: after the log the coroutine goes on to its final suspend, so a waiting
// parent continues as if the child had ended normally.
void Routine::promise_type::unhandled_exception() noexcept {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    LogError(std::string("Routine threw: ") + e.what());
  } catch (...) {
    LogError("Routine threw");
  }
}

Routine::WaitAwaiter Routine::promise_type::SetWait(Wait::Kind kind) {
  // Replacing the whole Wait drops the predicate and deadline of the previous one.
  wait = Wait{};
  wait.kind = kind;
  return {this};
}
Routine::WaitAwaiter Routine::promise_type::PredicateWait(Wait::Kind kind,
                                                          std::function<bool()> predicate) {
  WaitAwaiter a = SetWait(kind);
  wait.predicate = std::move(predicate);
  return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  WaitAwaiter a = SetWait(Wait::Kind::Frames);
  wait.frames = 1;
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitFrames w) {
  WaitAwaiter a = SetWait(Wait::Kind::Frames);
  // A count of 0 or less would already be met in the frame that set it, so it is raised to 1.
  wait.frames = w.frames < 1 ? 1 : w.frames;
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
  WaitAwaiter a = SetWait(Wait::Kind::Seconds);
  // Still a duration; WaitAwaiter::await_suspend turns it into a deadline.
  wait.until = w.seconds;
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSecondsRealtime w) {
  WaitAwaiter a = SetWait(Wait::Kind::Realtime);
  wait.until = w.seconds;
  return a;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (_handle) _handle.destroy();
    _handle = o._handle;
    o._handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void Routine::Start() {
  if (!_handle || _handle.done()) return;
  promise_type& p = _handle.promise();
  p.started = true;
  // Set before resuming, because the first step may await a child, which moves the leaf on;
  // setting it afterwards would undo that.
  p.leaf = _handle;
  _handle.resume();
}

// Tests only the innermost routine's wait, since the outer ones are waiting on their children.
// True means a step ran, even if the routine ended in it.
bool Routine::Resume() {
  if (!_handle || _handle.done()) return false;
  Handle leaf = _handle.promise().leaf;
  Wait& w = leaf.promise().wait;
  int frame = Time::frameCount();
  // Keeps a wait from ending in the frame that set it, even WaitSeconds{0} or a second try in the
  // same frame.
  bool later = frame > w.set_frame;
  bool ready = false;
  switch (w.kind) {
    case Wait::Kind::None:
      ready = true;
      break;
    case Wait::Kind::Frames:
      // Three frames set in frame 10 are over in frame 13.
      ready = frame - w.set_frame >= w.frames;
      break;
    case Wait::Kind::Seconds:
      ready = later && Time::timeAsDouble() + kTimeSlack >= w.until;
      break;
    case Wait::Kind::Realtime:
      ready = later && Time::unscaledTimeAsDouble() + kTimeSlack >= w.until;
      break;
    case Wait::Kind::Until:
      // An empty predicate counts as met, here and for While. One that throws leaves the wait in
      // place and the exception reaches the caller.
      ready = later && (!w.predicate || w.predicate());
      break;
    case Wait::Kind::While:
      ready = later && (!w.predicate || !w.predicate());
      break;
    case Wait::Kind::Child:
      LogError("Routine: the innermost routine is waiting for a child");
      return false;
  }
  if (!ready) return false;
  // Must come before the resume: the step stores its next wait in this same object, and a nested
  // leaf that ends may have its frame destroyed, leaving `w` dangling.
  w = Wait{};
  leaf.resume();
  return true;
}

bool Routine::Step() {
  if (done()) return false;
  if (!_handle.promise().started)
    Start();
  else
    Resume();
  return !done();
}

// A finished state can outlive its routine until the scheduler compacts, so a live pointer alone
// does not mean it is running.
bool RoutineHandle::IsRunning() const {
  auto s = _state.lock();
  return s && !s->finished && !s->stop_requested;
}

void RoutineHandle::ResumeAgainThisFrame() {
  if (Engine* e = Engine::Current()) e->routines().ResumeAgain(_state);
}

void RoutineHandle::Stop() {
  // The locked pointer keeps the state alive during the call. A routine in the middle of a step is
  // only marked, and its frame is freed once it suspends.
  auto s = _state.lock();
  if (!s) return;
  if (Engine* e = Engine::Current()) e->routines().Stop(s);
}

}  // namespace engine
