// Opening an address outside the game: the system's web browser or mail client.
#pragma once

// Only "http://", "https://" and "mailto:" addresses go out, each as one argument of the
// desktop's opener program (no shell reads it). Until a windowed run switches the opening on
// (SetBrowserLaunching), addresses are only recorded: a headless run or a test never starts
// an outside program.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether the address may go out: an http or https address WebAddressToOpen accepts, or a
// mailto address MailAddressToOpen accepts.
bool IsOpenableAddress(std::string_view url);

// An "http://" or "https://" address (scheme in any case) as it goes to the browser: every
// byte an address does not carry (a space, a non-ASCII character such as a direction mark)
// percent-encoded, so the opener gets one plain address. None with a control character or
// without a plain host name.
std::optional<std::string> WebAddressToOpen(std::string_view url);

// A "mailto:" address as it goes to the mail client: one plain address and at most its
// subject, percent-encoded ("mailto:a@b.example?subject=Hello%20there"); every other field
// ("attach", "body", "cc", ...) is left out. None for anything but a mailto address of one
// plain address.
std::optional<std::string> MailAddressToOpen(std::string_view url);

// Hands the address to the system's opener; false with the reason in `error` when the address
// is refused or the opener could not be started. While launching is off the address is
// recorded instead (true).
bool OpenInBrowser(const std::string& url, std::string* error = nullptr);

// Off by default; the program turns it on for a run with a window.
void SetBrowserLaunching(bool launch);
bool IsBrowserLaunching();

// The addresses OpenInBrowser accepted, oldest first (recorded whether launched or not).
const std::vector<std::string>& OpenedAddresses();
void ClearOpenedAddresses();

}  // namespace engine
