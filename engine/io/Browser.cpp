/*
 * Checks web and mail addresses and hands the accepted ones to the desktop's opener program.
 * OpenInBrowser picks a check by scheme; the check returns a rebuilt address or nothing, and only
 * the rebuilt form is recorded and launched. The record and the launching switch share one
 * mutex-guarded state. Launching starts out off, so until SetBrowserLaunching(true) is called an
 * accepted address is recorded and reported as success without starting a process.
 */
#include "engine/io/Browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/io/HttpUrl.h"
#include "engine/io/UrlEncode.h"
#include "engine/text/Strings.h"

extern char** environ;

namespace engine {

namespace {

constexpr const char* kOpener = "xdg-open";

// The list grows with each accepted address, launched or not, until ClearOpenedAddresses empties
// it.
struct BrowserState {
  std::mutex mutex;
  bool launching = false;
  std::vector<std::string> opened;
};

BrowserState& Launches() {
  static BrowserState state;
  return state;
}

// Only the text is folded, so the prefix must be given in lower case: "MAILTO:x" matches
// "mailto:", but a prefix of "MAILTO:" would match nothing. The folding covers ASCII letters and
// ignores the locale.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Starts the opener with the address as its only argument, its output to /dev/null; a thread
// of its own reaps it.
bool Launch(const std::string& url, std::string* error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd)
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string program = kOpener;
  std::string argument = url;
  // argv needs writable strings, hence the local copies; they must outlive the spawn call.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // No shell is involved, so characters such as "&" or ";" in the address stay plain text. The
  // result is an error number, not -1 with errno, and 0 means only that the opener was started,
  // not that it opened the address.
  const int status = posix_spawnp(&pid, kOpener, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (status != 0) {
    if (error) *error = std::string(kOpener) + ": " + std::strerror(status);
    return false;
  }
  // An unreaped child would remain as a zombie. The thread is detached so that the caller does not
  // wait for the opener, and it takes pid by value because Launch returns before it ends. A wait
  // interrupted by a signal is repeated.
  std::thread([pid] {
    int ignored = 0;
    while (waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

constexpr std::string_view kMailScheme = "mailto:";

bool HasControlCharacters(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  return false;
}

// "%XX" read as its byte; none for a "%" without two hexadecimal digits.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text: "%41" gives 4 * 16 + 1 = 65, the letter A, while "%4"
    // fails.
    const int high = i + 2 < text.size() ? HexDigitValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? HexDigitValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

std::string PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // The unsigned value keeps the table index in range and is what std::isalnum requires. A
    // space, 0x20, becomes "%20" from the halves 2 and 0.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

// One plain address: letters, digits and ".+-_" around a single "@", a domain after it.
bool IsMailAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  if (at == 0 || at == std::string_view::npos || at + 1 >= address.size()) return false;
  for (std::size_t i = 0; i < address.size(); ++i) {
    const char c = address[i];
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ||
                       (i < at && (c == '+' || c == '_'));
    // A second "@" fails here, since only the position of the first is exempt; so does a comma
    // joining further recipients.
    if (!plain && i != at) return false;
  }
  return true;
}

// A host name or address of letters, digits, "-" and "." (an IPv6 literal comes without its
// brackets): no percent-escape, no other character reaches the opener in the host.
bool IsPlainHost(std::string_view host) {
  if (host.empty()) return false;
  for (const char c : host) {
    const bool plain =
        std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == ':';
    if (!plain) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> MailAddressToOpen(std::string_view url) {
  if (!StartsWithNoCase(url, kMailScheme) || HasControlCharacters(url)) return std::nullopt;
  const std::string_view rest = url.substr(kMailScheme.size());
  const std::size_t mark = rest.find('?');
  // Decoded before the check, so an escaped character is judged as what it stands for, and the
  // result carries the decoded address.
  const std::optional<std::string> address = PercentDecoded(rest.substr(0, mark));
  if (!address || !IsMailAddress(*address)) return std::nullopt;
  std::string safe = std::string(kMailScheme) + *address;
  if (mark == std::string_view::npos) return safe;
  // Only the subject goes to the mail client; "attach", "body", further recipients and the
  // rest stay behind.
  std::string_view query = rest.substr(mark + 1);
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const std::size_t eq = pair.find('=');
    // The "=" must come right after the seven letters of "subject", so "subjects=x", with its "="
    // at 8, is passed over.
    if (eq != std::string_view::npos && StartsWithNoCase(pair, "subject") && eq == 7) {
      // Decoding and encoding again gives one uniform spelling: "a?b" becomes "a%3Fb", and "a%26b"
      // stays as it is, so the subject cannot start a new field. An empty or malformed subject is
      // skipped and the next pair is tried.
      if (const auto subject = PercentDecoded(pair.substr(eq + 1)); subject && !subject->empty())
        return safe + "?subject=" + PercentEncoded(*subject);
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return safe;
}

std::optional<std::string> WebAddressToOpen(std::string_view url) {
  if (HasControlCharacters(url)) return std::nullopt;
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return std::nullopt;
  std::string safe = PercentEncodeUrl(url, kUrlKeep);
  // Parsed from the encoded text, so the host that is checked is the one that will be opened. A
  // space in the host fails whether encoded or not, as IsPlainHost takes neither "%" nor a space.
  const std::optional<UrlAuthority> authority = ParseUrlAuthority(safe);
  if (!authority || !IsPlainHost(authority->host)) return std::nullopt;
  return safe;
}

// Makes the same choice by scheme as OpenInBrowser, so the two accept the same addresses.
bool IsOpenableAddress(std::string_view url) {
  if (StartsWithNoCase(url, kMailScheme)) return MailAddressToOpen(url).has_value();
  return WebAddressToOpen(url).has_value();
}

bool OpenInBrowser(const std::string& url, std::string* error) {
  std::optional<std::string> address =
      StartsWithNoCase(url, kMailScheme) ? MailAddressToOpen(url) : WebAddressToOpen(url);
  if (!address) {
    if (error) *error = "refused the address: only http, https and mailto addresses are opened";
    return false;
  }
  // The switch is copied under the lock and used after it is released, so starting the process
  // does not hold up other threads.
  bool launching = false;
  {
    std::lock_guard lock(Launches().mutex);
    Launches().opened.push_back(*address);
    launching = Launches().launching;
  }
  return !launching || Launch(*address, error);
}

// Affects later calls only; an OpenInBrowser call that has already copied the switch goes on with
// the old value.
void SetBrowserLaunching(bool launch) {
  std::lock_guard lock(Launches().mutex);
  Launches().launching = launch;
}

bool IsBrowserLaunching() {
  std::lock_guard lock(Launches().mutex);
  return Launches().launching;
}

const std::vector<std::string>& OpenedAddresses() {
  return Launches().opened;
}

void ClearOpenedAddresses() {
  std::lock_guard lock(Launches().mutex);
  Launches().opened.clear();
}

}  // namespace engine
