// The unknown-glyph dump: saves a glyph the recogniser could not place and
// logs its code in the table's notation, so that it can be taught.
#include <algorithm>

#include "imaging/capture.h"
#include "imaging/color_tests.h"
#include "textrecog/glyph_code.h"
#include "textrecog/text_recog.h"

namespace tk {

std::string TextRecog::DumpPrefix() const {
    const std::string path = source_.platform.ProgramPath();
    const size_t cut = path.rfind('R');
    const std::string folder = cut == std::string::npos ? std::string() : path.substr(0, cut);
    // Keep to the separator the program's own path uses.
    const bool slashes = path.find('/') != std::string::npos && path.find('\\') == std::string::npos;
    return folder + (slashes ? "unknown/" : "unknown\\") + "new_lett_";
}

void TextRecog::DumpUnknownGlyph(const Bitmap& glyph, ColorWord /*ink*/, ColorWord background,
                                 int /*tolerance*/, const std::string& prefix) {
    GlyphDumpState& state = dumps_;
    ++state.counter;
    const std::string file = prefix + std::to_string(state.counter) + ".bmp";
    uint32_t h = 0;
    BitmapHash(glyph, h);
    if (std::find(state.hashes.begin(), state.hashes.end(), h) != state.hashes.end()) {
        --state.counter;
        return;
    }
    state.hashes.push_back(h);
    // A missing folder means no file; the glyph is still logged and counted.
    SaveBitmapFile(source_.platform, glyph, file);
    const std::string description = DescribeGlyphCode(BuildGlyphCode(glyph, background));
    log_.Write("case 0x%x: return 'new lett %d' ; %s", unsigned(h), state.counter,
                        description.c_str());
}

}  // namespace tk
