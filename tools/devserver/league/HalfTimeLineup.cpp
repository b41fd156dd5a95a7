// Reading the half-time line-up's "AJ" text.

#include "tools/devserver/league/HalfTimeLineup.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "foundation/record/Json.h"
#include "net/cipher/Base64.h"

namespace devserver {
namespace {

constexpr std::string_view kMagic = "AJ";

// Gives the list after the "AJ" mark, or none. The message here is written only into an empty
// error, which keeps one the JSON parser has already left, and it quotes at most 40 characters of
// the text.
std::optional<List> ReadAJ(std::string_view text, std::string* error) {
  std::optional<Value> list =
      text.starts_with(kMagic) ? Json::Parse(text.substr(kMagic.size()), error) : std::nullopt;
  if (!list || !list->IsList()) {
    if (error && error->empty())
      *error = "not an \"AJ\" record: " + std::string(text.substr(0, 40));
    return std::nullopt;
  }
  return *list->TryGetList();
}

// The parts are views into text, which must outlive them. An empty text gives one empty part, not
// none.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t at = text.find('#', start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// The whole text must be a number that fits 32 bits: "12" reads, while "12a", an empty text and
// 3000000000 do not.
std::optional<int32_t> Whole(const Value& value) {
  const std::string text = value.ToText();
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

}  // namespace

std::optional<Dict> ReadHalfTimeLineup(std::string_view field, std::string* error) {
  const std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(field);
  if (!bytes) {
    if (error) *error = "\"member_change_data\" is not base64";
    return std::nullopt;
  }
  const std::string text(bytes->begin(), bytes->end());
  const std::optional<List> lineup = ReadAJ(text, error);
  if (!lineup) return std::nullopt;
  // The format version, the field ids, the bench nodes.
  if (lineup->size() < 3) {
    if (error) *error = "the line-up has " + std::to_string(lineup->size()) + " of 3 values";
    return std::nullopt;
  }
  List nodes;
  // Kept in a named string because the node views below point into it.
  const std::string node_text = (*lineup)[2].ToText();
  // Without the test for empty text, Split would give one empty node, and a line-up with no bench
  // changes would fail to read.
  for (std::string_view node_aj :
       node_text.empty() ? std::vector<std::string_view>{} : Split(node_text)) {
    const std::optional<List> node = ReadAJ(node_aj, error);
    if (!node) return std::nullopt;
    // The size is tested before the values are reached, so a short node gives none here and is
    // refused below. One bad node refuses the whole line-up, and no partial list is returned.
    const std::optional<int32_t> index = node->size() >= 5 ? Whole((*node)[1]) : std::nullopt;
    const std::optional<int32_t> order = node->size() >= 5 ? Whole((*node)[2]) : std::nullopt;
    if (!index || !order) {
      if (error) *error = "a bench node does not read: " + std::string(node_aj);
      return std::nullopt;
    }
    // Only the two indexes are turned into numbers; the ids stay as text.
    nodes.emplace_back(Dict{{"index", *index},
                            {"order_index", *order},
                            {"global_man_id", (*node)[3].ToText()},
                            {"target_globa_man_id", (*node)[4].ToText()}});
  }
  return Dict{{"global_man_id_ary", (*lineup)[1].ToText()},
              {"bench_node_ary", Value(std::move(nodes))}};
}

}  // namespace devserver
