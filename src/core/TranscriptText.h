// How the transcript writes a text: as a JSON string of its UTF-8 bytes, quotes, backslashes
// and control characters escaped.
#pragma once

#include <QString>

#include <cstddef>

namespace tarvel {

// The most characters the text can take written: each UTF-16 unit at most six (an escape
// \u00XX, or three bytes of UTF-8, a surrogate pair four for its two units), and the quotes.
std::size_t jsonStringRoom(const QString& text);

// Writes the text at `out`, which has room for jsonStringRoom(text) characters; returns its end.
char* writeJsonString(char* out, const QString& text);

}  // namespace tarvel
