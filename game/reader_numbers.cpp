// The play screen's numbers: ball numbers, card digits and goals read by the
// recogniser, the wild symbol told by its stroke.
#include <algorithm>
#include <string>

#include "game/screen_reader.h"
#include "game/screen_layout.h"
#include "imaging/color_tests.h"

namespace tk {

namespace {

// Light numbers of the drawn-number circles.
constexpr int kBallFont = 2002;
constexpr uint32_t kBallInk = 0xEFEFEF;
constexpr uint32_t kBallPaper = 0x000000;
constexpr int kBallTolerance = 25;

// Dark numbers of the card cells and goals; red goals in their own face.
constexpr int kCellFont = 2004;
constexpr int kRedCellFont = 2007;
constexpr uint32_t kCellInk = 0x232223;
constexpr uint32_t kCellPaper = 0xFFFFFF;
constexpr int kCellTolerance = 15;
constexpr int kRedTolerance = 35;
constexpr int kRedMinimum = 2;  // more than one pixel

// Something printed that did not read: dark or dark purple ink near the
// centre (grey ink too, for goals).
constexpr int kPrintHalf = 7;
constexpr int kPrintTolerance = 18;
constexpr uint32_t kDarkPurple = 0x433545;
constexpr uint32_t kGoalGrey = 0x8B868B;
constexpr int kGoalGreyTolerance = 10;
constexpr int kGoalGreyMinimum = 4;  // more than 3

// A one with a stroke across is the wild symbol.
constexpr int kStrokeHalfWidth = 15;
constexpr int kStrokeHalfHeight = 2;
constexpr int kStrokeMinimum = 22;

// Every pixel a cell's reading may look at: the cell, and the box and the
// stroke's strip around its centre.
Rect CellReadingArea(const Rect& r) {
    const Point c = CentreOf(r);
    return Rect{std::min(r.left, c.x - kStrokeHalfWidth), std::min(r.top, c.y - kPrintHalf),
                std::max(r.right, c.x + kStrokeHalfWidth), std::max(r.bottom, c.y + kPrintHalf)};
}

}  // namespace

int ScreenReader::ReadBallNumber(const Rect& r) {
    if (const auto kept = readings_.Recall(Pixels(), GameWindow(), r, kBallReading)) return *kept;
    const int v = ReadBallNumberAfresh(r);
    readings_.Keep(Pixels(), GameWindow(), r, kBallReading, v);
    return v;
}

int ScreenReader::ReadCellDigit(const Rect& r, bool checkRed) {
    const Rect area = CellReadingArea(r);
    const int kind = checkRed ? kGoalReading : kCellReading;
    if (const auto kept = readings_.Recall(Pixels(), GameWindow(), area, kind)) return *kept;
    const int v = ReadCellDigitAfresh(r, checkRed);
    readings_.Keep(Pixels(), GameWindow(), area, kind, v);
    return v;
}

int ScreenReader::ReadBallNumberAfresh(const Rect& r) {
    std::string text;
    recog_.SetSource(GameWindow(), kBallFont);
    recog_.ReadText(text, r.left, r.top, r.right, r.bottom, Rgb(kBallInk), Rgb(kBallPaper), false,
                    kBallTolerance, 1, true, false);
    if (text.find('*') != std::string::npos) return kWild;
    return TextRecog::TextToNumber(text);
}

int ScreenReader::ReadCellDigitAfresh(const Rect& r, bool checkRed) {
    auto count = [&](const Rect& a, uint32_t colour, int tolerance) {
        return CountColor(Pixels(), GameWindow(), Rgb(colour), a.left, a.top, a.right, a.bottom,
                          tolerance);
    };
    auto read = [&](int font) {
        std::string text;
        recog_.SetSource(GameWindow(), font);
        recog_.ReadText(text, r.left, r.top, r.right, r.bottom, Rgb(kCellInk), Rgb(kCellPaper),
                        false, kCellTolerance, 1, true, false);
        return text;
    };

    std::string text = read(kCellFont);
    if (checkRed && count(r, kDaubRed, kRedTolerance) >= kRedMinimum) text = read(kRedCellFont);
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());

    const Point c = CentreOf(r);
    int v = 0;
    if (text.empty()) {
        const Rect box{c.x - kPrintHalf, c.y - kPrintHalf, c.x + kPrintHalf, c.y + kPrintHalf};
        const bool printed = count(box, kCellInk, kPrintTolerance) > 1 ||
                             count(box, kDarkPurple, kPrintTolerance) > 1;
        if (printed && (!checkRed || count(box, kGoalGrey, kGoalGreyTolerance) >= kGoalGreyMinimum))
            return kWild;
    } else {
        v = TextRecog::TextToNumber(text);
    }

    if (v >= 10) v = 1;
    if (v != 1) return v;
    const Rect strip{c.x - kStrokeHalfWidth, c.y - kStrokeHalfHeight, c.x + kStrokeHalfWidth,
                     c.y + kStrokeHalfHeight};
    return count(strip, kCellInk, kCellTolerance) >= kStrokeMinimum ? kWild : 1;
}

}  // namespace tk
