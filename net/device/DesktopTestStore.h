// The desktop stand-in's store of bought and unconsumed purchases, kept in the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a phone's store keeps for the game: purchases bought and not yet consumed, and what makes
// each purchase token new. Kept in the data folder as "desktop_test_store.json" (owner-only,
// written atomically before a purchase is reported and after a consume), so a purchase outlives
// a process killed before the server confirmed it and the next start's resume still finds it.
//
// A store file that cannot be read is moved aside ("<name>.unreadable-<time>") and logged; the
// store then starts empty under a new store id, so no token it hands out repeats one of the
// lost store's. A file that cannot be moved aside is never written over.
//
// Reads the data folder's file on first use and again whenever the data folder changed. Not
// locked: the device plug-in holds it under its own lock.
class DesktopTestStore {
 public:
  static constexpr std::string_view FILE_NAME = "desktop_test_store.json";

  struct Purchase {
    std::string token;
    std::string product_id;
    std::string payload;
    bool operator==(const Purchase&) const = default;
  };

  // A new unconsumed purchase with a token never handed out before.
  Purchase Buy(std::string_view product_id, std::string_view payload);
  // Drops the purchases with these tokens; unknown ones are ignored.
  void Consume(const std::vector<std::string>& tokens);
  const std::vector<Purchase>& Unconsumed();
  // Forgets what memory holds, as a new process would; the file stays.
  void Forget();

  // The file's text for a store, and a text read back ("" and the reason when it is none).
  struct Contents {
    std::string store_id;
    int64_t next_purchase = 1;
    std::vector<Purchase> unconsumed;
  };
  static std::string Write(const Contents& contents);
  static bool Read(std::string_view text, Contents& contents, std::string& why);

 private:
  void Open();
  void Save();

  bool _open = false;  // read (or started empty) for _path
  std::string _path;   // the file this store was read from; empty without a data folder
  bool _writable = true;
  Contents _contents;
};
