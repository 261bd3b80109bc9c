// text and number: the text recogniser on a picture file.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/context.h"
#include "platform/files.h"
#include "platform/sim/sim_platform.h"
#include "textrecog/glyph_font.h"
#include "textrecog/glyph_table.h"
#include "textrecog/text_recog.h"
#include "frontends/tool/commands.h"
#include "frontends/tool/tool.h"

namespace tk::tool {

int CmdText(const Words& words) {
    Args args(words, {"font", "area", "ink", "paper", "tolerance", "gap", "log"},
              {"no-trim", "invert", "dump"});
    args.ExpectPositional(1);
    Bitmap screen = LoadPicture(args.Positional(0, "SCREEN"));
    const int font = ParseInt(args.Value("font"), "--font", 0, 1000000);
    GlyphFont known;
    if (!FindGlyphFont(GlyphTable(), font, known))
        throw Failure("--font: " + std::to_string(font) + " is not a font of the glyph table");
    // The area is checked against the picture's size here, while screen still holds it; further
    // down the picture is moved into the context.
    const Rect area = ParseAreaInside(args.Value("area"), screen);
    const ColorWord ink = ParseColour(args.Value("ink"));
    const ColorWord paper = ParseColour(args.Value("paper"));
    const int tolerance = ParseInt(args.Value("tolerance"), "--tolerance", 0, 255);
    const int gap = args.Int("gap", 1, 0, 1000);

    sim::SimPlatform platform(1, 1);
    // Unknown glyphs go beside this program, the log where --log says.
    platform.SetProgramPath(files::ExecutablePath());
    Context ctx(platform);
    ctx.debugLog.SetPath(args.Has("log") ? args.Value("log") : "DebugLog.txt");
    // The picture becomes the stored capture, and the 1 by 1 window added next only supplies an id
    // for SetSource. The area's coordinates are therefore those of the picture, not of the
    // simulated desktop.
    ctx.storedCapture = std::move(screen);
    WindowId game = platform.AddWindow(Rect{0, 0, 1, 1});

    TextRecog recog(ctx.Pixels(), ctx.debugLog, ctx.glyphDumps);
    recog.SetSource(game, font);
    if (args.Flag("dump")) {
        // The program saves what it can and says nothing; the tool is asked
        // for the pictures and the log, so it refuses to lose them.
        const std::filesystem::path folder = std::filesystem::path(recog.DumpPrefix()).parent_path();
        // An empty parent path means the prefix names no folder, so there is nothing to look for.
        if (!folder.empty() && !std::filesystem::is_directory(folder))
            throw Failure("--dump: the folder for unknown glyphs, " + folder.string() +
                          ", does not exist");
        // Append mode creates a missing log and keeps the lines of an existing one. The probe
        // closes at the end of this block, before ReadText runs.
        std::ofstream probe(ctx.debugLog.Path(), std::ios::app);
        if (!probe) throw Failure("--log: cannot write " + ctx.debugLog.Path());
    }
    std::string text;
    // Trimming is on unless --no-trim is given, hence the negated flag; the other two flags are
    // passed as they are.
    recog.ReadText(text, area.left, area.top, area.right, area.bottom, ink, paper,
                   args.Flag("dump"), tolerance, gap, !args.Flag("no-trim"), args.Flag("invert"));
    std::printf("%s\n", text.c_str());
    return 0;
}

// Needs no picture, font or context, since the conversion is a static function of the text alone.
int CmdNumber(const Words& words) {
    Args args(words, {}, {});
    args.ExpectPositional(1);
    std::printf("%d\n", TextRecog::TextToNumber(args.Positional(0, "TEXT")));
    return 0;
}

}  // namespace tk::tool
