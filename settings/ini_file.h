// A small INI reader and writer that gives the same results as the
// Windows profile functions for the files this program keeps:
// case-insensitive section and key names (a key may end in a colon, as in
// "PlaySpeed:"), values trimmed of surrounding blanks and of one pair of
// matching quotes, the first matching section and key win, and writes
// that replace a value in place and keep every other line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_result.h"

namespace tk {

class Platform;

// How a settings file's text lies on disk, so that it is written back the
// same way.
enum class TextEncoding { kBytes, kUtf8Mark, kUtf16Le, kUtf16Be };

class IniText {
public:
    // The text of a settings file as it lies on disk: a UTF-8 byte-order
    // mark is passed over and UTF-16 (with its mark) is read as UTF-8 (see
    // ProfileTextFromFile).
    explicit IniText(const std::string& fileText = "");

    // The value of key in section; false when there is none (a key line
    // without '=' has no value either).
    bool Find(const std::string& section, const std::string& key, std::string& value) const;
    // Sets the value, adding the key at the end of its section, or the
    // section at the end of the text, as needed.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // The text with CRLF line ends, in the encoding it was read in: UTF-16
    // with its mark again, UTF-8 with its mark again, else the bytes.
    std::string Text() const;
    TextEncoding Encoding() const { return encoding_; }

private:
    struct Line {
        std::string text;
        enum Kind { kOther, kSection, kKey } kind = kOther;
        std::string name;   // section or key name, trimmed
        std::string value;  // value, trimmed (keys only)
        bool hasValue = false;
        size_t section = 0;  // index of the section this line belongs to
    };
    std::vector<Line> lines_;
    size_t sections_ = 1;  // section 0 is the nameless one before any header
    TextEncoding encoding_ = TextEncoding::kBytes;
};

// The profile-integer reading of a value: optional blanks, optional sign,
// then decimal digits (wrapping like the OS does); anything else reads 0.
int32_t ParseProfileInt(const std::string& value);

// The encoding a file's first bytes show.
TextEncoding EncodingOf(const std::string& bytes);
// The bytes of a settings file as one-byte text: without a UTF-8 mark;
// UTF-16 files (little or big endian, with their mark) as UTF-8, every
// character kept (a lone half of a pair becomes U+FFFD). Other bytes as
// they are.
std::string ProfileTextFromFile(const std::string& bytes);
// UTF-8 text as UTF-16 bytes with their mark; a byte that is not part of
// a UTF-8 sequence stands for the character of its own value.
std::string Utf16FileFromText(const std::string& text, bool littleEndian);
// Whether text is all well-formed UTF-8 (plain ASCII is).
bool IsUtf8(const std::string& text);

// The file's text; an empty text when it cannot be read.
IniText ReadProfileFile(Platform& platform, const std::string& file);
// The same, telling how the read went: a missing file is an empty text
// and no failure; any other failure leaves text empty.
FileResult ReadProfileFile(Platform& platform, const std::string& file, IniText& text);
// The profile lookups on text already read.
int32_t ProfileGetInt(const IniText& ini, const std::string& section, const std::string& key,
                      int32_t def);
std::string ProfileGetString(const IniText& ini, const std::string& section,
                             const std::string& key, const std::string& def,
                             size_t maxChars = 32766);

// The three profile calls, on a file reached through the platform.
int32_t ProfileGetInt(Platform& platform, const std::string& file, const std::string& section,
                      const std::string& key, int32_t def);
// The value, or def when the key is missing; cut at its first NUL and to
// at most maxChars characters.
std::string ProfileGetString(Platform& platform, const std::string& file,
                             const std::string& section, const std::string& key,
                             const std::string& def, size_t maxChars = 32766);
// Sets one value and replaces the file as one change. A file that is
// there but cannot be read is left alone (its text is not known, so
// writing would lose it).
FileResult ProfileWriteString(Platform& platform, const std::string& file, const std::string& section,
                              const std::string& key, const std::string& value);

// The failure of writing a file whose old text could not be read.
FileResult UnreadableForWriting(const FileResult& read);

}  // namespace tk
