// The addresses the program opens in the user's browser.
#pragma once

namespace tk::windows {

// The project's website, and its page for contacting the developers.
inline constexpr const wchar_t* kWebsiteUrl = L"https://ticketeer.example.org";
inline constexpr const wchar_t* kContactUrl = L"https://ticketeer.example.org/contact-support.php";
// What the About box shows for them.
inline constexpr const wchar_t* kWebsiteText = L"ticketeer.example.org";
inline constexpr const wchar_t* kContactText = L"Contact support";

// The game's page (Rooms > Pogo).
inline constexpr const wchar_t* kGamePageUrl = L"https://games.example.net/games/lottsoex_h5";

}  // namespace tk::windows
