#include "TranscriptText.h"

#include <QByteArray>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvel {

namespace {

constexpr unsigned FIRST_PLAIN = 0x20;
constexpr unsigned LAST_PLAIN = 0x7f;

template <std::size_t N> char* putLiteral(char* out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + (N - 1);
}

char* putEscaped(char* out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    *out++ = '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out = putLiteral(out, "\\\"");
            break;
        case '\\':
            out = putLiteral(out, "\\\\");
            break;
        case '\n':
            out = putLiteral(out, "\\n");
            break;
        case '\r':
            out = putLiteral(out, "\\r");
            break;
        case '\t':
            out = putLiteral(out, "\\t");
            break;
        default:
            if (static_cast<unsigned char>(c) < FIRST_PLAIN) {
                out = putLiteral(out, "\\u00");
                *out++ = hex[(c >> 4) & 0xF];
                *out++ = hex[c & 0xF];
            } else {
                *out++ = c;
            }
        }
    }
    *out++ = '"';
    return out;
}

// Copies the units as bytes; false when one of them is not plain ASCII or needs an escape.
bool copyPlainShort(char* to, const char16_t* units, std::size_t length)
{
    unsigned special = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned u = units[i];
        // Below 0x20 the subtraction wraps: one comparison finds control characters and non-ASCII.
        special |= static_cast<unsigned>(u - FIRST_PLAIN > LAST_PLAIN - FIRST_PLAIN) |
                   static_cast<unsigned>(u == '"') | static_cast<unsigned>(u == '\\');
        to[i] = static_cast<char>(u);
    }
    return special == 0;
}

#if defined(__SSE2__)

constexpr std::size_t BLOCK = 8;

// Eight units at once, the same test as above. A unit from 0x8000 up reads as negative, so
// it counts as below the first plain one.
bool copyPlainBlock(char* to, const char16_t* units)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
    const __m128i outside = _mm_or_si128(_mm_cmplt_epi16(v, _mm_set1_epi16(FIRST_PLAIN)),
                                         _mm_cmpgt_epi16(v, _mm_set1_epi16(LAST_PLAIN)));
    const __m128i escaped =
        _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('"')), _mm_cmpeq_epi16(v, _mm_set1_epi16('\\')));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(v, v));
    return _mm_movemask_epi8(_mm_or_si128(outside, escaped)) == 0;
}

// The last block overlaps the one before it rather than leaving a few units to do one by one.
bool copyPlain(char* to, const char16_t* units, std::size_t length)
{
    if (length < BLOCK)
        return copyPlainShort(to, units, length);
    bool plain = true;
    std::size_t i = 0;
    for (; i + BLOCK <= length; i += BLOCK)
        plain &= copyPlainBlock(to + i, units + i);
    if (i < length)
        plain &= copyPlainBlock(to + length - BLOCK, units + length - BLOCK);
    return plain;
}

#else

bool copyPlain(char* to, const char16_t* units, std::size_t length)
{
    return copyPlainShort(to, units, length);
}

#endif

} // namespace

// Nearly every text of the game is plain ASCII: copied as it is checked, and written again the
// slow way in the rare case the check finds something else.
char* writeJsonString(char* out, const QString& text)
{
    const auto length = static_cast<std::size_t>(text.size());
    if (!copyPlain(out + 1, reinterpret_cast<const char16_t*>(text.constData()), length))
        return putEscaped(out, text);
    out[0] = '"';
    out[length + 1] = '"';
    return out + length + 2;
}

} // namespace tarvel
