// Numbers of the program's resources, controls, menu commands and
// messages. Shared by the resource script and the code, so this file holds
// nothing but #define lines that windres can read.
#pragma once

// Dialog templates
#define IDD_ABOUT 100
#define IDD_MAIN 102
#define IDD_OPTIONS 130

// Icons
#define IDI_APP 128
#define IDI_PLAY 133
#define IDI_FOLDER 134

// Menus
#define IDM_MAIN 129
#define IDM_TRAY 137

// Bitmaps: the button faces, the skin
#define IDB_COLLAPSE 138
#define IDB_COLLAPSE_HOVER 139
#define IDB_COLLAPSE_PRESSED 140
#define IDB_EXPAND 141
#define IDB_EXPAND_HOVER 142
#define IDB_EXPAND_PRESSED 143
#define IDB_PLAY_HINT 144
#define IDB_PLAY_HINT_HOVER 145
#define IDB_PLAY_HINT_PRESSED 146
#define IDB_SHOW_HINT 147
#define IDB_SHOW_HINT_HOVER 148
#define IDB_SHOW_HINT_PRESSED 149
#define IDB_AUTOPLAY 150
#define IDB_AUTOPLAY_HOVER 151
#define IDB_AUTOPLAY_PRESSED 152
#define IDB_STOP 153
#define IDB_STOP_HOVER 154
#define IDB_STOP_PRESSED 155
#define IDB_SKIN 156
#define IDB_STOP_DISABLED 159
#define IDB_COLLAPSE_DISABLED 160
#define IDB_EXPAND_DISABLED 161
#define IDB_PLAY_HINT_DISABLED 162
#define IDB_SHOW_HINT_DISABLED 163
#define IDB_AUTOPLAY_DISABLED 164
// The same bitmaps drawn twice as large, for screens at 200 % (192 dpi):
// each IDB_X2_OFFSET above its 100 % number, 1138 to 1156 and 1159 to
// 1164. Windows looks bitmaps up apart from dialog controls, so
// IDC_OPT_DEFAULT (1161) does not clash with the bitmap 1161.
#define IDB_X2_OFFSET 1000

// Main dialog controls
#define IDC_AUTOPLAY 1003
#define IDC_SHOW_HINT 1004
#define IDC_PLAY_HINT 1005
#define IDC_COLLAPSE 1006
#define IDC_HINT_PANEL 1009
#define IDC_HIDDEN_TEXT 1010
#define IDC_TEST 1011
// The status line's five slots as controls (made by the program, not the
// template): IDC_STATUS_SLOT + slot
#define IDC_STATUS_SLOT 1020

// Options dialog controls
#define IDC_OPT_MEGA 1012
#define IDC_OPT_COMPLETE 1013
#define IDC_OPT_SPEED_GROUP 1001
#define IDC_OPT_PLAY_SOUND 1036
#define IDC_OPT_BROWSE 1037
#define IDC_OPT_SOUND_FILE 1040
#define IDC_OPT_PLAY_TIME 1041
#define IDC_OPT_PLAY_AGAIN 1042
#define IDC_OPT_ON_TOP 1043
#define IDC_OPT_ALWAYS_HINT 1044
#define IDC_OPT_SPEED 1045
#define IDC_OPT_SOUND_ON_START 1047
#define IDC_OPT_DEFAULT 1161
#define IDC_OPT_TO_TRAY 1263

// About box controls
#define IDC_ABOUT_LEGAL 1000
#define IDC_ABOUT_TRADEMARK 999
#define IDC_ABOUT_WEBSITE_LINK 1062
#define IDC_ABOUT_CONTACT_LINK 1063

// Menu commands
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_BUG_REPORT 32777
#define ID_ROOM_GAME 32778
#define ID_INSTRUCTIONS 32781
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
#define ID_APP_EXIT 57665

// The tray icon's callback message (WM_USER + 25) and its identifier
#define WM_TRAY_NOTIFY 1049
#define TRAY_ICON_ID 1
