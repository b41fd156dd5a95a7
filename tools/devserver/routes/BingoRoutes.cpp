// The stand-in's bingo cards: what was cleared is news once.

#include "tools/devserver/routes/BingoRoutes.h"

#include <httplib.h>

#include "tools/devserver/FieldText.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// Every "clear_state" of news below `record` becomes cleared before.
void TellOnce(Dict& record) {
  for (std::size_t i = 0; i < record.size(); ++i) {
    Value& value = record.ValueAt(i);
    if (Dict* inner = value.TryGetDict()) {
      TellOnce(*inner);
    } else if (record.EntryAt(i).first == "clear_state" &&
               NumberOf(record, "clear_state") == Bingo::NEWLY_CLEARED) {
      value = Value(Bingo::CLEARED);
    }
  }
}

}  // namespace

Bingo::Bingo(Dict canned) : _cards(std::move(canned)) {}

Dict Bingo::Data() {
  std::lock_guard lock(_mutex);
  Dict answer = _cards;
  TellOnce(_cards);
  return answer;
}

std::shared_ptr<Bingo> InstallBingoRoutes(httplib::Server& server, const std::string& data_dir,
                                          const std::string& request_password,
                                          const std::string& response_password,
                                          std::string* error) {
  auto canned = ReadCannedAnswer(data_dir, Bingo::DATA_ANSWER, response_password, error);
  if (!canned) return nullptr;
  auto bingo = std::make_shared<Bingo>(std::move(*canned));
  RouteSealed(server, Bingo::DATA_PATH, request_password, response_password,
              [bingo](const Dict&) { return bingo->Data(); });
  return bingo;
}

}  // namespace devserver
