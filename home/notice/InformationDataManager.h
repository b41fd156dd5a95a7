// The data of one opening of the notice list: the merged answers, the pictures, the read record.
#pragma once

#include "home/notice/InformationLocalData.h"
#include "home/notice/InformationResourceManager.h"
#include "home/notice/InformationResponse.h"

class InformationDataManager {
 public:
  InformationResponse& GetInformationResponse() { return _informationResponse; }
  InformationResourceManager& GetInformationResourceManager() {
    return _informationResourceManager;
  }
  InformationLocalData& GetInformationLocalData() { return _informationLocalData; }

 private:
  InformationResponse _informationResponse;
  InformationResourceManager _informationResourceManager;
  InformationLocalData _informationLocalData;
};
