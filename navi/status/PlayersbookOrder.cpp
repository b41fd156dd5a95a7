/*
 * Passes the masters through a sorter made for this one call: the place is registered and set up
 * before the sort type and the list go in, and the sorted list is returned.
 */
#include "navi/status/PlayersbookOrder.h"

#include "sortfilter/place/PlaceSettingController.h"
#include "sortfilter/sort/SortProcessType.h"

SortFilter::ObjectList SortInPlayersbookOrder(const SortFilter::ObjectList& masters) {
  SortFilter::SortFilterController sorter;
  sorter.Init();
  const auto place =
      static_cast<int32_t>(SortFilterPlaceSetting::PlaceSettingController::PlaceId::PlayersBook);
  sorter.AddPlaceSetup(place);
  sorter.SetupProcess(place);
  sorter.SetSort(static_cast<int32_t>(SortProcessUtility::SortProcessType::CharaMasterDataNameAsc));
  sorter.SetObjList(masters);
  return sorter.ExeSortFilter();
}
