// CompactText: a text field of one word, for rows kept by the thousand (master tables), where
// a std::string's 32 bytes, most of them for texts that are empty, outweigh the texts.

#pragma once

#include <bit>
#include <cstddef>
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "foundation/record/RecordBlock.h"

// One word: zero for the empty text; up to 7 bytes held in the word itself (its low byte the
// length, doubled and odd); a longer text in one block of its size and bytes, from the heap or,
// while a reader carves this thread's texts from a RecordBlock (CarvedFrom), from that block
// (the word's second bit set). Read it as a `std::string_view` or as a `std::string` (both
// implicit; `view()`, `str()`). Copies are deep.
class CompactText {
 public:
  static constexpr std::size_t kInline = 7;

  // While alive, the longer texts made on this thread are carved from `block`: a reader
  // building a table's rows makes thousands, a heap block each otherwise. Scopes nest.
  class CarvedFrom {
   public:
    explicit CarvedFrom(RecordBlock& block) noexcept;
    ~CarvedFrom();
    CarvedFrom(const CarvedFrom&) = delete;
    CarvedFrom& operator=(const CarvedFrom&) = delete;

   private:
    RecordBlock* _before;
  };

  CompactText() noexcept = default;
  CompactText(std::string_view text) { Assign(text); }  // NOLINT: replaces std::string fields
  explicit CompactText(const std::string& text) : CompactText(std::string_view(text)) {}
  CompactText(const char* text) : CompactText(std::string_view(text)) {}         // NOLINT
  CompactText(const CompactText& other) { Assign(other.view()); }
  CompactText(CompactText&& other) noexcept : _word(other._word) { other._word = 0; }
  ~CompactText() { Free(); }

  CompactText& operator=(const CompactText& other) {
    if (this != &other) *this = other.view();
    return *this;
  }
  CompactText& operator=(CompactText&& other) noexcept {
    if (this != &other) {
      Free();
      _word = other._word;
      other._word = 0;
    }
    return *this;
  }
  CompactText& operator=(std::string_view text) {
    CompactText next(text);  // `text` may lie in this one's block
    return *this = std::move(next);
  }
  CompactText& operator=(const std::string& text) { return *this = std::string_view(text); }
  CompactText& operator=(const char* text) { return *this = std::string_view(text); }

  std::string_view view() const noexcept;
  operator std::string_view() const noexcept { return view(); }  // NOLINT: reads as a view
  std::string str() const { return std::string(view()); }
  // Also implicit, so the callers of the std::string fields it replaced read it unchanged.
  operator std::string() const { return str(); }  // NOLINT

  bool empty() const noexcept { return _word == 0; }
  std::size_t size() const noexcept { return view().size(); }
  const char* data() const noexcept { return view().data(); }
  auto begin() const noexcept { return view().begin(); }
  auto end() const noexcept { return view().end(); }
  char operator[](std::size_t i) const noexcept { return view()[i]; }

  friend bool operator==(const CompactText& a, const CompactText& b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const CompactText& a, std::string_view b) noexcept {
    return a.view() == b;
  }
  friend bool operator==(const CompactText& a, const std::string& b) noexcept {
    return a.view() == b;
  }
  friend bool operator==(const CompactText& a, const char* b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const CompactText& a, std::string_view b) noexcept {
    return a.view() <=> b;
  }
  friend std::string operator+(const CompactText& a, std::string_view b) {
    return a.str().append(b);
  }
  friend std::string operator+(const CompactText& a, const char* b) { return a.str().append(b); }
  friend std::string operator+(const CompactText& a, const CompactText& b) {
    return a.str().append(b.view());
  }
  friend std::string operator+(std::string a, const CompactText& b) { return a.append(b.view()); }
  friend std::string operator+(const char* a, const CompactText& b) {
    return std::string(a).append(b.view());
  }
  friend std::ostream& operator<<(std::ostream& out, const CompactText& text) {
    return out << text.view();
  }

 private:
  static_assert(std::endian::native == std::endian::little, "the inline bytes follow the tag");
  static_assert(sizeof(void*) == sizeof(std::uintptr_t) && alignof(std::max_align_t) >= 2);

  void Assign(std::string_view text);
  // Inline: a row's fields are moved into place, each move freeing an empty word first.
  void Free() noexcept {
    if (_word != 0 && !IsInline()) FreeHeld();
    _word = 0;
  }
  void FreeHeld() noexcept;
  static constexpr std::uintptr_t kCarved = 2;  // a block's address is a multiple of 8
  bool IsInline() const noexcept { return (_word & 1) != 0; }

  std::uintptr_t _word = 0;
};

static_assert(sizeof(CompactText) == sizeof(void*));
