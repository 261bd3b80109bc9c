/*
 * Writes a reading as one line of JSON, built by joining strings, with the keys in a fixed order.
 * Two helpers turn the point lists and the records into arrays, and TruthJson sets them between
 * the plain fields.
 */
#include "sim/game/lotto_truth_json.h"

#include <string>

namespace tk::simgame {

namespace {
// Each point becomes a pair, as in [[3,4],[5,6]]; an empty list gives [].
std::string Points(const std::vector<Point>& points) {
    std::string s = "[";
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) s += ',';
        s += '[';
        s += std::to_string(points[i].x);
        s += ',';
        s += std::to_string(points[i].y);
        s += ']';
    }
    return s + "]";
}

std::string Records(const std::vector<mainType>& records) {
    auto b = [](bool v) { return v ? "true" : "false"; };
    std::string s = "[";
    for (size_t i = 0; i < records.size(); ++i) {
        const mainType& m = records[i];
        if (i) s += ',';
        s += std::string("{\"marked\":") + b(m.marked) + ",\"onBoard\":" + b(m.onBoard) +
             ",\"wild\":" + b(m.wild) + ",\"number\":" + std::to_string(m.number) +
             ",\"x\":" + std::to_string(m.x) + ",\"y\":" + std::to_string(m.y) + "}";
    }
    return s + "]";
}
}  // namespace

// The state goes between quotes without escaping, so it must hold no quote or backslash; TruthOf
// itself writes only 'X' and '.' into it.
std::string TruthJson(const GameTruth& t) {
    return "{\"kind\":" + std::to_string(t.kind) + ",\"origin\":[" + std::to_string(t.origin.x) + "," +
           std::to_string(t.origin.y) + "],\"state\":\"" + t.state + "\",\"pickList\":" + Points(t.pickList) +
           ",\"colorPickList\":" + Points(t.colorPickList) + ",\"claimPoints\":" + Points(t.claimPoints) +
           ",\"board\":" + Records(t.board) + ",\"goals\":" + Records(t.goals) + "}\n";
}

}  // namespace tk::simgame
