/*
 * Keeps a set for quick lookup and a queue for age, both changed together so that they hold the
 * same addresses.
 */
#include "assets/load/MissingAssets.h"

#include <deque>
#include <unordered_set>

namespace GameLib {

namespace {

// Main thread only, as every load.
struct Missing {
  std::unordered_set<std::string> urls;
  std::deque<std::string> order;  // oldest first
};

Missing& M() {
  static Missing missing;
  return missing;
}

}  // namespace

void MissingAssets::Remember(std::string_view url) {
  Missing& m = M();
  // A repeated address keeps its old place in the queue; the 4097th distinct one pushes out the
  // oldest.
  if (!m.urls.emplace(url).second) return;
  m.order.emplace_back(url);
  if (m.order.size() <= MAX_NUM) return;
  m.urls.erase(m.order.front());
  m.order.pop_front();
}

bool MissingAssets::IsMissing(std::string_view url) {
  const Missing& m = M();
  return !m.urls.empty() && m.urls.count(std::string(url)) != 0;
}

void MissingAssets::Forget() {
  M().urls.clear();
  M().order.clear();
}

std::size_t MissingAssets::Count() {
  return M().urls.size();
}

}  // namespace GameLib
