/*
 * Builds, in the constructor, a trie of the words spelled backwards with fail links between its
 * nodes, then works out for each node which listed word to report there. That result is computed
 * twice: the first pass finds words that hold earlier ones, the second ignores the words so left
 * out. Replacing then reads these tables without changing them, marking the word starts from the
 * back of the text and building the output from the front.
 */
#include "ui/text/WordReplacer.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/text/Utf8.h"

WordReplacer::WordReplacer(const std::vector<Word>& words)
    : _words(words), _left_out(words.size(), false) {
  // The trie of the reversed words: node 0 is the root, edges found by (node, byte) while it
  // grows, then laid out by node and byte.
  std::vector<std::tuple<std::int32_t, std::uint8_t, std::int32_t>> edges;
  std::unordered_map<std::uint64_t, std::int32_t> find;
  _word.push_back(kNone);
  for (std::size_t i = 0; i < _words.size(); ++i) {
    const std::string_view word = _words[i].first;
    // An empty word has no bytes to match and would end at the root, so it is marked here and gets
    // no node.
    if (word.empty()) {
      _left_out[i] = true;
      continue;
    }
    std::int32_t node = 0;
    for (auto at = word.rbegin(); at != word.rend(); ++at) {
      const auto byte = static_cast<std::uint8_t>(*at);
      // The byte fills the low 8 bits and the node the bits above, so no two edges share a key.
      const std::uint64_t key = (static_cast<std::uint64_t>(node) << 8) | byte;
      const auto [found, added] = find.emplace(key, static_cast<std::int32_t>(_word.size()));
      if (added) {
        edges.emplace_back(node, byte, found->second);
        _word.push_back(kNone);
      }
      node = found->second;
    }
    // Of two equal words the first counts.
    if (_word[node] == kNone) _word[node] = static_cast<std::int32_t>(i);
  }
  // Sorting by parent puts each node's edges side by side, and by byte within them, which the
  // binary search in Child needs.
  std::sort(edges.begin(), edges.end());
  const std::size_t nodes = _word.size();
  _edge_begin.assign(nodes + 1, 0);
  _edge_byte.reserve(edges.size());
  _edge_child.reserve(edges.size());
  for (const auto& [parent, byte, child] : edges) {
    // Edges are counted one slot late so that the running sum below turns counts into starts: with
    // two edges at node 0 and one at node 1 of four nodes, 0 2 1 0 0 becomes 0 2 3 3 3.
    ++_edge_begin[parent + 1];
    _edge_byte.push_back(byte);
    _edge_child.push_back(child);
  }
  for (std::size_t n = 0; n < nodes; ++n) _edge_begin[n + 1] += _edge_begin[n];
  std::fill(std::begin(_root_child), std::end(_root_child), kNone);
  for (std::int32_t e = _edge_begin[0]; e < _edge_begin[1]; ++e)
    _root_child[_edge_byte[e]] = _edge_child[e];
  Link();
  FindFirstWords();
  LeaveOutWordsHoldingEarlierOnes();
  // Run again because a word now left out may still hide a later one: with "bc", "abc", "ab" in
  // that order, the start of "abc" named "abc" before and names "ab" now.
  FindFirstWords();
  _kept = static_cast<std::size_t>(std::count(_left_out.begin(), _left_out.end(), false));
}

std::int32_t WordReplacer::Child(std::int32_t node, std::uint8_t byte) const {
  const auto begin = _edge_byte.begin() + _edge_begin[node];
  const auto end = _edge_byte.begin() + _edge_begin[node + 1];
  const auto at = std::lower_bound(begin, end, byte);
  return at != end && *at == byte ? _edge_child[at - _edge_byte.begin()] : kNone;
}

// The node of the longest end of (node's bytes + byte) that the trie holds.
std::int32_t WordReplacer::Step(std::int32_t node, std::uint8_t byte) const {
  // A fail link leads to a shallower node, so the loop ends at the root at the latest.
  while (node != 0) {
    const std::int32_t child = Child(node, byte);
    if (child != kNone) return child;
    node = _fail[node];
  }
  return _root_child[byte] == kNone ? 0 : _root_child[byte];
}

void WordReplacer::Link() {
  _fail.assign(_word.size(), 0);
  _order.assign(1, 0);
  for (std::size_t q = 0; q < _order.size(); ++q) {
    const std::int32_t node = _order[q];
    for (std::int32_t e = _edge_begin[node]; e < _edge_begin[node + 1]; ++e) {
      const std::int32_t child = _edge_child[e];
      // Children of the root must fail to the root: Step from there would return the child itself
      // and link it to itself. Deeper down, Step needs just links of shallower nodes, already set
      // in this order.
      _fail[child] = node == 0 ? 0 : Step(_fail[node], _edge_byte[e]);
      _order.push_back(child);
    }
  }
}

void WordReplacer::FindFirstWords() {
  _first.assign(_word.size(), kNone);
  for (std::size_t q = 1; q < _order.size(); ++q) {
    const std::int32_t node = _order[q];
    const std::int32_t own = _word[node] != kNone && !_left_out[_word[node]] ? _word[node] : kNone;
    const std::int32_t below = _first[_fail[node]];
    _first[node] = own == kNone ? below : below == kNone ? own : std::min(own, below);
  }
}

void WordReplacer::LeaveOutWordsHoldingEarlierOnes() {
  for (std::size_t i = 0; i < _words.size(); ++i) {
    if (_left_out[i]) continue;
    const std::string_view word = _words[i].first;
    std::int32_t node = 0;
    for (auto at = word.rbegin(); at != word.rend(); ++at) {
      node = Step(node, static_cast<std::uint8_t>(*at));
      // An equal word listed twice is caught here too, as its node carries the first one's index.
      // For "ab" then "abc", reading c, b, a reaches a node whose fail chain spells "ab", index 0,
      // so "abc" is left out.
      if (_first[node] != kNone && static_cast<std::size_t>(_first[node]) < i) {
        _left_out[i] = true;
        break;
      }
    }
  }
}

WordReplacer::Result WordReplacer::Replace(std::string_view text, std::size_t max_bytes) const {
  // Backwards over the text: after byte `at`, the node holds the longest start of text[at..]
  // the trie has, so its first word is the first-listed word starting at `at`.
  std::vector<std::int32_t> first_at(text.size());
  std::int32_t node = 0;
  for (std::size_t at = text.size(); at-- > 0;) {
    node = Step(node, static_cast<std::uint8_t>(text[at]));
    first_at[at] = _first[node];
  }
  Result result;
  result.text.reserve(std::min(text.size(), max_bytes));
  const auto append = [&](std::string_view piece) {
    // The text never exceeds max_bytes before a piece is added, so the subtraction below can't
    // wrap. A piece that fits exactly is no cut.
    if (result.text.size() + piece.size() <= max_bytes) {
      result.text.append(piece);
      return true;
    }
    // One byte past the bound tells whether the bound falls inside a character.
    result.text.append(piece.substr(0, max_bytes - result.text.size() + 1));
    result.text.resize(engine::WholeCharactersPrefix(result.text, max_bytes).size());
    result.cut = true;
    return false;
  };
  for (std::size_t at = 0; at < text.size();) {
    std::size_t plain = at;
    while (plain < text.size() && first_at[plain] == kNone) ++plain;
    // At the end of the text there is no word to look up, so the loop must stop before first_at is
    // read.
    if (!append(text.substr(at, plain - at)) || plain == text.size()) break;
    const Word& word = _words[first_at[plain]];
    if (!append(word.second)) break;
    // Going on behind the whole word skips starts marked inside it. Words found are never empty,
    // so each round moves forward.
    at = plain + word.first.size();
  }
  return result;
}
