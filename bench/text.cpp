// Preparing a story line: the owner's names and a word map from the scenario answer put into
// the line in one pass. BM_WordMap is the answer's worst case, seven words of 40 bytes whose
// replacements are made of the words again; BM_StoryLine an everyday line; BM_HostileWordMap a
// hostile answer read and used whole: 100,001 words that replace to nothing over a 900 KB line
// of them and of near misses (wanted: well under 50 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "data/user/UserData.h"
#include "foundation/record/Value.h"
#include "ui/text/Message.h"

namespace {

Message::WordMap SelfFeedingWords() {
  Message::WordMap words;
  for (int i = 0; i < 7; ++i) {
    const std::string word = "#WORD" + std::to_string(i) + "#";
    std::string replacement;
    while (replacement.size() < 40) replacement += "#WORD" + std::to_string((i + 1) % 7) + "#";
    words.emplace_back(word, replacement.substr(0, 40));
  }
  return words;
}

void BM_WordMap(benchmark::State& state) {
  const Message::WordMap words = SelfFeedingWords();
  std::string line;
  for (const auto& [word, replacement] : words) line += word + " and " + word + " ";
  for (auto _ : state) benchmark::DoNotOptimize(Message::ReplaceWords(line, &words));
}
BENCHMARK(BM_WordMap);

void BM_StoryLine(benchmark::State& state) {
  UserData::SetOwnerName("Aoi");
  UserData::SetTeamName("Harbour FC");
  const Message::WordMap words = {{"#COACH#", "head coach"}};
  const std::string line =
      "#NAME#, the <color=#d2691e>#COACH#</color> of #TEAM_NAME# wants a word.@Shall we go?";
  for (auto _ : state) benchmark::DoNotOptimize(Message::ReplaceWords(line, &words));
}
BENCHMARK(BM_StoryLine);

void BM_HostileWordMap(benchmark::State& state) {
  Dict answer;
  for (int i = 0; i <= 100000; ++i) answer.Set("#W" + std::to_string(i) + "#", Value(""));
  const Value words(std::move(answer));
  std::string line;
  for (int i = 0; line.size() < 900 * 1024; ++i)
    line += "#W" + std::to_string(i % 300) + "##X" + std::to_string(i) + " #W";
  for (auto _ : state) {
    const Message::WordMap map = Message::ReadWordMap(words);
    benchmark::DoNotOptimize(Message::ReplaceWords(line, &map));
  }
  state.counters["line_bytes"] = static_cast<double>(line.size());
}
BENCHMARK(BM_HostileWordMap)->Unit(benchmark::kMillisecond);

}  // namespace
