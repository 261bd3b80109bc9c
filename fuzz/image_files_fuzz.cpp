// Picture files: whatever decodes must come back unchanged through both
// encoders.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "imaging/image_files.h"

namespace {

// Both failures abort, which the fuzzer reports as a crash together with the input that caused it;
// the line printed first tells the format and the picture's size.
void RoundTrip(const tk::Bitmap& picture, const std::string& file, const char* format) {
    tk::Bitmap again;
    std::string error;
    if (!tk::DecodeImage(reinterpret_cast<const unsigned char*>(file.data()), file.size(), again,
                         error)) {
        std::fprintf(stderr, "%s of a decoded %dx%d picture does not decode: %s\n", format,
                     picture.Width(), picture.Height(), error.c_str());
        std::abort();
    }
    if (!(again == picture)) {
        std::fprintf(stderr, "%s of a decoded %dx%d picture decodes to another picture\n", format,
                     picture.Width(), picture.Height());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tk::Bitmap picture;
    std::string error;
    // Input that is no picture is an ordinary outcome, not a finding. Only a decoded picture goes
    // on, and each encoder starts from that same picture, not from the other's output.
    if (!tk::DecodeImage(data, size, picture, error)) return 0;
    RoundTrip(picture, tk::EncodePng(picture), "PNG");
    RoundTrip(picture, tk::EncodeBmp(picture), "BMP");
    return 0;
}
