// How the transcript writes its values as JSON: a text as a string of its UTF-8 bytes, quotes,
// backslashes and control characters escaped; a whole number below 1e15 as an integer, any other
// number with fifteen significant digits as Qt writes it (format 'g'), an infinity or NaN as null.
#pragma once

#include <QString>

#include <string>

namespace tarvel {

void appendJsonString(std::string& out, const QString& text);
void appendJsonNumber(std::string& out, double value);

} // namespace tarvel
