// The analytics question before the first table: may usage be counted. Answered once; from
// then on a start goes straight to the table.
#pragma once

#include <QObject>
#include <QString>

namespace tarvel {

struct ViewConstants;
class SaveSettings;
class TableServices;

// Holds no services of its own: the three references must outlive the screen. Its own state is a
// copied stage size and one flag.
class ScreenVraagGoogleAnalytics : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString vraag READ vraag CONSTANT)
    Q_PROPERTY(QString info READ info CONSTANT)
    Q_PROPERTY(QString jaLabel READ jaLabel CONSTANT)
    Q_PROPERTY(QString neeLabel READ neeLabel CONSTANT)
    Q_PROPERTY(double width READ width NOTIFY sizeChanged)
    Q_PROPERTY(double height READ height NOTIFY sizeChanged)
    Q_PROPERTY(double labelWidth READ labelWidth NOTIFY sizeChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    static inline const QString TITLE = QStringLiteral("Google Analytics");
    static inline const QString VRAAG = QStringLiteral(
        "Mag Google Analytics gebruikt worden om bij te houden hoeveel er gespeeld wordt aub?");
    static inline const QString INFO =
        QStringLiteral("Deze instelling kan nog gewijzigd worden onder hulpmiddelen.");
    static inline const QString JA_LABEL = QStringLiteral("Ja");
    static inline const QString NEE_LABEL = QStringLiteral("Nee");
    // Taken off the screen's width once, not per side: a width of 800 leaves labels of 780.
    static constexpr double LABEL_INSET = 20;

    ScreenVraagGoogleAnalytics(ViewConstants& vc, SaveSettings& settings, TableServices& table,
                               QObject* parent = nullptr);

    QString title() const { return TITLE; }
    QString vraag() const { return VRAAG; }
    QString info() const { return INFO; }
    QString jaLabel() const { return JA_LABEL; }
    QString neeLabel() const { return NEE_LABEL; }
    double width() const { return width_; }
    double height() const { return height_; }
    double labelWidth() const { return width_ - LABEL_INSET; }
    bool active() const { return active_; }

    // Both answers share one path and differ only in the value they pass to answer().
    Q_INVOKABLE void ja();
    Q_INVOKABLE void nee();
    // Copies the stage size again; whoever changes that size has to call this, as nothing here
    // watches it.
    void resize();

signals:
    // One signal for width, height and labelWidth, emitted on every resize() even if the numbers
    // stayed the same.
    void sizeChanged();
    // Emitted at most once, by the first answer.
    void activeChanged();

private:
    // Stores the answer before it starts the table.
    void answer(bool track);

    ViewConstants& vc_;
    SaveSettings& settings_;
    TableServices& table_;
    // Zero only until the constructor's resize() fills in the stage size.
    double width_ = 0;
    double height_ = 0;
    // Goes to false at the first answer and never back, so a screen object serves for one answer.
    bool active_ = true;
};

} // namespace tarvel
