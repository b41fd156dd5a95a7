#pragma once

// The rows of one master (sort keys or filter conditions) for each place set up, in file
// order, indexed by (group id, id within group) and by process type; in every index the
// first row with a key wins.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>
#include "sortfilter/master/MasterFileRows.h"

namespace SortFilter {

template <class Row>
class PlaceRowManager {
 public:
  struct InPlace {
    std::vector<Row> _list;
    // Group id to (id within group to position); groups and ids in order of first appearance.
    tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, size_t>> _indexByPrimaryKey;
    std::map<int32_t, size_t> _indexByProcessId;
  };

  bool IsLoaded(int32_t place) const { return _places.contains(place); }
  // Reads the master file for the place once.
  void Load(int32_t place) {
    if (IsLoaded(place)) return;
    SetRows(place, LoadMasterRows<Row>([place](const Row& row) { return row._placeId == place; }));
  }
  // The place's rows as given (for tests and for masters that arrive in memory).
  void SetRows(int32_t place, std::vector<Row> rows) {
    if (!_places.contains(place)) _order.push_back(place);
    InPlace& in_place = _places[place];
    in_place = InPlace{};
    in_place._list = std::move(rows);
    for (size_t i = 0; i < in_place._list.size(); ++i) {
      const Row& row = in_place._list[i];
      in_place._indexByPrimaryKey[row._groupId].try_emplace(row.Id(), i);
      for (int32_t process : row.ProcessIds()) in_place._indexByProcessId.try_emplace(process, i);
    }
  }

  const InPlace* Find(int32_t place) const {
    const auto it = _places.find(place);
    return it == _places.end() ? nullptr : &it->second;
  }
  const std::vector<Row>* Rows(int32_t place) const {
    const InPlace* in_place = Find(place);
    return in_place ? &in_place->_list : nullptr;
  }
  std::optional<std::vector<int32_t>> GroupIds(int32_t place) const {
    const InPlace* in_place = Find(place);
    if (!in_place) return std::nullopt;
    std::vector<int32_t> ids;
    for (const auto& [group, ids_in_group] : in_place->_indexByPrimaryKey) ids.push_back(group);
    return ids;
  }
  // One row per id of the group, in order of first appearance; null without place or group.
  std::optional<std::vector<Row>> RowsOfGroup(int32_t place, int32_t group) const {
    const InPlace* in_place = Find(place);
    if (!in_place) return std::nullopt;
    const auto it = in_place->_indexByPrimaryKey.find(group);
    if (it == in_place->_indexByPrimaryKey.end()) return std::nullopt;
    std::vector<Row> rows;
    for (const auto& [id, position] : it->second) rows.push_back(in_place->_list[position]);
    return rows;
  }
  const Row* ByProcessId(int32_t place, int32_t process) const {
    const InPlace* in_place = Find(place);
    if (!in_place) return nullptr;
    const auto it = in_place->_indexByProcessId.find(process);
    return it == in_place->_indexByProcessId.end() ? nullptr : &in_place->_list[it->second];
  }
  // Every row of every place, in order of setting up.
  std::vector<Row> AllRows() const {
    std::vector<Row> rows;
    for (int32_t place : _order) {
      const auto& list = _places.at(place)._list;
      rows.insert(rows.end(), list.begin(), list.end());
    }
    return rows;
  }

 private:
  std::map<int32_t, InPlace> _places;
  std::vector<int32_t> _order;
};

}  // namespace SortFilter
