// ticketeer-tool: the program's core on the command line, for diagnosis
// and scripting. Output goes to stdout; errors are one line on stderr and
// exit code 2.
#include <cstdio>
#include <exception>
#include <string>

#include "frontends/tool/commands.h"
#include "frontends/tool/tool.h"

namespace {

// What run returns becomes the exit code of the program. The usage text repeats the name, since
// Usage prints it alone.
struct Command {
    const char* name;
    int (*run)(const tk::tool::Words&);
    const char* usage;
};

// Searched from the top for an exact name, and printed by Usage in this same order. A new command
// needs just a row here and its function.
const Command kCommands[] = {
    {"hash", tk::tool::CmdHash, "hash FILE"},
    {"find", tk::tool::CmdFind,
     "find SCREEN TEMPLATE [--tolerance N] [--approx P] [--area L,T,R,B] [--repeat N]\n"
     "  find SCREEN --scaled [--browser chrome|firefox] [--display P] [--area L,T,R,B] [--repeat N]"},
    {"count", tk::tool::CmdCount, "count SCREEN --colour 0xRRGGBB --tolerance N [--area L,T,R,B]"},
    {"settings", tk::tool::CmdSettings, "settings [--ini PATH]"},
    {"solve", tk::tool::CmdSolve, "solve FILE.json"},
    {"simshot", tk::tool::CmdSimshot,
     "simshot --seed N [--screen NAME|help] [--browser chrome|firefox|ie] [--zoom P] --out FILE "
     "[--truth FILE.json] [--before-out FILE] [--no-noise]"},
    {"read", tk::tool::CmdRead,
     "read SCREEN [--browser chrome|firefox|ie] [--before FILE ...] [--repeat N]"},
    {"text", tk::tool::CmdText,
     "text SCREEN --font ID --area L,T,R,B --ink 0xRRGGBB --paper 0xRRGGBB --tolerance N "
     "[--gap G] [--no-trim] [--invert] [--dump [--log FILE]]"},
    {"number", tk::tool::CmdNumber, "number TEXT"},
    {"numbers", tk::tool::CmdNumbers, "numbers SCREEN LIST"},
    {"teach-glyphs", tk::tool::CmdTeachGlyphs,
     "teach-glyphs LOG --font ID --into FILE [--as N=C ...]"},
    {"autoplay", tk::tool::CmdAutoplay,
     "autoplay [--games N] [--hours H] [--seed S] [--speed 1..10] [--ini PATH] "
     "[--browser chrome|firefox|ie|chromium|chromium-window] [--frames DIR] [--every K] [--faults [--fault-every MINUTES]] "
     "[--scale P] [--default-zoom P] [--bars] [--rescale P] [--race] [--no-press-check] [--quiet]"},
};

// The stream is a parameter because requested help is normal output, while a call without a
// command is an error and must keep stdout free for scripts.
void Usage(FILE* out) {
    std::fprintf(out, "usage: ticketeer-tool COMMAND ...\n");
    for (const auto& c : kCommands) std::fprintf(out, "  ticketeer-tool %s\n", c.usage);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Usage(stderr);
        return 2;
    }
    std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        Usage(stdout);
        return 0;
    }
    // Skips the program and command names: "number 5" hands over just "5". With no further words
    // the two pointers are equal and the list is empty.
    tk::tool::Words words(argv + 2, argv + argc);
    for (const auto& c : kCommands) {
        if (name != c.name) continue;
        try {
            // The return sits inside the try block, so exceptions from the command itself are
            // caught as well.
            return c.run(words);
        } catch (const tk::tool::Failure& e) {
            std::fprintf(stderr, "ticketeer-tool %s: %s\n", c.name, e.what());
            return 2;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ticketeer-tool %s: %s\n", c.name, e.what());
            return 2;
        }
    }
    std::fprintf(stderr, "ticketeer-tool: unknown command '%s' (try --help)\n", name.c_str());
    return 2;
}
