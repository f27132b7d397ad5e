// The texts the table passes around are nearly always copies of one stored text: the
// vocabulary's message names, the clients' identifiers, the cards' names. A copy shares its
// original's storage, so two texts that share storage are equal without being read.
#pragma once

#include <QString>

#include <algorithm>

namespace tarvel {

// Equal for certain; false says nothing about the contents.
inline bool sharesText(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

// Equal contents, read only when the storage is not shared.
inline bool sameText(const QString& a, const QString& b)
{
    return sharesText(a, b) || a == b;
}

// Equal client identifiers. Identifiers share their beginning ("ID", the clock's milliseconds
// and "0.") and differ in their random digits, so two of them are read from the end.
inline bool sameClientID(const QString& a, const QString& b)
{
    return a.size() == b.size() &&
           (a.constData() == b.constData() || std::equal(a.rbegin(), a.rend(), b.rbegin()));
}

// Whether no two of these seats' client identifiers are equal, every seat having a client.
// Then a copy of an identifier names one seat only: the one whose text it shares.
template <typename Seats> bool seatIDsDiffer(const Seats& seats)
{
    for (auto a = seats.begin(); a != seats.end(); ++a) {
        if (*a == nullptr || (*a)->client == nullptr)
            return false;
        for (auto b = seats.begin(); b != a; ++b)
            if (sameText((*a)->clientID(), (*b)->clientID()))
                return false;
    }
    return true;
}

} // namespace tarvel
