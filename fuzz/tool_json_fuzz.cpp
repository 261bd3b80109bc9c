// The tool's JSON reader on any text: a value or a Failure, nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frontends/tool/json.h"
#include "frontends/tool/tool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        tk::tool::json::Value v = tk::tool::json::Parse(text);
        if (v.kind == tk::tool::json::Value::Kind::Object) (void)v.Find("screen");
        (void)tk::tool::json::KindName(v.kind);
    } catch (const tk::tool::Failure&) {
        // malformed text, reported with its line and column
    }
    return 0;
}
