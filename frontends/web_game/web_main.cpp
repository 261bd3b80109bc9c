// The page's way into the game: functions the page's script calls (the
// clock, the pointer, frames) and the console lines, which go to
// console.log through standard output.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "frontends/web_game/web_session.h"

namespace {

std::unique_ptr<tk::webgame::WebSession> session;

void ToConsole(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tk_start(double seed, double mono, double wall) {
    session = std::make_unique<tk::webgame::WebSession>(uint32_t(seed), mono, int64_t(wall), ToConsole);
}

EMSCRIPTEN_KEEPALIVE void tk_catch_up(double mono) {
    if (session) session->CatchUp(mono);
}

// kind: 0 move, 1 leave, 2 primary button down, 3 primary button up.
EMSCRIPTEN_KEEPALIVE void tk_pointer(int kind, int x, int y, double mono, double wall) {
    if (session && kind >= 0 && kind <= 3)
        session->Pointer(tk::webgame::PointerKind(kind), tk::Point{x, y}, mono, int64_t(wall));
}

EMSCRIPTEN_KEEPALIVE void tk_set_zoom(int percent) {
    if (session) session->SetZoom(percent);
}

// 1 when a new frame is ready to be shown.
EMSCRIPTEN_KEEPALIVE int tk_frame(double wall) { return session && session->Frame(int64_t(wall)) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const uint8_t* tk_pixels() { return session ? session->Rgba().data() : nullptr; }

// The frame's digits, six numbers each: font, character, size64, x64, y64
// and ink (0xRRGGBB), as the painter describes them.
EMSCRIPTEN_KEEPALIVE int tk_digit_count() { return session ? int(session->Digits().size()) : 0; }

EMSCRIPTEN_KEEPALIVE const int32_t* tk_digits() {
    static std::vector<int32_t> flat;
    flat.clear();
    if (!session) return flat.data();
    for (const tk::simgame::PrintedDigit& d : session->Digits()) {
        flat.insert(flat.end(), {d.font, int32_t(uint8_t(d.ch)), d.size64, d.x64, d.y64, int32_t(tk::ToRrggbb(d.ink))});
    }
    return flat.data();
}

}  // extern "C"
