/*
 * Converts a field to the kind its reader asks for when it is not stored that way.
 */
#include "union/Payload.h"

#include <cmath>

namespace tarvel {

QString PayloadValue::textOfNonText() const
{
    if (const auto* n = std::get_if<double>(&value_)) {
        // Whole numbers get no point or exponent: 3.0 gives "3". The bound also keeps the cast
        // within long long.
        if (std::isfinite(*n) && *n == std::floor(*n) && std::abs(*n) < 1e15)
            return QString::number(static_cast<long long>(*n));
        return QString::number(*n, 'g', 17);
    }
    return {};
}

std::optional<QString> PayloadValue::optionalText() const
{
    if (isAbsent())
        return std::nullopt;
    return text();
}

int PayloadValue::toInt(int fallback) const
{
    if (const auto* n = std::get_if<double>(&value_)) {
        // The bound lies inside the range of int, so the cast is defined; it drops the fraction,
        // so 2.9 gives 2.
        if (!std::isfinite(*n) || std::abs(*n) > 2e9)
            return fallback;
        return static_cast<int>(*n);
    }
    if (const auto* t = std::get_if<QString>(&value_)) {
        bool ok = false;
        // " 12 " gives 12, but "2.5" gives the fallback.
        const int v = t->trimmed().toInt(&ok);
        return ok ? v : fallback;
    }
    return fallback;
}

double PayloadValue::numberOfNonNumber(double fallback) const
{
    if (const auto* t = std::get_if<QString>(&value_)) {
        bool ok = false;
        const double v = t->trimmed().toDouble(&ok);
        return ok ? v : fallback;
    }
    return fallback;
}

// An empty text still counts as a filled field.
bool Payload::isEmpty() const
{
    for (const auto& v : vars)
        if (!v.isAbsent())
            return false;
    return true;
}

} // namespace tarvel
