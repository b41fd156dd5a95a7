#include "foundation/record/CompactText.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// A heap text: its size, then its bytes.
using Size = std::uint32_t;

// The block texts made on this thread are carved from (CarvedFrom), or null.
thread_local RecordBlock* carving = nullptr;

}  // namespace

std::string_view CompactText::view() const noexcept {
  if (_word == 0) return {};
  if (IsInline()) {
    return {reinterpret_cast<const char*>(&_word) + 1, static_cast<std::size_t>((_word & 0xFF) >> 1)};
  }
  const char* block = reinterpret_cast<const char*>(_word & ~kCarved);
  Size size;
  std::memcpy(&size, block, sizeof size);
  return {block + sizeof size, size};
}

void CompactText::Assign(std::string_view text) {
  _word = 0;
  if (text.empty()) return;
  if (text.size() <= kInline) {
    std::uintptr_t word = (text.size() << 1) | 1;
    std::memcpy(reinterpret_cast<char*>(&word) + 1, text.data(), text.size());
    _word = word;
    return;
  }
  if (text.size() > std::numeric_limits<Size>::max()) throw std::length_error("text too long");
  const std::size_t bytes = sizeof(Size) + text.size();
  std::uintptr_t tag = kCarved;
  char* block = carving ? static_cast<char*>(carving->Take(bytes)) : nullptr;
  if (!block) {
    tag = 0;
    block = static_cast<char*>(std::malloc(bytes));
    if (!block) throw std::bad_alloc();
  }
  const Size size = static_cast<Size>(text.size());
  std::memcpy(block, &size, sizeof size);
  std::memcpy(block + sizeof size, text.data(), text.size());
  _word = reinterpret_cast<std::uintptr_t>(block) | tag;
}

void CompactText::FreeHeld() noexcept {
  if (_word & kCarved) {
    RecordBlock::Release(reinterpret_cast<void*>(_word & ~kCarved));
  } else {
    std::free(reinterpret_cast<void*>(_word));
  }
}

CompactText::CarvedFrom::CarvedFrom(RecordBlock& block) noexcept : _before(carving) {
  carving = &block;
}

CompactText::CarvedFrom::~CarvedFrom() {
  carving = _before;
}
