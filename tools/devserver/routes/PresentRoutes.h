#pragma once

// The stand-in server's present box: the box ("web/present/get_present_data.php": the canned
// presents, kept) and a receipt ("web/present/exe_get_present.php": "present_ids" joined by ",",
// "present_type" the tab). Each named present of the tab leaves the box and its object goes to
// the account (items, gold, hearts, rental points; a heroine item to the heroine its extra names)
// or, a heroine or a costume, through the card store; the answer lists the received ones in
// "receive_man_id" (the rest of the names in "over_man_id") with the account's system keys and the
// changed cards. Other routes send presents into the box (the medal exchange's goods).

#include <array>
#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class PresentBox {
 public:
  static constexpr const char* BOX_PATH = "/web/present/get_present_data.php";
  static constexpr const char* RECEIVE_PATH = "/web/present/exe_get_present.php";
  static constexpr const char* BOX_ANSWER = "answers/web/present/get_present_data.php.answer";
  // A heroine present's rarity when the present names none, her rank points when held.
  static constexpr int32_t HEROINE_RARITY = 3;
  static constexpr int64_t RANK_POINTS = 100;

  PresentBox(const Dict& canned, std::shared_ptr<AccountStore> account,
             std::shared_ptr<CharaStore> cards);

  Dict Box() const;
  Dict Receive(const Dict& fields);
  // One object of a contents text: type, id, count and extra (-1 when the text has none).
  using Object = std::array<int64_t, 4>;
  // The objects of a contents text ("type,id,count[,extra]|..."); none when one does not read.
  static std::optional<std::vector<Object>> ReadObjects(std::string_view contents);

  // A present put into the box (of the general tab) with `message`, sent now.
  void Add(int64_t type, int64_t id, int64_t count, int64_t extra, const std::string& message);
  // Each object of `contents` as a present; false, and none sent, when one does not read.
  bool AddObjects(std::string_view contents, const std::string& message);
  // The heroines and costumes waiting in the box, their packed looks joined by ",".
  std::string WaitingLooks() const;
  void SetClock(Clock clock);

 private:
  Dict _canned;
  std::vector<Dict> _presents;
  // The last present id given out (a received present's id is not given again).
  int64_t _last_id = 0;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  mutable std::mutex _mutex;
  Clock _clock = SystemSeconds;
};

// Seeds the box from `data_dir`'s canned box and routes its two paths; none (and `error`) when
// the canned box does not read. Install before InstallRoutes.
std::shared_ptr<PresentBox> InstallPresentRoutes(const RouteKit& kit);

}  // namespace devserver
