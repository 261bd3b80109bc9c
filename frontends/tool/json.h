// A small JSON reader for the files the tool reads: objects, arrays,
// numbers, strings, true, false and null. Malformed text is a Failure
// naming the line and column.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tk::tool::json {

struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Value> items;                             // Array
    std::vector<std::pair<std::string, Value>> members;  // Object, in file order

    // Defined where Value is complete: a pair holding a Value may not be
    // instantiated inside Value itself (clang with libstdc++ refuses it).
    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    // The member named key of an object, or nullptr.
    const Value* Find(const std::string& key) const;
};

Value Parse(const std::string& text);

// Kind names for error messages ("an object", "a number", ...).
const char* KindName(Value::Kind kind);

}  // namespace tk::tool::json
