// pitch_keytool: makes and reads the key resource "Texts/keys".
//
//   pitch_keytool write FILE < entries    entries: one "name=value" per line ('#' comments)
//   pitch_keytool print FILE              prints the entries as "name=value" lines
//
// The resource key pair comes from PITCH_KEYS_KEY / PITCH_KEYS_IV, else the client's built-in
// pair, so a resource made here opens in a client with the same settings. Values are read
// from standard input rather than the command line, where other users could see them.

#include <iostream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "net/cipher/SecretKeysReader.h"

namespace {

int Usage() {
  std::cerr << "usage: pitch_keytool write FILE < entries\n"
               "       pitch_keytool print FILE\n";
  return 2;
}

int Write(const std::string& path) {
  std::vector<SecretKeysKey> entries;
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos || equals == 0) {
      std::cerr << "line " << number << ": expected name=value\n";
      return 1;
    }
    entries.emplace_back(line.substr(0, equals), line.substr(equals + 1));
  }
  std::string error;
  const auto text = SecretKeysReader::Make(entries, &error);
  if (!text) {
    std::cerr << error << "\n";
    return 1;
  }
  if (!engine::Files::WriteFileAtomic(path, *text, engine::FileMode::Normal, &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cerr << "wrote " << entries.size() << " entries to " << path << "\n";
  return 0;
}

int Print(const std::string& path) {
  std::string error;
  const auto text = engine::Files::ReadText(path, &error);
  if (!text) {
    std::cerr << error << "\n";
    return 1;
  }
  SecretKeysReader::LoadError failure;
  const auto entries = SecretKeysReader::Load(*text, &failure);
  if (!entries) {
    std::cerr << path << ": " << failure.message << "\n";
    return 1;
  }
  for (const auto& entry : *entries) std::cout << entry.Name << "=" << entry.Value << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string command = argv[1];
  if (command == "write") return Write(argv[2]);
  if (command == "print") return Print(argv[2]);
  return Usage();
}
