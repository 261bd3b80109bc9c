/*
 * Recursive descent turns a whole JSON text into a tree of Value nodes in one pass. The methods
 * share one position in the text: each starts reading there and leaves it just past what it
 * consumed. Document drives ParseValue, which picks a branch from the first character and comes
 * back to itself through ParseObject and ParseArray. Errors leave by exception from Fail, so a
 * caller gets a complete tree or none. Find and KindName then help callers look into the tree and
 * word their own errors.
 */
#include "frontends/tool/json.h"

#include <cstdlib>
#include <string_view>
#include <unordered_set>

#include "frontends/tool/tool.h"

namespace tk::tool::json {

namespace {

// Bounds the recursion, and with it the stack a hostile or broken text can use. The outermost
// value has depth 0, so 65 nested arrays still parse (depths 0 to 64), while a value inside the
// 65th has depth 65 and fails.
constexpr int kMaxDepth = 64;

// Keeps a reference to the text, not a copy, so the string must outlive the parser.
class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    // Trailing white space is accepted, other trailing text is not: "1 2" fails at column 3.
    Value Document() {
        Value v = ParseValue(0);
        SkipSpace();
        if (pos_ != text_.size()) Fail("unexpected text after the value");
        return v;
    }

private:
    // Works out line and column from pos_ when an error happens, so normal parsing keeps no line
    // count. Columns count bytes: a tab is one, a two-byte UTF-8 character two. Callers should
    // leave pos_ at the spot to report.
    [[noreturn]] void Fail(const std::string& what) const {
        int line = 1, column = 1;
        for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw Failure("JSON: " + what + " at line " + std::to_string(line) + " column " +
                      std::to_string(column));
    }

    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void Expect(char c) {
        SkipSpace();
        if (!Take(c)) Fail(std::string("expected '") + c + "'");
    }

    // Skips leading white space itself, so callers need not. The depth test comes before anything
    // is read, and depth grows by one for each array or object entered.
    Value ParseValue(int depth) {
        if (depth > kMaxDepth) Fail("nested too deeply");
        SkipSpace();
        if (pos_ >= text_.size()) Fail("unexpected end of text");
        const char c = text_[pos_];
        Value v;
        if (c == '{') {
            ParseObject(v, depth);
        } else if (c == '[') {
            ParseArray(v, depth);
        } else if (c == '"') {
            v.kind = Value::Kind::String;
            v.text = ParseString();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            v.kind = Value::Kind::Number;
            v.number = ParseNumber();
        } else if (Word("true")) {
            v.kind = Value::Kind::Bool;
            v.boolean = true;
        } else if (Word("false")) {
            // Neither this branch nor null sets more, because a new Value is already Null with
            // boolean false.
            v.kind = Value::Kind::Bool;
        } else if (!Word("null")) {
            Fail("unexpected character");
        }
        return v;
    }

    // Moves on only when the whole word matches. What follows the word is not looked at: in
    // "truex" the value true is taken, and the x is then refused by whoever expects a comma, a
    // closing bracket or the end. The position never passes the end of the text, which substr
    // requires.
    bool Word(std::string_view word) {
        if (std::string_view(text_).substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    // Expects pos_ on the opening brace, which ParseValue has seen but not consumed.
    void ParseObject(Value& v, int depth) {
        v.kind = Value::Kind::Object;
        ++pos_;
        SkipSpace();
        if (Take('}')) return;
        std::unordered_set<std::string> keys;  // linear in the members, not quadratic
        // A comma always leads to another key, so {"a":1,} fails at the closing brace with
        // "expected a key".
        do {
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '"') Fail("expected a key");
            std::string key = ParseString();
            if (!keys.insert(key).second) Fail("duplicate key \"" + key + "\"");
            Expect(':');
            v.members.emplace_back(std::move(key), ParseValue(depth + 1));
            SkipSpace();
        } while (Take(','));
        Expect('}');
    }

    void ParseArray(Value& v, int depth) {
        v.kind = Value::Kind::Array;
        ++pos_;
        SkipSpace();
        if (Take(']')) return;
        // As with objects, a comma demands another item: [1,] fails because ParseValue finds no
        // value at the bracket.
        do {
            v.items.push_back(ParseValue(depth + 1));
            SkipSpace();
        } while (Take(','));
        Expect(']');
    }

    bool Digits() {
        const size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        return pos_ > start;
    }

    // Checks the JSON grammar by hand and leaves the conversion to strtod, which on its own would
    // also take forms JSON forbids, such as hexadecimal or "inf".
    double ParseNumber() {
        const size_t start = pos_;
        Take('-');
        // A zero must stand alone before the point or exponent: 0, -0 and 0.5 pass, 01 fails.
        if (Take('0')) {
            if (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
                Fail("leading zero in a number");
        } else if (!Digits()) {
            Fail("bad number");
        }
        if (Take('.') && !Digits()) Fail("bad number");
        if (Take('e') || Take('E')) {
            // Takes at most one sign, so 1e+-5 fails in Digits.
            if (!Take('+')) Take('-');
            if (!Digits()) Fail("bad number");
        }
        const std::string number = text_.substr(start, pos_ - start);
        return std::strtod(number.c_str(), nullptr);
    }

    // Reads exactly four hexadecimal digits in either case, four bits each: "00e9" gives 0xE9.
    unsigned Hex4() {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i, ++pos_) {
            if (pos_ >= text_.size()) Fail("unexpected end of text");
            const char c = text_[pos_];
            value <<= 4;
            if (c >= '0' && c <= '9') value |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') value |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value |= unsigned(c - 'A' + 10);
            else Fail("bad \\u escape");
        }
        return value;
    }

    // Writes one to four bytes by the size of the code point, six bits in each byte after the
    // first. 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    std::string ParseString() {
        ++pos_;  // the opening quote
        std::string out;
        while (true) {
            if (pos_ >= text_.size()) Fail("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') return out;
            // Where char is signed, UTF-8 bytes from 0x80 up are negative and would be refused
            // here without the cast.
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) Fail("unterminated string");
            const char e = text_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = Hex4();
                    // Code points above 0xFFFF arrive as two escapes, ten bits in each. D83D then
                    // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    if (cp >= 0xD800 && cp < 0xDC00 && Word("\\u")) {
                        const unsigned low = Hex4();
                        if (low < 0xDC00 || low > 0xDFFF) Fail("bad surrogate pair");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    // Steps back so that Fail points at the wrong letter and not past it.
                    --pos_;
                    Fail("bad escape");
            }
        }
    }

    const std::string& text_;
    size_t pos_ = 0;
};

}  // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
// Being noexcept lets a growing vector move its values, where it would otherwise copy whole
// subtrees.
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Scans the members in order. A parsed value that is not an object has none and gives nullptr. The
// pointer leads into this value's own vector, so it ends with the value or with a change to its
// members.
const Value* Value::Find(const std::string& key) const {
    for (const auto& m : members)
        if (m.first == key) return &m.second;
    return nullptr;
}

Value Parse(const std::string& text) { return Parser(text).Document(); }

const char* KindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Bool: return "a boolean";
        case Value::Kind::Number: return "a number";
        case Value::Kind::String: return "a string";
        case Value::Kind::Array: return "an array";
        case Value::Kind::Object: return "an object";
    }
    // Reached only by a number cast to Kind that matches no enumerator.
    return "a value";
}

}  // namespace tk::tool::json
