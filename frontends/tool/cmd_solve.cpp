// solve: runs the engine on what the reader read (the JSON shape that
// `read` prints) as the play steps would, and prints its answer.
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/context.h"
#include "engine/engine.h"
#include "game/screen_layout.h"
#include "platform/files.h"
#include "platform/sim/sim_platform.h"
#include "frontends/tool/commands.h"
#include "frontends/tool/json.h"
#include "frontends/tool/tool.h"

namespace tk::tool {

namespace {

using json::Value;

// Hands back the value it was given, so a kind check and a member access fit in one expression.
// The result refers into the parsed document, which must outlive it.
const Value& Expect(const Value& v, Value::Kind kind, const std::string& what) {
    if (v.kind != kind)
        throw Failure(what + " must be " + json::KindName(kind) + ", not " +
                      json::KindName(v.kind));
    return v;
}

int32_t Int(const Value& v, const std::string& what) {
    const double n = Expect(v, Value::Kind::Number, what).number;
    // The range is checked before the cast because converting a double outside int32_t is
    // undefined behaviour. The floor comparison also refuses NaN, which equals nothing. So 3.0
    // gives 3, while 2.5 and 2147483648 are refused.
    if (n != std::floor(n) || n < std::numeric_limits<int32_t>::min() ||
        n > std::numeric_limits<int32_t>::max())
        throw Failure(what + " must be a whole 32-bit number");
    return int32_t(n);
}

bool Bool(const Value& v, const std::string& what) {
    return Expect(v, Value::Kind::Bool, what).boolean;
}

Point ReadPoint(const Value& v, const std::string& what) {
    const auto& items = Expect(v, Value::Kind::Array, what).items;
    if (items.size() != 2) throw Failure(what + " must be [X,Y]");
    return {Int(items[0], what + " x"), Int(items[1], what + " y")};
}

// A list longer than any screen shows is refused: the solver's work grows
// fast with its input, and no reading gives more.
const std::vector<Value>& Items(const Value& list, const std::string& key, size_t most) {
    const auto& items = Expect(list, Value::Kind::Array, key).items;
    if (items.size() > most)
        throw Failure(key + " has " + std::to_string(items.size()) + " entries; a screen shows at most " +
                      std::to_string(most));
    return items;
}

// The most points a reading's lists hold (six goal boxes and two side
// areas; the largest pick panel has 36 tiles).
constexpr size_t kMostPoints = 64;
// Six balls and the two cards' 36 cells; twelve goal numbers.
constexpr size_t kMostBoardRecords = 42;
constexpr size_t kMostGoalRecords = 12;

// A missing key gives an empty list, not a failure. Each entry is named by its index for the error
// text: a pickList whose third entry is [5] fails with "pickList[2] must be [X,Y]".
std::vector<Point> ReadPoints(const Value& doc, const std::string& key) {
    std::vector<Point> points;
    if (const Value* list = doc.Find(key)) {
        const auto& items = Items(*list, key, kMostPoints);
        for (size_t i = 0; i < items.size(); ++i)
            points.push_back(ReadPoint(items[i], key + "[" + std::to_string(i) + "]"));
    }
    return points;
}

// Fields a record leaves out keep the values of a new record.
std::vector<mainType> ReadRecords(const Value& doc, const std::string& key, size_t most) {
    std::vector<mainType> records;
    const Value* list = doc.Find(key);
    if (!list) return records;
    const auto& items = Items(*list, key, most);
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string what = key + "[" + std::to_string(i) + "]";
        const Value& item = Expect(items[i], Value::Kind::Object, what);
        mainType r;
        // Both tables hold addresses of members of this r, so they are built anew for each record.
        // A key that is present must have the right kind; one that neither table names is passed
        // over in silence.
        const struct {
            const char* name;
            bool* flag;
        } flags[] = {{"marked", &r.marked}, {"onBoard", &r.onBoard}, {"wild", &r.wild}};
        for (const auto& f : flags)
            if (const Value* v = item.Find(f.name)) *f.flag = Bool(*v, what + "." + f.name);
        const struct {
            const char* name;
            int32_t* value;
        } ints[] = {{"number", &r.number}, {"x", &r.x}, {"y", &r.y}};
        for (const auto& n : ints)
            if (const Value* v = item.Find(n.name)) *n.value = Int(*v, what + "." + n.name);
        records.push_back(r);
    }
    return records;
}

// Unlike the lists, the state is required: there is no default, and a string of any length but
// kScreenStateLength is refused before its characters are looked at.
ScreenState ReadState(const Value& doc) {
    const Value* state = doc.Find("state");
    if (!state) throw Failure("\"state\" is missing");
    const std::string& text = Expect(*state, Value::Kind::String, "state").text;
    if (text.size() != kScreenStateLength)
        throw Failure("state must have " + std::to_string(kScreenStateLength) + " characters");
    for (char c : text)
        if (c != 'X' && c != '.') throw Failure("state may hold only 'X' and '.'");
    return text;
}

// As discovery leaves it: from the origin of a located game, else none.
Point ReadBoardCentre(const Value& doc) {
    // An explicit boardCentre wins, even when located is false. Otherwise located must be tested
    // before origin: `read` sets the origin to 0,0 for a game it did not find, and adding the
    // offset to that would give a false centre. A file without a located key counts as located.
    if (const Value* centre = doc.Find("boardCentre")) return ReadPoint(*centre, "boardCentre");
    const Value* located = doc.Find("located");
    if (located && !Bool(*located, "located")) return kNoPoint;
    const Value* origin = doc.Find("origin");
    if (!origin) return kNoPoint;
    const Point o = ReadPoint(*origin, "origin");
    return kBoardCentreOffset.At(o);
}

}  // namespace

int CmdSolve(const Words& words) {
    Args args(words, {}, {});
    args.ExpectPositional(1);
    const std::string path = args.Positional(0, "FILE.json");
    std::string text;
    text = ReadInputFile(path, kMostReadingBytes);
    const Value doc = json::Parse(text);
    Expect(doc, Value::Kind::Object, "the file's value");

    sim::SimPlatform platform(1, 1);
    Context ctx(platform);
    const ScreenState state = ReadState(doc);
    // These assignments stand in for a reading pass. The engine is given this same reader, so they
    // must come before the first Decide.
    ctx.reader.Board = ReadRecords(doc, "board", kMostBoardRecords);
    ctx.reader.Goals = ReadRecords(doc, "goals", kMostGoalRecords);
    ctx.reader.PickList = ReadPoints(doc, "pickList");
    ctx.reader.ColorPickList = ReadPoints(doc, "colorPickList");
    ctx.reader.ClaimPoints = ReadPoints(doc, "claimPoints");
    ctx.reader.BoardCentre = ReadBoardCentre(doc);
    if (const Value* complete = doc.Find("complete"))
        ctx.settings.complete = Bool(*complete, "complete");

    Engine engine(ctx.platform, ctx.play, ctx.reader, ctx.settings, ctx.random);
    ActionList actions = engine.Decide(state);
    // Decide can return while the solver still has work to do. The first answer is then dropped,
    // and a second call with the same state gives the one to print.
    if (ctx.play.solverBusy.load(std::memory_order_acquire)) {
        platform.RunThreads();  // the solver finishes; then the next play step
        actions = engine.Decide(state);
    }

    // An empty list still prints its line, as "actions=" with nothing after it; actions 4 and 7
    // give "actions=4,7".
    std::string line = "actions=";
    for (size_t i = 0; i < actions.size(); ++i) {
        if (i) line += ',';
        line += std::to_string(actions[i]);
    }
    std::printf("%s\n", line.c_str());
    // The target is printed only when kActionTarget is the sole action; beside others it brings no
    // coordinates.
    if (actions == ActionList{kActionTarget})
        std::printf("target=%d,%d\n", int(ctx.play.targetX.load()), int(ctx.play.targetY.load()));
    return 0;
}

}  // namespace tk::tool
