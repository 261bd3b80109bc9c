/*
 * Builds the line by plain concatenation in a fixed field order, with Points and Records supplying
 * the bracketed lists. Nothing is escaped, so state must hold no quotes or backslashes and lead
 * must already be valid JSON fields.
 */
#include "core/reading_json.h"

namespace tk {

namespace {
std::string Points(const std::vector<Point>& points) {
    std::string s = "[";
    for (size_t i = 0; i < points.size(); ++i) {
        // The comma goes before each element but the first, so an empty list gives [] and (3,4),
        // (-1,-1) give [[3,4],[-1,-1]].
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
        // The std::string has to come first, as two character pointers cannot be added.
        s += std::string("{\"marked\":") + b(m.marked) + ",\"onBoard\":" + b(m.onBoard) +
             ",\"wild\":" + b(m.wild) + ",\"number\":" + std::to_string(m.number) +
             ",\"x\":" + std::to_string(m.x) + ",\"y\":" + std::to_string(m.y) + "}";
    }
    return s + "]";
}
}  // namespace

std::string ReadingJson(const Reading& r, const std::string& lead) {
    return "{" + lead + "\"kind\":" + std::to_string(r.kind) + ",\"origin\":[" + std::to_string(r.origin.x) + "," +
           std::to_string(r.origin.y) + "],\"state\":\"" + r.state + "\",\"pickList\":" + Points(r.pickList) +
           ",\"colorPickList\":" + Points(r.colorPickList) + ",\"claimPoints\":" + Points(r.claimPoints) +
           ",\"board\":" + Records(r.board) + ",\"goals\":" + Records(r.goals) + "}\n";
}

}  // namespace tk
