// The shared reading of the sort and filter master files.

#include "sortfilter/master/MasterFileRows.h"

#include "data/master/InstallMasterFile.h"

namespace SortFilter {

void ReadMasterFileRows(const std::string& local_path,
                        const std::function<void(const Dict& row, ReadStatus& status)>& row_read) {
  GameLib::ReadInstallMasterRows(local_path, row_read);
}

}  // namespace SortFilter
