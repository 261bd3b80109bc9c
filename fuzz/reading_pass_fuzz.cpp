// The reading pass on damaged frames. An input is one byte for the screen
// kind, the game origin (x and y, two bytes each, little endian) and a
// picture file of the game window. The seeds are frames of the simulated
// game; the mutator below changes the pixels of the picture, not the bytes
// of its file, so that mutated frames still decode.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/context.h"
#include "game/game_screen.h"
#include "imaging/image_files.h"
#include "platform/sim/sim_platform.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr size_t kHeader = 5;
constexpr tk::ScreenKind kKinds[] = {tk::ScreenKind::kIntro,    tk::ScreenKind::kPyramid,
                                     tk::ScreenKind::kDialog,   tk::ScreenKind::kPlay,
                                     tk::ScreenKind::kSiteLoading, tk::ScreenKind::kSiteInterstitial};

bool Decode(const uint8_t* data, size_t size, tk::Bitmap& picture) {
    std::string error;
    return size > kHeader && tk::DecodeImage(data + kHeader, size - kHeader, picture, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tk::Bitmap picture;
    if (!Decode(data, size, picture)) return 0;
    const tk::ScreenKind kind = kKinds[data[0] % 6];
    const tk::Point origin{data[1] | (data[2] << 8), data[3] | (data[4] << 8)};

    tk::sim::SimPlatform platform;
    tk::Context ctx(platform);
    tk::GameScreen screen(ctx.ScreenDeps());
    screen.Locator().SetGameWindowForTest(
        platform.AddWindow(tk::Rect{0, 0, picture.Width() - 1, picture.Height() - 1}));
    ctx.storedCapture = picture;
    screen.Locator().SetScreenKindForTest(kind);
    screen.Locator().SetGameOriginForTest(origin);
    screen.Reader().PlaceDetectorRects();
    (void)screen.ReadLocatedScreen(false);
    return 0;
}

// Mutates the header bytes or a stretch of the pixels, then writes the
// picture out again as a BMP (a PNG takes up less room but costs more
// time to write and read than the reading itself); inputs that do not decode are mutated as
// plain bytes.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    tk::Bitmap picture;
    if (!Decode(data, size, picture)) return LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 8 == 0) {
        LLVMFuzzerMutate(data, kHeader, kHeader);
        return size;
    }
    // A stretch of up to 4 KiB of pixel bytes, anywhere in the picture.
    const size_t total = picture.DataSize();
    const size_t length = total < 4096 ? total : 4096;
    const size_t at = (seed / 8) % (total - length + 1);
    LLVMFuzzerMutate(picture.Data() + at, length, length);
    std::string file = tk::EncodeBmp(picture);
    if (kHeader + file.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data + kHeader, file.data(), file.size());
    return kHeader + file.size();
}
