#pragma once

// The per-user data sets a request asks for ("udreq": a mask in hexadecimal whose bit n asks for
// set n, as the client's data-set numbers go: 2 the expedition, 6 the skill mixer, 9 the event
// list, 11 to 13 the boards, 14 the club, 15 the league settings, ...), answered in the answer's
// "udres" by the stores that keep them, as a server delivers a set with whatever answer was
// asked for it. A set no store keeps is left out; a member the answer holds already stays.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "foundation/record/Value.h"

namespace devserver {

class DataSets {
 public:
  using Provider = std::function<Value()>;

  // Set `type` (1 to 63) comes from `provider` from now on.
  void Provide(int32_t type, Provider provider);
  // The sets `fields`' "udreq" asks for, put into `answer`'s "udres".
  void Answer(const Dict& fields, Dict& answer) const;
  // Every kept set into `answer`'s "udres", in place of those it holds (the logins carry them
  // all, over the canned login's).
  void AnswerAll(Dict& answer) const;

 private:
  void Put(int32_t type, const Provider& provider, bool replace, Dict& answer) const;

  mutable std::mutex _mutex;
  std::map<int32_t, Provider> _providers;
};

}  // namespace devserver
