// The purchase journal "NXLIAP.dat" as the store loads it: the file as stored, or (odd mode
// byte) the rest as its protected payload. A journal that loads must load the same after it
// was saved, and the receipt lookups work on whatever it holds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/store/PurchaseData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  fuzz::EmptyScratchDataDir();
  fuzz::WriteScratchFile(GameLib::PurchaseData::GetFileName(),
                         input.mode & 1 ? fuzz::Protect(input.text, fuzz::kLocalFilePassword)
                                        : std::string(input.text));
  GameLib::PurchaseData journal;
  if (!journal.Load()) return 0;
  for (const Dict& entry : journal.GetAllData()) {
    fuzz::CheckRecord(entry);
    if (const Value* receipt = entry.Find("receipt")) {
      (void)journal.ExistReceipt(receipt->ToText());
      (void)journal.getReceipt(receipt->ToText());
    }
  }
  (void)journal.isExistHalfFinished();

  fuzz::Check(journal.Save(), "the journal was not written back");
  GameLib::PurchaseData again;
  fuzz::Check(again.Load() && again.GetAllData() == journal.GetAllData(),
              "a saved journal does not load the same");
  journal.AddReceipt("fuzz-receipt");
  fuzz::Check(journal.ExistReceipt("fuzz-receipt"), "a new receipt is not open");
  return 0;
}
