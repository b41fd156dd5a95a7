// Field reads of the sort and filter master rows.

#include "sortfilter/master/SortFilterMasterRows.h"

#include "data/master/MasterRowRead.h"

namespace SortFilter {

using GameLib::MasterRowRead::ParsedInt;
using GameLib::MasterRowRead::Text;

// Each constructor turns one master row into a typed record, reading its columns by name in the
// initializer list. The reads of a row share the caller's ReadStatus, so a bad integer is noted
// there and the caller must check it before relying on the fields.
SortDataM::SortDataM(const Dict& row, ReadStatus& status)
    : _placeId(ParsedInt(row, "place_id", 0, status)),
      _groupId(ParsedInt(row, "group_id", 0, status)),
      _sortId(ParsedInt(row, "sort_id", 0, status)),
      _processIdAsc(ParsedInt(row, "process_id_asc", 0, status)),
      _processIdDesc(ParsedInt(row, "process_id_desc", 0, status)),
      _orderNameAsc(Text(row, "order_name_asc", "", status)),
      _orderNameDesc(Text(row, "order_name_desc", "", status)),
      _sortName(Text(row, "sort_name", "", status)),
      _imgPath(Text(row, "img_path", "", status)),
      _iconName(Text(row, "icon_name", "", status)) {}

// A filter row has a single process_id, which ProcessIds() returns twice so that it offers the
// same pair as a sort row.
FilterDataM::FilterDataM(const Dict& row, ReadStatus& status)
    : _placeId(ParsedInt(row, "place_id", 0, status)),
      _groupId(ParsedInt(row, "group_id", 0, status)),
      _filterId(ParsedInt(row, "filter_id", 0, status)),
      _processId(ParsedInt(row, "process_id", 0, status)),
      _filterName(Text(row, "filter_name", "", status)),
      _imgPath(Text(row, "img_path", "", status)),
      _iconName(Text(row, "icon_name", "", status)) {}

// A row without group_name gives an empty caption.
SortFilterGroupDataM::SortFilterGroupDataM(const Dict& row, ReadStatus& status)
    : _groupId(ParsedInt(row, "group_id", 0, status)),
      _groupName(Text(row, "group_name", "", status)) {}

}  // namespace SortFilter
