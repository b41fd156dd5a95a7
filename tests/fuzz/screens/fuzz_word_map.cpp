// The story's word map and its lines. Odd mode byte: an answer (JSON) whose "replace_word_map"
// is read as the story reads it and put into each text of its "lines". Even: the words and the
// line straight from the bytes, so the fuzzer works on the words' structure itself: lines
// "word=replacement" up to an empty line, then the story line. Each prepared line stays within
// its bound, a line without words, "#" or "@" comes back as it was, and it splits into display
// units; the map's words alone replace a short line as a plain search of every place for the
// first word starting there does.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/text/Message.h"
#include "ui/text/WordReplacer.h"

namespace {

// The replacement as its rules say it, place by place: slow, plain, unbounded.
std::string ReplacedPlainly(std::string_view line, const std::vector<WordReplacer::Word>& words) {
  std::vector<bool> found(words.size(), true);
  for (std::size_t i = 0; i < words.size(); ++i) {
    found[i] = !words[i].first.empty();
    for (std::size_t j = 0; j < i && found[i]; ++j)
      found[i] = words[i].first.find(words[j].first) == std::string_view::npos;
  }
  std::string out;
  for (std::size_t at = 0; at < line.size();) {
    std::size_t i = 0;
    while (i < words.size() && !(found[i] && line.substr(at).starts_with(words[i].first))) ++i;
    if (i == words.size()) {
      out += line[at++];
    } else {
      out += words[i].second;
      at += words[i].first.size();
    }
  }
  return out;
}

void CompareWithPlainSearch(std::string_view line, const Message::WordMap& map) {
  if (line.size() > 512 || map.size() > 32) return;
  std::vector<WordReplacer::Word> words(map.begin(), map.end());
  const std::string expected = ReplacedPlainly(line, words);
  const WordReplacer::Result got =
      WordReplacer(words).Replace(line, std::numeric_limits<std::size_t>::max());
  fuzz::Check(!got.cut && got.text == expected, "the words replaced otherwise than one by one");
}

void Prepare(std::string_view line, const Message::WordMap& map) {
  std::size_t bytes = 0;
  for (const auto& [word, replacement] : map) {
    fuzz::Check(!word.empty(), "a word map keeps an empty word");
    bytes += word.size() + replacement.size();
  }
  fuzz::Check(map.size() <= Message::MaxWords && bytes <= Message::MaxWordMapBytes,
              "a word map past its bounds");
  const std::string prepared = Message::ReplaceWords(line, &map);
  fuzz::Check(prepared.size() <= Message::MaxMessageBytes, "a prepared line past its bound");
  bool plain = line.find_first_of("#@") == std::string_view::npos &&
               line.find("\xEF\xBC\xA0") == std::string_view::npos;
  for (const auto& [word, replacement] : map)
    plain = plain && line.find(word) == std::string_view::npos;
  if (plain && line.size() <= Message::MaxMessageBytes)
    fuzz::Check(prepared == line, "a line without words changed");
  for (const std::string& unit : Message::SplitMessage(prepared))
    fuzz::Check(!unit.empty(), "an empty display unit");
  CompareWithPlainSearch(line, map);
}

void Answer(std::string_view text) {
  const std::optional<Dict> answer = fuzz::ReadAnswer(text);
  if (!answer) return;
  const Message::WordMap map = Message::ReadWordMap((*answer)["replace_word_map"]);
  const Value& lines = (*answer)["lines"];
  if (const List* list = lines.TryGetList()) {
    for (const Value& line : *list) Prepare(line.ToText(), map);
  } else {
    Prepare(lines.ToText(), map);
  }
}

void Raw(std::string_view text) {
  Dict words;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view entry = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (entry.empty()) break;
    const std::size_t eq = entry.find('=');
    words.Set(
        std::string(entry.substr(0, eq)),
        Value(eq == std::string_view::npos ? std::string() : std::string(entry.substr(eq + 1))));
  }
  Prepare(text, Message::ReadWordMap(Value(std::move(words))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  if (input.mode & 1)
    Answer(input.text);
  else
    Raw(input.text);
  return 0;
}
