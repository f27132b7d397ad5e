// How the transcript writes a text: as a JSON string of its UTF-8 bytes, quotes, backslashes
// and control characters escaped.
#pragma once

#include <QString>

#include <cstddef>

namespace tarvel {

// The most characters a UTF-16 unit takes written: an escape \u00XX, or three bytes of UTF-8
// (a surrogate pair four for its two units).
constexpr std::size_t JSON_UNIT_MAX = 6;

// The most characters the text can take written, its quotes included.
inline std::size_t jsonStringRoom(const QString& text)
{
    constexpr std::size_t QUOTES = 2;
    return static_cast<std::size_t>(text.size()) * JSON_UNIT_MAX + QUOTES;
}

// Writes the text at `out`, which has room for jsonStringRoom(text) characters; returns its end.
char* writeJsonString(char* out, const QString& text);

} // namespace tarvel
