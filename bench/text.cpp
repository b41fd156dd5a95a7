// Preparing a story line: the owner's names and a word map from the scenario answer put into
// the line in one pass. BM_WordMap is the answer's worst case, seven words of 40 bytes whose
// replacements are made of the words again; BM_StoryLine an everyday line; BM_HostileWordMap
// hostile answers read and used whole over a 900 KB line (wanted: well under 50 ms each):
// 100,001 words that replace to nothing, "#...#" or "%...%", over a line of them and of near
// misses; words sharing a long start or a long end over a line of one character; a word whose
// replacement would blow the line up.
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

struct HostileAnswer {
  Value words;
  std::string line;
};

// Many words replacing to nothing, each `open` + number + `close`, over the words and near
// misses of them.
HostileAnswer ManyWords(const std::string& open, const std::string& close) {
  Dict answer;
  for (int i = 0; i <= 100000; ++i) answer.Set(open + std::to_string(i) + close, Value(""));
  HostileAnswer hostile{Value(std::move(answer)), {}};
  for (int i = 0; hostile.line.size() < 900 * 1024; ++i)
    hostile.line +=
        open + std::to_string(i % 300) + close + open + "X" + std::to_string(i) + " " + open;
  return hostile;
}

// Words of 120 bytes, half a run of "a" then a tag, half a tag then the run, over a line of "a":
// every place of the line begins (and ends) a hundred bytes of nearly every word.
HostileAnswer SharedStarts() {
  Dict answer;
  const std::string run(116, 'a');
  for (int i = 0; i < 128; ++i) {
    const std::string tag = "%" + std::to_string(1000 + i);
    answer.Set(run + tag, Value("x"));
    answer.Set(tag + run, Value("y"));
  }
  return {Value(std::move(answer)), std::string(900 * 1024, 'a')};
}

// One word whose replacement is 30,000 bytes, at every place of the line.
HostileAnswer BlowUp() {
  Dict answer;
  answer.Set("%a%", Value(std::string(30000, 'y')));
  std::string line;
  while (line.size() < 900 * 1024) line += "%a%";
  return {Value(std::move(answer)), std::move(line)};
}

void BM_HostileWordMap(benchmark::State& state) {
  static const HostileAnswer answers[] = {ManyWords("#W", "#"), ManyWords("%W", "%"),
                                          SharedStarts(), BlowUp()};
  static const char* const names[] = {"hash words", "percent words", "shared starts", "blow-up"};
  const HostileAnswer& hostile = answers[state.range(0)];
  for (auto _ : state) {
    const Message::WordMap map = Message::ReadWordMap(hostile.words);
    benchmark::DoNotOptimize(Message::ReplaceWords(hostile.line, &map));
  }
  state.SetLabel(names[state.range(0)]);
  state.counters["line_bytes"] = static_cast<double>(hostile.line.size());
}
BENCHMARK(BM_HostileWordMap)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
