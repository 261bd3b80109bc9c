/*
 * Checks how areas of the screen, of windows and of bitmaps are copied, on a simulated desktop.
 * The fixture paints every screen pixel with its own coordinates, so a copied colour tells where
 * it came from. Window captures can come from the live screen or from a snapshot that
 * RefreshStoredCapture must fill first. The rest covers copying past a bitmap's edge, frame
 * drawing, embedded pictures and saving to a file.
 */
#include "imaging/capture.h"

#include <gtest/gtest.h>

#include "app/context.h"
#include "imaging/image_files.h"
#include "platform/sim/sim_platform.h"

namespace tk {
namespace {

// A screen whose every pixel tells where it is.
void PaintCoordinates(Bitmap& screen) {
    // The coordinates are cut to 8 bits, so colours are unique only while both sides are at most
    // 256; the fixture uses 200.
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) screen.SetPixel(x, y, RgbOf(uint8_t(x), uint8_t(y), 7));
}

class CaptureTest : public ::testing::Test {
protected:
    CaptureTest() { PaintCoordinates(platform.Screen()); }
    // Must stay declared before ctx, which is built from it; members are constructed in this
    // order, and both exist before the constructor body paints.
    sim::SimPlatform platform{200, 200};
    Context ctx{platform};
};

TEST_F(CaptureTest, DesktopCaptureCopiesTheScreenRectangleInclusive) {
    Bitmap b;
    // Both corners belong to the area: 10 to 19 is 10 columns, and equal corners below give one
    // pixel.
    ASSERT_TRUE(CaptureArea(ctx.Pixels(), platform.DesktopWindow(), 10, 20, 19, 29, b, false));
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.Height(), 10);
    EXPECT_EQ(b.Pixel(0, 0), RgbOf(10, 20, 7));
    EXPECT_EQ(b.Pixel(9, 9), RgbOf(19, 29, 7));
    ASSERT_TRUE(CaptureArea(ctx.Pixels(), platform.DesktopWindow(), 5, 5, 5, 5, b, false));
    EXPECT_EQ(b.Width() * b.Height(), 1);
}

TEST_F(CaptureTest, StoredSnapshotIsOnePixelLargerAndServesOtherWindows) {
    Bitmap content(80, 60);
    content.Fill(Rgb(0x336699));
    content.SetPixel(0, 0, Rgb(0xFF0000));
    // The window's rectangle leaves out its right and bottom edges: 180 - 100 = 80 columns, the
    // width of content. Column 80 of the snapshot is therefore screen column 180.
    WindowId game = platform.AddWindow(Rect{100, 50, 180, 110}, content);
    ASSERT_TRUE(RefreshStoredCapture(ctx.platform, game, ctx.storedCapture));
    EXPECT_EQ(ctx.storedCapture.Width(), 81);
    EXPECT_EQ(ctx.storedCapture.Height(), 61);
    // The extra column and row show what lies just outside the window.
    EXPECT_EQ(ctx.storedCapture.Pixel(80, 0), RgbOf(180, 50, 7));

    // With the screen and the window both blanked after the snapshot, the colours expected below
    // can come only from storedCapture.
    platform.Screen().Fill(0);  // the stored path must not look at the screen
    platform.Window(game)->content.Fill(0);
    Bitmap b;
    ASSERT_TRUE(CaptureArea(ctx.Pixels(), game, 0, 0, 9, 9, b, true));
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.Pixel(0, 0), Rgb(0xFF0000));
    EXPECT_EQ(b.Pixel(1, 1), Rgb(0x336699));
    EXPECT_TRUE(platform.Outlines().empty()) << "the stored path draws no outline";
}

TEST_F(CaptureTest, ScreenCaptureOfAWindowOutlinesTheAreaWhenAsked) {
    WindowId w = platform.AddWindow(Rect{30, 40, 90, 100});
    Bitmap b;
    ASSERT_TRUE(CaptureScreenArea(ctx.platform, w, 2, 3, 11, 12, b, true));
    ASSERT_EQ(platform.Outlines().size(), 1u);
    // The outline is in the window's own coordinates, not shifted by its corner at (30, 40).
    EXPECT_EQ(platform.Outlines()[0].rect, (Rect{2, 3, 11, 12}));
    EXPECT_EQ(platform.Outlines()[0].color, kAreaPen);
}

TEST_F(CaptureTest, FailedScreenCopyStillHandsOutAPicture) {
    platform.SetCaptureFails(true);
    Bitmap b;
    EXPECT_FALSE(CaptureArea(ctx.Pixels(), platform.DesktopWindow(), 0, 0, 3, 3, b, false));
    // The bitmap still gets the requested size, 0 to 3 being 4 columns, although the call reports
    // failure.
    EXPECT_EQ(b.Width(), 4);
}

TEST(CopyBitmapArea, PixelsOutsideTheSourceComeBackBlack) {
    Bitmap src(4, 4);
    src.Fill(Rgb(0xFFFFFF));
    Bitmap out;
    // Output (x, y) comes from source (x + 2, y - 1), so output row 0 and columns 2 and 3 lie
    // outside the 4 x 4 source.
    ASSERT_TRUE(CopyBitmapArea(src, 2, -1, 5, 2, out));
    ASSERT_EQ(out.Width(), 4);
    ASSERT_EQ(out.Height(), 4);
    EXPECT_EQ(out.Pixel(0, 0), 0u);               // above the source
    EXPECT_EQ(out.Pixel(1, 1), Rgb(0xFFFFFF));    // source (3, 0)
    EXPECT_EQ(out.Pixel(2, 1), 0u);               // right of the source
    // An area wholly outside the source still succeeds.
    ASSERT_TRUE(CopyBitmapArea(src, 10, 10, 11, 11, out));
    EXPECT_EQ(out.Pixel(0, 0), 0u);
}

TEST(DrawFrame, ChangesExactlyTheBorderPixels) {
    Bitmap b(10, 10);
    DrawFrameOnBitmap(b, 5, 5, 7, 7);
    int changed = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) changed += b.Pixel(x, y) != 0;
    // Corners 5 and 7 are both on the frame, so it is 3 x 3 less its centre: 9 - 1 = 8. Counting
    // over the whole bitmap also catches stray pixels.
    EXPECT_EQ(changed, 8);
    EXPECT_EQ(b.Pixel(6, 6), 0u);
    EXPECT_EQ(b.Pixel(5, 5), kAreaPen);
}

TEST(LoadResourceBitmap, LoadsEmbeddedPicturesByNumber) {
    Bitmap b;
    ASSERT_TRUE(LoadResourceBitmap(4001, b));
    EXPECT_EQ(b.Width(), 5);
    EXPECT_EQ(b.Height(), 4);
    EXPECT_EQ(b.Pixel(0, 0), RgbOf(200, 0, 50));
    EXPECT_EQ(b.Pixel(4, 3), RgbOf(200, 100, 210));
    Bitmap none;
    EXPECT_FALSE(LoadResourceBitmap(65535, none));
    EXPECT_TRUE(none.Empty());
}

TEST(SaveBitmapFile, WritesABmpThatReadsBack) {
    sim::SimPlatform platform(1, 1);
    auto files = std::make_unique<sim::MemoryFiles>();
    // Ownership moves to the platform below; this borrowed pointer is kept to inspect what was
    // written.
    auto* mem = files.get();
    platform.SetFiles(std::move(files));
    Context ctx(platform);
    Bitmap b(5, 3);
    b.SetPixel(4, 2, Rgb(0x010203));
    ASSERT_TRUE(SaveBitmapFile(ctx.platform, b, "pic.bmp"));
    const std::string& data = mem->files_["pic.bmp"];
    Bitmap back;
    std::string error;
    ASSERT_TRUE(DecodeImage(reinterpret_cast<const unsigned char*>(data.data()), data.size(), back, error));
    EXPECT_EQ(back, b);
    EXPECT_FALSE(SaveBitmapFile(ctx.platform, b, "C:\\nowhere\\pic.bmp"));
}

}  // namespace
}  // namespace tk
