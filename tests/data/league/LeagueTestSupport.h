#pragma once

// Shared by the league record tests: the log lines written meanwhile, master tables keyed
// "0", "1", ... (charatest's) and the game clock set to a time text.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/master/MasterTables.h"
#include "engine/io/Log.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/ReadStatus.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace leaguetest {

using charatest::Table;

inline DateTime At(std::string_view text) {
  return TimeManager::String2DateTime(text);
}

inline void SetNow(std::string_view text) {
  TimeManager::SetBaseTime(At(text));
}

// Reads a record through a member reader and returns the status.
template <class Record, class Input>
ReadStatus Read(Record& record, void (Record::*reader)(Input, ReadStatus&),
                std::type_identity_t<Input> input) {
  ReadStatus status;
  (record.*reader)(input, status);
  return status;
}

class LeagueTest : public ::testing::Test {
 protected:
  LeagueTest() {
    _hook = engine::AddLogHook([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Info) return;
      std::lock_guard lock(_mutex);
      _lines.emplace_back(line);
    });
  }
  ~LeagueTest() override {
    engine::RemoveLogHook(_hook);
    GameLib::MasterTables::Instance().Clear();
  }

  // Warnings and errors logged so far.
  std::vector<std::string> Logged() const {
    std::lock_guard lock(_mutex);
    return _lines;
  }
  bool LogMentions(std::string_view text) const {
    for (const std::string& line : Logged()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  int _hook = 0;
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace leaguetest
