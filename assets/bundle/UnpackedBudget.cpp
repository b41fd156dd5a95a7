/*
 * Keeps a process-wide count of held bytes and its limit as two atomics, without a lock.
 * TryReserve and Count raise the count and hand out a Reservation, whose release lowers it again.
 * A moved-from or released Reservation holds zero, so no share is given back twice.
 */
#include "assets/bundle/UnpackedBudget.h"

#include <atomic>
#include <utility>

namespace GameLib {
namespace {

std::atomic<uint64_t>& Held() {
  static std::atomic<uint64_t> held{0};
  return held;
}

std::atomic<uint64_t>& Budget() {
  static std::atomic<uint64_t> budget{UnpackedBudget::kDefaultBytes};
  return budget;
}

}  // namespace

UnpackedBudget::Reservation::Reservation(Reservation&& other) noexcept
    : _bytes(std::exchange(other._bytes, 0)) {}

UnpackedBudget::Reservation& UnpackedBudget::Reservation::operator=(Reservation&& other) noexcept {
  if (this != &other) {
    Release();
    _bytes = std::exchange(other._bytes, 0);
  }
  return *this;
}

void UnpackedBudget::Reservation::Release() {
  Held().fetch_sub(std::exchange(_bytes, 0));
}

std::optional<UnpackedBudget::Reservation> UnpackedBudget::TryReserve(uint64_t bytes) {
  uint64_t held = Held().load();
  // A failed exchange reloads held, so the fit is judged again on the fresh count.
  do {
    const uint64_t budget = Budget().load();
    // Subtracting avoids overflow from a huge request; the first test covers a count already above
    // the budget. With 70 of 100 held, 30 fits and 31 does not.
    if (held > budget || bytes > budget - held) return std::nullopt;
  } while (!Held().compare_exchange_weak(held, held + bytes));
  return Reservation(bytes);
}

UnpackedBudget::Reservation UnpackedBudget::Count(uint64_t bytes) {
  Held().fetch_add(bytes);
  return Reservation(bytes);
}

uint64_t UnpackedBudget::HeldBytes() {
  return Held().load();
}

void UnpackedBudget::SetBytes(uint64_t bytes) {
  Budget().store(bytes);
}

uint64_t UnpackedBudget::Bytes() {
  return Budget().load();
}

}  // namespace GameLib
