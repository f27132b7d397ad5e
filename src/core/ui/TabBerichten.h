// The message log under the table: every event of play as a Dutch sentence, in the order
// printed. Selecting a line shows it in full in a popup.
#pragma once

#include "records/TextObject.h"
#include "ui/ListTab.h"

#include <QString>

#include <functional>
#include <vector>

namespace tarvel {

struct ViewConstants;
class PopUpManager;

class TabBerichten final : public ListTab {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    static inline const QString TITLE = QStringLiteral("Berichten");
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

    int currentIndex() const { return currentIndex_; }
    // Selecting a line opens it in a popup, whose "Ok" clears the selection again.
    void setCurrentIndex(int index);
    Q_INVOKABLE void clearSelection() { setCurrentIndex(NO_SELECTION); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void currentIndexChanged();

private:
    int lineCount() const override { return static_cast<int>(lines_.size()); }

    ViewConstants& vc_;
    PopUpManager& manager_;
    std::vector<TextObject> lines_;
    PrintHook printHook_;
    int currentIndex_ = NO_SELECTION;
};

} // namespace tarvel
