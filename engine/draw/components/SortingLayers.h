// The named sorting layers in drawing order, with "Default" always present.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers in drawing order (earlier names are drawn first, under later ones).
// "Default" always exists. The client's names are there from the start; Add appends more
// (on top of every existing one) or inserts one before a named layer.
class SortingLayers {
 public:
  SortingLayers();

  // Position in drawing order; unknown names draw as "Default" (logged once per name).
  int Order(std::string_view name);
  bool Exists(std::string_view name) const;
  // False (logged) for an empty or existing name, or an unknown `before`.
  bool Add(std::string name);
  bool Insert(std::string name, std::string_view before);
  const std::vector<std::string>& names() const { return _names; }

 private:
  int Find(std::string_view name) const;

  std::vector<std::string> _names;
  std::vector<std::string> _unknown_reported;
};

}  // namespace engine
