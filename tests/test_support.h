// Small helpers shared by the tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "core/bitmap.h"

namespace tk::test {

// A picture of random colours.
inline Bitmap RandomBitmap(int w, int h, std::mt19937& rng) {
    Bitmap b(w, h);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x) b.Row(y)[x] = uint8_t(byte(rng));
    return b;
}

// A fresh, empty folder under the system's temporary folder.
std::string TempFolder(const std::string& name);

}  // namespace tk::test
