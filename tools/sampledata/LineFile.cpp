#include "tools/sampledata/LineFile.h"

#include <cstdint>
#include <vector>

namespace sampledata {

namespace {

void Int32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A field of a line: a number or a text, as the source gives it; none when it is missing or
// of another kind.
std::optional<std::string> Field(const Dict& line, const char* key, bool text) {
  const Value* value = line.Find(key);
  if (!value) return std::nullopt;
  if (text) {
    const auto t = value->TryGetText();
    if (!t || t->find_first_of("\t\n") != std::string_view::npos) return std::nullopt;
    return std::string(*t);
  }
  if (value->TryGetText() || value->IsNull() || value->IsDict()) return std::nullopt;
  return value->ToText();
}

}  // namespace

std::optional<std::string> PackLineFile(const Dict& heroines, std::string* error) {
  static const std::pair<const char*, bool> kFields[] = {
      {"no", false},   {"face", false},   {"dere", false}, {"conditions", true}, {"place", false},
      {"serif", true}, {"action", false}, {"voice", true}, {"special", false}};
  std::string list;
  std::vector<std::string> blocks;
  for (const auto& [id, lines] : heroines) {
    list += id + "\n";
    const List* entries = lines.TryGetList();
    if (!entries) {
      if (error) *error = "heroine " + id + ": not a list of lines";
      return std::nullopt;
    }
    std::string block;
    for (std::size_t n = 0; n < entries->size(); ++n) {
      const Dict* line = (*entries)[n].TryGetDict();
      std::string text;
      for (const auto& [key, is_text] : kFields) {
        const auto field = line ? Field(*line, key, is_text) : std::nullopt;
        if (!field) {
          if (error)
            *error = "heroine " + id + ", line " + std::to_string(n) + ": \"" + key +
                     "\" is missing or not " + (is_text ? "a one-line text" : "a number");
          return std::nullopt;
        }
        if (key != kFields[0].first) text += '\t';
        text += *field;
      }
      block += text + "\n";
    }
    blocks.push_back(std::move(block));
  }
  std::string out;
  Int32(out, static_cast<uint32_t>(blocks.size() + 1));
  Int32(out, static_cast<uint32_t>(list.size()));
  for (const std::string& block : blocks) Int32(out, static_cast<uint32_t>(block.size()));
  out += list;
  for (const std::string& block : blocks) out += block;
  return out;
}

}  // namespace sampledata
