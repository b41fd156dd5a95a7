/*
 * Turns the two deciphered board texts into plain structures by splitting them into lines, fields
 * and numbers. Vertical bars bracket groups of values: a double bar between two groups is first
 * turned into a separator, then the single bars left over are dropped. Numbers are read strictly,
 * and a failure travels up as a reason text that the two public parsers hand to the caller. The
 * position table is all or nothing, while the graph text keeps the nodes read before the bad line.
 */
#include "board/graph/GraphText.h"

#include <charconv>

namespace LumenBoard::GraphText {

namespace {

// The search goes on behind the inserted text, so a replacement is not searched again. An empty
// `from` would match at every step and never end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

std::string Strip(std::string_view text) {
  return ReplaceAll(std::string(text), "|", "");
}

// The parts are views into `text`, which must outlive them. There is at least one part: an empty
// text gives one empty part, and a separator at the end gives an empty last one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The whole text must be the number: "12" reads, while "12a", " 12", "+12" and an empty text fail.
bool ToInt(std::string_view text, int32_t& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

bool ToFloat(std::string_view text, float& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Exactly `count` comma-separated integers (more are ignored).
bool Ints(std::string_view text, std::size_t count, std::vector<int32_t>& out) {
  const auto parts = Split(text, ',');
  if (parts.size() < count) return false;
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!ToInt(parts[i], out[i])) return false;
  }
  return true;
}

bool Floats(std::string_view text, std::size_t count, std::vector<float>& out) {
  const auto parts = Split(text, ',');
  if (parts.size() < count) return false;
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!ToFloat(parts[i], out[i])) return false;
  }
  return true;
}

std::optional<std::string> ReadLine(std::string_view line, NodeLine& node) {
  const auto fields = Split(line, ':');
  if (fields.size() < 6) return "fewer than six fields";
  if (!ToInt(fields[0], node._nodeId)) return "the node id is no integer";
  int32_t root = 0;
  if (!ToInt(fields[1], root)) return "the root flag is no integer";
  node._isRootNode = root != 0;
  if (node._isRootNode) {
    if (fields.size() < 7) return "a root without its position";
    std::vector<float> xy;
    if (!Floats(Strip(fields[6]), 2, xy)) return "the position is not two numbers";
    node._position = engine::Vec3{xy[0], xy[1], 0.0f};
  }
  if (!fields[4].empty()) {
    // The double bars must go before Strip removes single ones: "|1,2,0||2,4,1|" becomes two
    // lines, "1,2,0" and "2,4,1". The result needs a name because the loop's views point into it.
    const std::string children = Strip(ReplaceAll(std::string(fields[4]), "||", "\n"));
    for (std::string_view child : Split(children, '\n')) {
      std::vector<int32_t> v;
      if (!Ints(child, 3, v)) return "a child is not three integers";
      node._children.push_back(ChildLine{v[0], v[1], v[2]});
    }
  }
  const std::string need = Strip(fields[2]);
  if (!need.empty()) {
    std::vector<int32_t> v;
    if (!Ints(need, 2, v)) return "the need is not two integers";
    node._needKoukando = v[0];
    node._needNovaHeart = v[1];
  }
  const std::string conditions = Strip(fields[5]);
  if (!conditions.empty()) {
    for (std::string_view piece : Split(conditions, ',')) {
      int32_t value = 0;
      if (!ToInt(piece, value)) return "a condition is no integer";
      node._conditions.push_back(value);
    }
  }
  // Kept raw, bars included, since the rewards are in the object-list format and are not read
  // here.
  node._items = std::string(fields[3]);
  return std::nullopt;
}

}  // namespace

std::optional<PositionTable> ParsePositionText(std::string_view text, std::string* error) {
  // Joins the two pairs of a layout line: "|1,2||3,4|" becomes "1,2,3,4", the node offset followed
  // by the edge offset.
  const std::string plain = Strip(ReplaceAll(std::string(text), "||", ","));
  const auto lines = Split(plain, '\n');
  PositionTable table;
  auto fail = [error](std::string why) -> std::optional<PositionTable> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (lines.size() < 2 || !ToInt(lines[0], table._distanceNum) ||
      !ToInt(lines[1], table._directionNum) || table._distanceNum < 0 || table._directionNum < 0) {
    return fail("the two counts do not read");
  }
  const std::size_t need = std::size_t(table._distanceNum) * std::size_t(table._directionNum);
  // Lines beyond the counted ones are ignored, so a newline at the end does no harm here.
  if (lines.size() < 2 + need) return fail("fewer layout lines than the counts ask for");
  for (std::size_t i = 0; i < need; ++i) {
    std::vector<float> v;
    if (!Floats(lines[2 + i], 4, v)) {
      return fail("layout line " + std::to_string(2 + i) + " is not four numbers");
    }
    table._posList.push_back({{v[0], v[1], 0.0f}, {v[2], v[3], 0.0f}});
  }
  return table;
}

std::vector<NodeLine> ParseGraphText(std::string_view text, std::string* error) {
  std::vector<NodeLine> nodes;
  const auto lines = Split(text, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    NodeLine node;
    if (auto why = ReadLine(lines[i], node)) {
      // Lines count from 0. A text ending in a newline has an empty last line, which is reported
      // here after the real nodes were kept.
      if (error) *error = "line " + std::to_string(i) + ": " + *why;
      return nodes;
    }
    nodes.push_back(std::move(node));
  }
  return nodes;
}

}  // namespace LumenBoard::GraphText
