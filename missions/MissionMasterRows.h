#pragma once

// Reading a mission master table: its rows in table order, each read by its row class. The
// first entry that does not read ends the table, so a damaged master never skips ahead. And the
// goal texts that the challenge and bingo goal types share.

#include <memory>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace Missions {

// Each entry of `table` in order, read into a fresh row by `set` and handed to `keep`. The
// first entry that is no dictionary or fails its read stops the walk and goes to
// `bad(key, why)`.
template <class Row, class Keep, class Bad>
void ReadMasterRows(const Dict& table, void (Row::*set)(const Dict&, ReadStatus&), Keep keep,
                    Bad bad) {
  for (const auto& [key, value] : table) {
    const Dict* cells = value.TryGetDict();
    ReadStatus status;
    auto row = std::make_shared<Row>();
    if (cells) ((*row).*set)(*cells, status);
    if (!cells || !status) {
      bad(key, cells ? status.error() : std::string("not a row"));
      return;
    }
    keep(std::move(row));
  }
}

// A goal type's texts and its two jumps (scene name and path each), as the challenge and bingo
// goal-type masters carry them.
class GoalTypeTexts {
 public:
  std::string _message;
  std::string _detail_message;
  std::string _scene_name;
  std::string _scene_path;
  std::string _scene_name2;
  std::string _scene_path2;

 protected:
  // Each from the key of its name, "" when missing; a value of another form fails `status`.
  void ReadGoalTypeTexts(const Dict& row, ReadStatus& status);
};

}  // namespace Missions
