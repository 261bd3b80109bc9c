// Reading and writing picture files: 24- and 32-bit uncompressed BMP
// (bottom-up or top-down) and PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/bitmap.h"

namespace tk {

// Pictures larger than this in either direction, or with more pixels than
// kMaxImagePixels (a 4096 x 4096 picture, well above any screen the
// program reads), are refused before any pixel is decoded.
inline constexpr int kMaxImageSide = 16384;
inline constexpr int64_t kMaxImagePixels = int64_t(4096) * 4096;

// The CRC-32 of PNG chunks (and zlib): reflected polynomial 0xEDB88320.
uint32_t PngCrc(const unsigned char* data, size_t size);

// Decodes BMP or PNG bytes. On failure out is untouched and error says why.
bool DecodeImage(const unsigned char* data, size_t size, Bitmap& out, std::string& error);
// A 24-bit bottom-up BMP file.
std::string EncodeBmp(const Bitmap& bitmap);
// A PNG file.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace tk
