// Many words replaced in a text in one pass, in time linear in the text whatever the words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Replaces words in order of precedence: from the text's start, at the first place where a
// word starts, the word listed first among those starting there is replaced, and the text
// goes on after it. A replacement is never searched again, so words inside one stay as they
// are. A word that holds a word listed before it is left out: replaced one after the other,
// the earlier would always have broken it up first.
//
// The words are read into an automaton over their reversed bytes, walked once backwards over
// the text: at every place it names the first-listed word starting there.
class WordReplacer {
 public:
  // A word and its replacement; both must outlive the replacer.
  using Word = std::pair<std::string_view, std::string_view>;
  explicit WordReplacer(const std::vector<Word>& words);

  struct Result {
    std::string text;
    // The result would have passed the bound and was cut there.
    bool cut = false;
  };
  // The text with its words replaced, at most max_bytes long: a longer result is cut between
  // two UTF-8 characters at the bound.
  Result Replace(std::string_view text, std::size_t max_bytes) const;

  // The words that can be found (empty ones and those holding an earlier one left out).
  std::size_t WordCount() const { return _kept; }

 private:
  static constexpr std::int32_t kNone = -1;

  std::int32_t Child(std::int32_t node, std::uint8_t byte) const;
  std::int32_t Step(std::int32_t node, std::uint8_t byte) const;
  void Link();
  void LeaveOutWordsHoldingEarlierOnes();
  void FindFirstWords();

  std::vector<Word> _words;
  std::vector<bool> _left_out;
  std::size_t _kept = 0;
  // Node n's edges are _edge_byte/_edge_child [_edge_begin[n], _edge_begin[n + 1]), by byte.
  std::vector<std::int32_t> _edge_begin;
  std::vector<std::uint8_t> _edge_byte;
  std::vector<std::int32_t> _edge_child;
  std::int32_t _root_child[256];
  std::vector<std::int32_t> _fail;
  // The word a node spells (reversed), or kNone; the first-listed of the words that end the
  // node's bytes (the node and its fail chain), or kNone.
  std::vector<std::int32_t> _word;
  std::vector<std::int32_t> _first;
  // The nodes by depth, the order fail links are made in.
  std::vector<std::int32_t> _order;
};
