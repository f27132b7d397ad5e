// The message log under the table: every event of play as a Dutch sentence, in the order
// printed. Selecting a line shows it in full in a popup.
#pragma once

#include "ui/ListWatchers.h"
#include "records/TextObject.h"

#include <QAbstractListModel>
#include <QString>

#include <functional>
#include <vector>

namespace tarvel {

struct ViewConstants;
class PopUpManager;

class TabBerichten : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY listHeightChanged)
    Q_PROPERTY(int itemHeight READ itemHeight CONSTANT)
    Q_PROPERTY(int itemLeftMargin READ itemLeftMargin CONSTANT)
    Q_PROPERTY(double scrollSeconds READ scrollSeconds CONSTANT)

public:
    static inline const QString TITLE = QStringLiteral("Berichten");
    static constexpr int ITEM_HEIGHT = 30;
    static constexpr int ITEM_LEFT_MARGIN = 10;
    static constexpr double SCROLL_SECONDS = 0.3;
    static constexpr int NO_SELECTION = -1;

    enum Role { TextRole = Qt::UserRole + 1, PubliekRole };

    // Sees every printed line; the transcript writer listens here.
    using PrintHook = std::function<void(const TextObject&)>;

    TabBerichten(ViewConstants& vc, PopUpManager& manager, QObject* parent = nullptr);

    // Appends a line and scrolls to it. publiek is false for remarks to the human alone; it is
    // kept with the line and changes nothing on screen.
    void print(const QString& text, bool publiek = true);
    const std::vector<TextObject>& berichtenList() const { return lines_; }
    void setPrintHook(PrintHook hook) { printHook_ = std::move(hook); }

    QString title() const { return TITLE; }
    int currentIndex() const { return currentIndex_; }
    // Selecting a line opens it in a popup, whose "Ok" clears the selection again.
    void setCurrentIndex(int index);
    Q_INVOKABLE void clearSelection() { setCurrentIndex(NO_SELECTION); }

    double listHeight() const { return listHeight_; }
    void setListHeight(double height);
    int itemHeight() const { return ITEM_HEIGHT; }
    int itemLeftMargin() const { return ITEM_LEFT_MARGIN; }
    double scrollSeconds() const { return SCROLL_SECONDS; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void currentIndexChanged();
    void listHeightChanged();
    // The view scrolls to this row over scrollSeconds.
    void scrollToIndex(int index);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    ViewConstants& vc_;
    PopUpManager& manager_;
    std::vector<TextObject> lines_;
    PrintHook printHook_;
    int currentIndex_ = NO_SELECTION;
    double listHeight_ = 0;
    ListWatchers watchers_{QMetaMethod::fromSignal(&TabBerichten::scrollToIndex)};
};

} // namespace tarvel
