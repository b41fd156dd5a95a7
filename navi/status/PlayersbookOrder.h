#pragma once

// The players book's order of heroine masters: by reading, as the book's place setting sorts
// them. The popularity vote lists its candidates the same way.

#include "sortfilter/SortFilterController.h"

SortFilter::ObjectList SortInPlayersbookOrder(const SortFilter::ObjectList& masters);
