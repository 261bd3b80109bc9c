// make-pictures: draws every reference picture of the program and writes
// them as 24-bit BMP files, res/<number>_<name>.bmp, and the whole buttons
// the simulated game draws around them, res/test/<number>_<name>.bmp, the
// Windows program's skin and button faces at twice the size,
// res/windows/x2/<number>_<name>.bmp, and its icon files,
// res/windows/<name>.ico.
//
//   make-pictures RES_FOLDER [CONTACT_SHEET.png]
//
// The optional contact sheet shows every picture enlarged three times,
// for looking at them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "imaging/image_files.h"
#include "pictures.h"

namespace {

bool WriteFile(const std::string& path, const std::string& bytes) {
    // A failed open leaves the stream in a failed state, so the write does nothing and the test at
    // the end gives false. Binary mode matters on Windows, where text mode would put a 0x0D before
    // each 0x0A byte of picture data.
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(f);
}

// Stops at the first file that cannot be written; the ones before it stay on disk.
bool WritePictures(const std::string& folder, const std::vector<mkpic::Picture>& pictures) {
    for (const auto& p : pictures) {
        std::string path = folder + "/" + std::to_string(p.id) + "_" + p.name + ".bmp";
        if (!WriteFile(path, tk::EncodeBmp(p.art.ToBitmap()))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

// Works in two passes, because the canvas needs its height when it is made: the first finds a
// place for each picture and so the height, the second draws.
mkpic::Canvas ContactSheet(const std::vector<mkpic::Picture>& all) {
    const int zoom = 3, width = 1400, gap = 12;
    int x = gap, y = gap, rowH = 0;
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    for (const auto& p : all) {
        // The 14 extra rows hold the number above the picture.
        int w = p.art.W() * zoom, h = p.art.H() * zoom + 14;
        // Starts a new row when the picture and its right gap would pass the sheet's edge. Markers
        // 19 wide take 57 + 12 = 69 pixels each, so twenty fit: the twentieth starts at 1323 and
        // needs 1392, the next would need 1461.
        if (x + w + gap > width) x = gap, y += rowH + gap, rowH = 0;
        places.push_back({x, y});
        x += w + gap;
        rowH = std::max(rowH, h);
    }
    // Here y is still the top of the last row, so that row's height has to be added.
    mkpic::Canvas sheet(width, y + rowH + gap, mkpic::Hex(0x808080));
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& p = all[i];
        sheet.Text(std::to_string(p.id), "DejaVuSans.ttf", 11, places[i].x, places[i].y + 10,
                   mkpic::Hex(0xFFFFFF));
        // Integer division repeats each source pixel: k = 0, 1 and 2 all read column 0.
        for (int j = 0; j < p.art.H() * zoom; ++j)
            for (int k = 0; k < p.art.W() * zoom; ++k)
                sheet.Put(places[i].x + k, places[i].y + 14 + j, p.art.Get(k / zoom, j / zoom));
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-pictures RES_FOLDER [CONTACT_SHEET.png]\n");
        return 2;
    }
    std::vector<mkpic::Picture> all;
    for (auto part : {mkpic::MarkerPictures, mkpic::DetectorPictures, mkpic::ReaderPictures,
                      mkpic::DialogPictures})
        for (auto& p : part()) all.push_back(std::move(p));

    // Kept apart from the others until both sets are written, since they go to different folders.
    std::vector<mkpic::Picture> art = mkpic::GameArtPictures();
    std::string res = argv[1];
    std::error_code ignored;
    std::filesystem::create_directories(res + "/windows/x2", ignored);
    if (!WritePictures(res, all) || !WritePictures(res + "/test", art) ||
        !WritePictures(res + "/windows/x2", mkpic::WindowPictures(2)))
        return 1;
    for (const auto& icon : mkpic::IconFiles()) {
        std::string path = res + "/windows/" + icon.name + ".ico";
        if (!WriteFile(path, mkpic::EncodeIco(icon))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    // Joined only now, for the contact sheet and the count; moving them earlier would leave
    // nothing to write under res/test.
    for (auto& p : art) all.push_back(std::move(p));
    if (argc > 2 && !WriteFile(argv[2], tk::EncodePng(ContactSheet(all).ToBitmap()))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%zu pictures written to %s\n", all.size(), argv[1]);
    return 0;
}
