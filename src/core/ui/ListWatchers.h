// Counts who listens to a list tab's notices of added rows (a view, a proxy model) and to its
// scroll request: a table without a view has none, and the tab then sends them to nobody.
#pragma once

#include <QMetaMethod>

namespace tarvel {

class ListWatchers {
public:
    // scrollSignal is the tab's own scrollToIndex.
    explicit ListWatchers(QMetaMethod scrollSignal) : scrollSignal_(scrollSignal) {}

    bool rowsWatched() const { return rows_ > 0; }
    bool scrollWatched() const { return scroll_ > 0; }

    void connected(const QMetaMethod& signal);
    // A disconnection of everything names no signal: the counts stay, erring on telling.
    void disconnected(const QMetaMethod& signal);

private:
    QMetaMethod scrollSignal_;
    int rows_ = 0;
    int scroll_ = 0;
};

} // namespace tarvel
