#pragma once

// The unpacked bytes that every asset bundle held at once takes together, its pictures counted
// by the pixels they decode to. A small archive can unpack to far more than its size, so a
// bundle reserves what its entries declare before any is read, and what its pictures' headers
// declare before any is decoded; a bundle that would pass the budget is refused however small
// it came.

#include <cstdint>
#include <optional>
#include <utility>

namespace GameLib {

class UnpackedBudget {
 public:
  static constexpr uint64_t kDefaultBytes = 192ull << 20;

  // What a held bundle has reserved; given back when it goes (or is unloaded).
  class Reservation {
   public:
    Reservation() = default;
    Reservation(Reservation&& other) noexcept;
    Reservation& operator=(Reservation&& other) noexcept;
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;
    ~Reservation() { Release(); }
    uint64_t bytes() const { return _bytes; }
    // Takes over what `more` holds, so both are given back together.
    void Add(Reservation&& more) { _bytes += std::exchange(more._bytes, 0); }
    void Release();

   private:
    friend class UnpackedBudget;
    explicit Reservation(uint64_t bytes) : _bytes(bytes) {}
    uint64_t _bytes = 0;
  };

  // Reserves the bytes when they fit beside what is held; none when they do not.
  static std::optional<Reservation> TryReserve(uint64_t bytes);
  // Counts bytes that are held already (a bundle made in memory), whatever the budget.
  static Reservation Count(uint64_t bytes);
  static uint64_t HeldBytes();
  // The budget (kDefaultBytes until set); what is held stays held.
  static void SetBytes(uint64_t bytes);
  static uint64_t Bytes();
};

}  // namespace GameLib
