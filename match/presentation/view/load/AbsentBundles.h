#pragma once

// The bundles a developer demo tool asks for over and over (for every cut-in it plays) that the
// asset server answered as not there. Asked again, the server would give the same answer, and
// the tool would wait on it before every cut-in: such a bundle stays settled as absent until the
// tool forgets its answers (it moves to another cut-in or starts over), so the cut-in plays at
// once without it.

#include <set>
#include <string>

namespace LeagueGame2 {

class AbsentBundles {
 public:
  // Once the bundle's load has ended and before its key lets go: a bundle the asset bank
  // neither holds nor still loads ended without one.
  void Settle(const std::string& bundle);
  bool IsAbsent(const std::string& bundle) const { return _absent.contains(bundle); }
  void Forget() { _absent.clear(); }

 private:
  std::set<std::string> _absent;
};

}  // namespace LeagueGame2
