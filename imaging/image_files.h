// Reading and writing picture files: 24- and 32-bit uncompressed BMP
// (bottom-up or top-down) and PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/bitmap.h"

namespace tk {

// Pictures larger than this in either direction are refused.
inline constexpr int kMaxImageSide = 16384;

// Decodes BMP or PNG bytes. On failure out is untouched and error says why.
bool DecodeImage(const unsigned char* data, size_t size, Bitmap& out, std::string& error);
// A 24-bit bottom-up BMP file.
std::string EncodeBmp(const Bitmap& bitmap);
// A PNG file.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace tk
