// The sample world's build: sources read and checked, answers and master files enciphered,
// the file list written, the finished folder swapped in for the old one.

#include "tools/sampledata/SampleWorld.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/io/Files.h"
#include "foundation/record/Json.h"
#include "net/cipher/SecretKeysReader.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/KstFile.h"
#include "tools/sampledata/LineFile.h"

namespace sampledata {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIncludeKey = "$include";
constexpr std::string_view kInstallFolder = "files/android";
constexpr std::string_view kFileListPath = "files/android/file_list.txt";

// The installed tables: a source folder of the world and the install folder its files go to.
// The client reads every one of them under the response password.
struct TableFolder {
  std::string_view source;
  std::string_view installed;
};
constexpr std::array<TableFolder, 2> kTableFolders{
    {{"masters", "db"}, {"league_dat", "league_dat"}}};

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// The answer's members after those of its "$include" (one level: an included object's own
// "$include" is an error, so sources cannot loop).
std::optional<Dict> ReadAnswer(const fs::path& world, const fs::path& path, std::string* error) {
  auto answer = ReadObject(path, error);
  if (!answer) return std::nullopt;
  const Value* include = answer->Find(kIncludeKey);
  if (!include) return answer;
  const auto name = include->TryGetText();
  if (!name) {
    Fail(error, path.string() + ": \"$include\" is not a text");
    return std::nullopt;
  }
  auto merged = ReadObject(world / *name, error);
  if (!merged) return std::nullopt;
  if (merged->Find(kIncludeKey)) {
    Fail(error, (world / *name).string() + ": an included object cannot include another");
    return std::nullopt;
  }
  for (const auto& [key, value] : *answer) {
    if (key != kIncludeKey) merged->Set(key, value);
  }
  return merged;
}

bool WriteFile(const fs::path& path, std::string_view text, std::string* error) {
  std::string why;
  if (!engine::Files::MakeDirs(path.parent_path().string(), engine::FileMode::Normal, &why) ||
      !engine::Files::WriteFileAtomic(path.string(), text, engine::FileMode::Normal, &why)) {
    return Fail(error, path.string() + ": " + why);
  }
  return true;
}

std::optional<std::string> Protect(std::string_view text, const std::string& password,
                                   const fs::path& source, std::string* error) {
  auto protected_text = TextUtil::EncryptText(text, password);
  if (!protected_text) Fail(error, source.string() + ": the text cipher refused it");
  return protected_text;
}

// Sources below `folder` with the extension ".json", sorted so the output does not depend on
// the directory order.
std::vector<fs::path> JsonSources(const fs::path& folder) {
  std::vector<fs::path> sources;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return sources;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      sources.push_back(entry.path());
    }
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

// Each <source>/<path>.json as <target>/<path>.answer: status 200, text, then `prefix` and the
// JSON protected under the response password.
bool WriteAnswerFolder(const WorldPaths& paths, const fs::path& source_folder,
                       const fs::path& target_folder, std::string_view prefix,
                       const std::string& password, std::string* error) {
  for (const fs::path& source : JsonSources(source_folder)) {
    const auto answer = ReadAnswer(paths.world, source, error);
    if (!answer) return false;
    // Answers are read by a JSON parser, so bools go out as the JSON literals.
    const auto body =
        Protect(Json::Write(Value(*answer), Json::BoolText::Literals), password, source, error);
    if (!body) return false;
    fs::path target = target_folder / fs::relative(source, source_folder);
    target.replace_extension(".answer");
    const std::string text = "200\nContent-Type: text/plain\n\n" + std::string(prefix) + *body;
    if (!WriteFile(target, text, error)) return false;
  }
  return true;
}

// The game server's answers ("TEXT" and the protected text), and the information server's
// below its folder "php/" (the notice list deciphers the whole body: no prefix).
bool WriteAnswers(const WorldPaths& paths, const fs::path& out, const std::string& password,
                  std::string* error) {
  const fs::path world(paths.world);
  return WriteAnswerFolder(paths, world / "answers", out / "answers", "TEXT", password, error) &&
         WriteAnswerFolder(paths, world / "info", out / "answers/php", "", password, error);
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

// A master table source protected as the client installs it. The source text is kept as
// written; the client's own table reader checks it first.
std::optional<std::string> ProtectedTable(const fs::path& source, const std::string& password,
                                          std::string* error) {
  std::string why;
  const auto text = engine::Files::ReadText(source.string(), &why);
  int read_error = 0;
  if (!text || !KstFile::ReadTable(*text, read_error, &why)) {
    Fail(error, source.string() + ": not a master table (" + why + ")");
    return std::nullopt;
  }
  return Protect(*text, password, source, error);
}

// Writes the installed tables (master files, match command files) and returns the file
// list's lines for them, in path order.
std::optional<std::string> WriteTables(const WorldPaths& paths, const fs::path& out,
                                       const std::string& password, std::string* error) {
  std::string list;
  for (const TableFolder& folder : kTableFolders) {
    for (const fs::path& source : JsonSources(fs::path(paths.world) / folder.source)) {
      const auto body = ProtectedTable(source, password, error);
      if (!body) return std::nullopt;
      const std::string local =
          std::string(folder.installed) + "/" + source.stem().string() + ".dat";
      if (!WriteFile(out / kInstallFolder / local, *body, error)) return std::nullopt;
      list += local + "," + Md5Hex(*body) + "," + std::to_string(body->size()) + "\n";
    }
  }
  return list;
}

// The story scripts: "world/scenario/<id>.json" served as "files/scenario/<id>", as written
// (the client reads them as plain JSON).
bool WriteScripts(const WorldPaths& paths, const fs::path& out, std::string* error) {
  const fs::path folder = fs::path(paths.world) / "scenario";
  for (const fs::path& source : JsonSources(folder)) {
    if (!ReadObject(source, error)) return false;
    std::string why;
    const auto text = engine::Files::ReadText(source.string(), &why);
    if (!text) return Fail(error, source.string() + ": " + why);
    if (!WriteFile(out / "files/scenario" / source.stem(), *text, error)) return false;
  }
  return true;
}

// The ".txt" files of a world folder in name order; none when the folder is absent.
std::vector<fs::path> TextSources(const fs::path& folder) {
  std::vector<fs::path> sources;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return sources;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      sources.push_back(entry.path());
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

// The board texts on the asset server: "world/lumenboard/<name>.txt" served as
// "files/lumenboard/<name>", each protected whole under the response password.
bool WriteBoardTexts(const WorldPaths& paths, const fs::path& out, const std::string& password,
                     std::string* error) {
  const fs::path folder = fs::path(paths.world) / "lumenboard";
  for (const fs::path& source : TextSources(folder)) {
    std::string why;
    const auto text = engine::Files::ReadText(source.string(), &why);
    if (!text) return Fail(error, source.string() + ": " + why);
    const auto body = Protect(*text, password, source, error);
    if (!body || !WriteFile(out / "files/lumenboard" / source.stem(), *body, error)) return false;
  }
  return true;
}

void PutLittleInt32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// An installed pack of `count` entries (N, the sizes of the name block and of each entry, the
// names, the entries); returns its file list line.
std::optional<std::string> WritePack(const fs::path& out, const std::string& local, int32_t count,
                                     const std::string& names, const std::string& sizes,
                                     const std::string& entries, std::string* error) {
  std::string pack;
  PutLittleInt32(pack, static_cast<uint32_t>(count + 1));
  PutLittleInt32(pack, static_cast<uint32_t>(names.size()));
  pack += sizes + names + entries;
  if (!WriteFile(out / kInstallFolder / local, pack, error)) return std::nullopt;
  return local + "," + Md5Hex(pack) + "," + std::to_string(pack.size()) + "\n";
}

// The scenario info pack "db/adv_info_data.dat": one entry per "world/adv_info/<key>.json"
// (a master table of the scenarios whose ids start with the key), names separated by
// " \r\n"; returns its file list line (empty without sources).
std::optional<std::string> WriteScenarioPack(const WorldPaths& paths, const fs::path& out,
                                             const std::string& password, std::string* error) {
  std::string names, entries, sizes;
  int32_t count = 0;
  for (const fs::path& source : JsonSources(fs::path(paths.world) / "adv_info")) {
    const auto body = ProtectedTable(source, password, error);
    if (!body) return std::nullopt;
    names += source.stem().string() + " \r\n";
    PutLittleInt32(sizes, static_cast<uint32_t>(body->size()));
    entries += *body;
    ++count;
  }
  if (count == 0) return std::string();
  return WritePack(out, "db/adv_info_data.dat", count, names, sizes, entries, error);
}

// A text source protected whole under the password.
std::optional<std::string> ProtectedText(const fs::path& source, const std::string& password,
                                         std::string* error) {
  std::string why;
  const auto text = engine::Files::ReadText(source.string(), &why);
  if (!text) {
    Fail(error, source.string() + ": " + why);
    return std::nullopt;
  }
  return Protect(*text, password, source, error);
}

// The board's unlock condition pack "lumenboard/lmboard_condition_data2.dat": one entry per
// "world/lumenboard/conditions/<heroine id>.txt" ("id,text" lines), each protected whole,
// names one a line; returns its file list line (empty without sources).
std::optional<std::string> WriteConditionPack(const WorldPaths& paths, const fs::path& out,
                                              const std::string& password, std::string* error) {
  std::string names, entries, sizes;
  int32_t count = 0;
  for (const fs::path& source : TextSources(fs::path(paths.world) / "lumenboard/conditions")) {
    const auto body = ProtectedText(source, password, error);
    if (!body) return std::nullopt;
    names += source.stem().string() + "\n";
    PutLittleInt32(sizes, static_cast<uint32_t>(body->size()));
    entries += *body;
    ++count;
  }
  if (count == 0) return std::string();
  return WritePack(out, "lumenboard/lmboard_condition_data2.dat", count, names, sizes, entries,
                   error);
}

// Installed texts enciphered whole: "world/texts/<name>.txt" as "db/<name>.dat"; returns their
// file list lines.
std::optional<std::string> WriteTexts(const WorldPaths& paths, const fs::path& out,
                                      const std::string& password, std::string* error) {
  std::string list;
  const fs::path folder = fs::path(paths.world) / "texts";
  for (const fs::path& source : TextSources(folder)) {
    const auto body = ProtectedText(source, password, error);
    if (!body) return std::nullopt;
    const std::string local = "db/" + source.stem().string() + ".dat";
    if (!WriteFile(out / kInstallFolder / local, *body, error)) return std::nullopt;
    list += local + "," + Md5Hex(*body) + "," + std::to_string(body->size()) + "\n";
  }
  return list;
}

// The heroines' line file from "lines/chara_serif_data.json", plain (the client reads it
// unenciphered); its file-list line, or the empty text when the world has no lines.
std::optional<std::string> WriteLineFile(const WorldPaths& paths, const fs::path& out,
                                         std::string* error) {
  const fs::path source = fs::path(paths.world) / "lines/chara_serif_data.json";
  std::error_code ec;
  if (!fs::exists(source, ec)) return std::string();
  const auto heroines = ReadObject(source, error);
  if (!heroines) return std::nullopt;
  std::string why;
  const auto packed = PackLineFile(*heroines, &why);
  if (!packed) {
    Fail(error, source.string() + ": " + why);
    return std::nullopt;
  }
  const std::string local = "db/chara_serif_data.dat";
  if (!WriteFile(out / kInstallFolder / local, *packed, error)) return std::nullopt;
  return local + "," + Md5Hex(*packed) + "," + std::to_string(packed->size()) + "\n";
}

// The list's lines sorted by path.
std::string SortedLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  std::sort(lines.begin(), lines.end());
  std::string sorted;
  for (const std::string& line : lines) sorted += line + "\n";
  return sorted;
}

// The scene tutorials' files, plain text as the client reads them: the setting list is
// installed (listed), the page files are fetched when a scene shows its tutorial.
std::optional<std::string> WriteTutorials(const WorldPaths& paths, const fs::path& out,
                                          std::string* error) {
  const fs::path folder = fs::path(paths.world) / "tutorial";
  std::string list;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return list;
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) sources.push_back(entry.path());
  std::sort(sources.begin(), sources.end());
  for (const fs::path& source : sources) {
    std::string why;
    const auto text = engine::Files::ReadText(source.string(), &why);
    if (!text || !Json::Parse(*text, &why)) {
      Fail(error, source.string() + ": not JSON (" + why + ")");
      return std::nullopt;
    }
    const std::string local = "tutorial/" + source.filename().string();
    if (!WriteFile(out / kInstallFolder / local, *text, error)) return std::nullopt;
    if (source.filename() == "setting_list")
      list += local + "," + Md5Hex(*text) + "," + std::to_string(text->size()) + "\n";
  }
  return list;
}

bool CopyBase(const fs::path& base, const fs::path& out, std::string* error) {
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!ec) fs::copy(base, out, fs::copy_options::recursive, ec);
  if (ec) return Fail(error, "copying " + base.string() + ": " + ec.message());
  return true;
}

bool JoinFolder(const fs::path& from, const fs::path& out, std::string* error) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return Fail(error, from.string() + ": not a folder");
  for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path rel = fs::relative(it->path(), from, ec);
    const fs::path dest = out / rel;
    if (ec) break;
    if (!fs::exists(dest, ec)) {
      fs::create_directories(dest.parent_path(), ec);
      if (!ec) fs::copy_file(it->path(), dest, ec);
      if (ec) break;
      continue;
    }
    if (dest.extension() != ".txt") continue;
    std::string why;
    auto mine = engine::Files::ReadText(dest.string(), &why);
    const auto theirs = mine ? engine::Files::ReadText(it->path().string(), &why) : std::nullopt;
    if (!theirs) return Fail(error, "joining " + it->path().string() + ": " + why);
    if (!mine->empty() && mine->back() != '\n') mine->push_back('\n');
    if (!WriteFile(dest, *mine + *theirs, error)) return false;
  }
  if (ec) return Fail(error, "joining " + from.string() + ": " + ec.message());
  return true;
}

// Replaces `out` with the finished `staging` folder.
bool SwapIn(const fs::path& staging, const fs::path& out, std::string* error) {
  std::error_code ec;
  fs::remove_all(out, ec);
  if (!ec) fs::rename(staging, out, ec);
  if (ec) return Fail(error, "replacing " + out.string() + ": " + ec.message());
  return true;
}

}  // namespace

std::optional<Dict> ReadObject(const std::filesystem::path& path, std::string* error) {
  std::string why;
  const auto text = engine::Files::ReadText(path.string(), &why);
  if (!text) {
    Fail(error, path.string() + ": " + why);
    return std::nullopt;
  }
  auto value = Json::Parse(*text, &why);
  if (!value || !value->IsDict()) {
    Fail(error, path.string() + ": not a JSON object" + (why.empty() ? "" : " (" + why + ")"));
    return std::nullopt;
  }
  return std::move(*value->TryGetDict());
}

std::optional<std::string> ReadKeyPassword(const std::string& keys_path, std::string_view name,
                                           std::string* error) {
  std::string why;
  const auto text = engine::Files::ReadText(keys_path, &why);
  if (!text) {
    Fail(error, keys_path + ": " + why);
    return std::nullopt;
  }
  SecretKeysReader::LoadError failure;
  const auto entries = SecretKeysReader::Load(*text, &failure);
  const std::string password = entries ? SecretKeysReader::Find(*entries, name) : std::string();
  if (password.empty()) {
    Fail(error, keys_path + ": no entry \"" + std::string(name) + "\"" +
                    (entries ? std::string() : " (" + failure.message + ")"));
    return std::nullopt;
  }
  return password;
}

bool BuildWorld(const WorldPaths& paths, std::string* error) {
  const auto password = ReadKeyPassword(paths.keys, "s2", error);
  if (!password) return false;
  const fs::path out(paths.out);
  const fs::path staging = out.string() + ".new";
  std::error_code ec;
  fs::remove_all(staging, ec);
  if (ec) return Fail(error, "clearing " + staging.string() + ": " + ec.message());
  auto built = [&]() -> bool {
    if (!CopyBase(paths.base, staging, error)) return false;
    if (!WriteAnswers(paths, staging, *password, error)) return false;
    const auto list = WriteTables(paths, staging, *password, error);
    if (!list || !WriteScripts(paths, staging, error)) return false;
    if (!WriteBoardTexts(paths, staging, *password, error)) return false;
    const auto lines = WriteLineFile(paths, staging, error);
    const auto pack = lines ? WriteScenarioPack(paths, staging, *password, error) : std::nullopt;
    const auto texts = pack ? WriteTexts(paths, staging, *password, error) : std::nullopt;
    const auto tutorials = texts ? WriteTutorials(paths, staging, error) : std::nullopt;
    const auto conditions =
        tutorials ? WriteConditionPack(paths, staging, *password, error) : std::nullopt;
    if (!conditions ||
        !WriteFile(staging / kFileListPath,
                   SortedLines(*list + *lines + *pack + *texts + *tutorials + *conditions), error))
      return false;
    for (const std::string& joined : paths.joined)
      if (!JoinFolder(joined, staging, error)) return false;
    return true;
  };
  if (!built()) {
    fs::remove_all(staging, ec);
    return false;
  }
  return SwapIn(staging, out, error);
}

}  // namespace sampledata
