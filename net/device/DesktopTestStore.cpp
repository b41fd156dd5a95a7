// The desktop test store's purchases and token counter, and its file in the data folder.
#include "net/device/DesktopTestStore.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/record/Json.h"
#include "foundation/record/Value.h"

namespace {

constexpr std::size_t kStoreIdDigits = 16;
// Far above what a test store holds; a bigger file is damage, not purchases.
constexpr std::uintmax_t kMostFileBytes = 1 << 20;

std::string NewStoreId() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id;
  for (std::size_t i = 0; i < kStoreIdDigits; ++i) id += "0123456789abcdef"[digit(device)];
  return id;
}

bool IsStoreId(std::string_view text) {
  return text.size() == kStoreIdDigits && std::ranges::all_of(text, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

void LogError(const std::string& text) {
  engine::LogError("device plug-in: the desktop test store " + text);
}

}  // namespace

std::string DesktopTestStore::Write(const Contents& contents) {
  List unconsumed;
  for (const Purchase& p : contents.unconsumed) {
    unconsumed.emplace_back(
        Dict{{"token", p.token}, {"productId", p.product_id}, {"payload", p.payload}});
  }
  return Json::Write(Value(Dict{{"store_id", contents.store_id},
                                {"next_purchase", contents.next_purchase},
                                {"unconsumed", std::move(unconsumed)}}));
}

bool DesktopTestStore::Read(std::string_view text, Contents& contents, std::string& why) {
  std::string error;
  const std::optional<Value> parsed = Json::Parse(text, &error);
  if (!parsed || !parsed->IsDict()) {
    why = parsed ? "not a JSON object" : "not JSON: " + error;
    return false;
  }
  Contents read;
  const Value* id = parsed->Find("store_id");
  if (!id || !IsStoreId(id->AsText())) {
    why = "no store id";
    return false;
  }
  read.store_id = id->AsText();
  const Value* next = parsed->Find("next_purchase");
  const std::optional<int64_t> counter = next ? next->TryGetInteger() : std::nullopt;
  if (!counter || *counter < 1) {
    why = "no purchase counter";
    return false;
  }
  read.next_purchase = *counter;
  const Value* list = parsed->Find("unconsumed");
  if (!list || !list->IsList()) {
    why = "no purchase list";
    return false;
  }
  std::set<std::string, std::less<>> tokens;
  for (const Value& element : list->AsList()) {
    const Value* token = element.Find("token");
    const Value* product = element.Find("productId");
    const Value* payload = element.Find("payload");
    if (!token || !token->IsText() || token->AsText().empty() || !product || !product->IsText() ||
        !payload || !payload->IsText()) {
      why = "a purchase without token, product or payload";
      return false;
    }
    if (!tokens.emplace(token->AsText()).second) {
      why = "a purchase token listed twice";
      return false;
    }
    read.unconsumed.push_back(Purchase{std::string(token->AsText()), std::string(product->AsText()),
                                       std::string(payload->AsText())});
  }
  contents = std::move(read);
  return true;
}

void DesktopTestStore::Open() {
  const std::string dir = engine::Files::DataDir();
  const std::string path = dir.empty() ? std::string() : engine::Files::Join(dir, FILE_NAME);
  if (_open && path == _path) return;
  _open = true;
  _path = path;
  _writable = !path.empty();
  _contents = Contents{};
  _contents.store_id = NewStoreId();
  if (path.empty()) {
    LogError("has no data folder; its purchases last as long as the process");
    return;
  }
  if (!engine::Files::Exists(path)) return;
  std::string why;
  std::error_code size_error;
  const std::uintmax_t size = std::filesystem::file_size(path, size_error);
  std::optional<std::string> text;
  if (size_error) {
    why = size_error.message();
  } else if (size > kMostFileBytes) {
    why = std::to_string(size) + " bytes";
  } else {
    text = engine::Files::ReadText(path, &why);
  }
  Contents read;
  if (text && Read(*text, read, why)) {
    _contents = std::move(read);
    return;
  }
  std::string move_error;
  if (const auto kept = engine::Files::MoveAside(path, "unreadable", &move_error)) {
    LogError(path + " is unreadable (" + why + "); kept as " + *kept + "; the store starts empty");
  } else {
    _writable = false;
    LogError(path + " is unreadable (" + why + ") and stays as it is (" + move_error +
             "); purchases from now on last as long as the process");
  }
}

void DesktopTestStore::Save() {
  if (!_writable) return;
  std::string error;
  if (!engine::Files::WriteFileAtomic(_path, Write(_contents), engine::FileMode::OwnerOnly,
                                      &error)) {
    LogError("was not written: " + error);
  }
}

DesktopTestStore::Purchase DesktopTestStore::Buy(std::string_view product_id,
                                                 std::string_view payload) {
  Open();
  if (_contents.next_purchase == INT64_MAX) {  // numbers run out: a new id keeps tokens new
    _contents.store_id = NewStoreId();
    _contents.next_purchase = 1;
  }
  Purchase purchase{"token" + std::to_string(_contents.next_purchase++) + "." + _contents.store_id,
                    std::string(product_id), std::string(payload)};
  _contents.unconsumed.push_back(purchase);
  Save();
  return purchase;
}

void DesktopTestStore::Consume(const std::vector<std::string>& tokens) {
  Open();
  const std::size_t before = _contents.unconsumed.size();
  std::erase_if(_contents.unconsumed, [&](const Purchase& p) {
    return std::ranges::find(tokens, p.token) != tokens.end();
  });
  if (_contents.unconsumed.size() != before) Save();
}

const std::vector<DesktopTestStore::Purchase>& DesktopTestStore::Unconsumed() {
  Open();
  return _contents.unconsumed;
}

void DesktopTestStore::Forget() {
  _open = false;
  _path.clear();
  _writable = true;
  _contents = Contents{};
}
