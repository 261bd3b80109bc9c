// "About Ticketeer": the program's name and notices, and links to the
// website and the contact page.
#pragma once

#include <windows.h>

namespace tk::windows {

// Shows the box modally over parent until OK, Enter or Escape.
void RunAboutDialog(HWND parent);

}  // namespace tk::windows
