// The first screen: the name of the human's seat, the difficulty of the computer seats and,
// where the display allows a choice, the zoom. "Start" leads to the analytics question the
// first time, later straight to the table.
#pragma once

#include "ui/ZoomControls.h"
#include "ui/ZoomOpener.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tarvel {

struct ViewConstants;
class SaveSettings;
class PopUpManager;
class TableServices;
class ScreenNavigator;

class ScreenJoin : public QObject, public ZoomOpener {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString lblPlayerName READ lblPlayerName NOTIFY lblPlayerNameChanged)
    Q_PROPERTY(QString playerName READ playerName WRITE setPlayerName NOTIFY playerNameChanged)
    Q_PROPERTY(int playerNameMaxLength READ playerNameMaxLength CONSTANT)
    Q_PROPERTY(QString lblDificulty READ lblDificulty CONSTANT)
    Q_PROPERTY(QStringList difficultyLabels READ difficultyLabels CONSTANT)
    Q_PROPERTY(QStringList difficultyValues READ difficultyValues CONSTANT)
    Q_PROPERTY(
        int difficultyIndex READ difficultyIndex WRITE setDifficultyIndex NOTIFY difficultyIndexChanged)
    Q_PROPERTY(bool zoomOffered READ zoomOffered CONSTANT)
    Q_PROPERTY(QString lblZoom READ lblZoom CONSTANT)
    Q_PROPERTY(double zoomMinimum READ zoomMinimum CONSTANT)
    Q_PROPERTY(double zoomMaximum READ zoomMaximum CONSTANT)
    Q_PROPERTY(double zoomValue READ zoomValue WRITE sliderZoomTriggered NOTIFY zoomValueChanged)
    Q_PROPERTY(QString lblZoomGetal READ lblZoomGetal NOTIFY zoomValueChanged)
    Q_PROPERTY(QString herschaalLabel READ herschaalLabel CONSTANT)
    Q_PROPERTY(QString automatischLabel READ automatischLabel CONSTANT)
    Q_PROPERTY(QString startLabel READ startLabel CONSTANT)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(double width READ width NOTIFY sizeChanged)

public:
    static inline const QString TITLE = QStringLiteral("Treedt de kamer binnen");
    static inline const QString slblPlayerName = QStringLiteral("Naam:");
    static inline const QString MISSING_MARK = QStringLiteral(" *");
    static inline const QString DIFFICULTY_LABEL = QStringLiteral("Moeilijkheid:");
    static inline const QString AUTOMATISCH_LABEL = QStringLiteral("Automatisch herschalen");
    static inline const QString START_LABEL = QStringLiteral("Start");
    static constexpr int PLAYER_NAME_MAX_LENGTH = 15;

    ScreenJoin(ViewConstants& vc, SaveSettings& settings, PopUpManager& manager, TableServices& table,
               ScreenNavigator& navigator, QObject* parent = nullptr);

    // Set by the shell: the human's client becomes the table master at the start.
    void setMaster(bool master) { master_ = master; }
    bool master() const { return master_; }

    QString title() const { return TITLE; }
    QString lblPlayerName() const { return lblPlayerName_; }
    QString playerName() const { return playerName_; }
    // The field takes at most 15 characters; the name is not trimmed.
    void setPlayerName(const QString& name);
    int playerNameMaxLength() const { return PLAYER_NAME_MAX_LENGTH; }
    QString lblDificulty() const { return DIFFICULTY_LABEL; }
    QStringList difficultyLabels() const;
    QStringList difficultyValues() const;
    int difficultyIndex() const { return difficultyIndex_; }
    // Takes effect and is stored at once.
    void setDifficultyIndex(int index);
    bool zoomOffered() const { return zoom_.offered(); }
    QString lblZoom() const { return ZoomControls::ZOOM_LABEL; }
    double zoomMinimum() const { return zoom_.minimum(); }
    double zoomMaximum() const { return zoom_.maximum(); }
    double zoomValue() const { return zoom_.value(); }
    // The slider moved: only the number beside it follows.
    void sliderZoomTriggered(double value);
    QString lblZoomGetal() const { return QString::number(zoom_.getal()); }
    QString herschaalLabel() const { return ZoomControls::HERSCHAAL_LABEL; }
    QString automatischLabel() const { return AUTOMATISCH_LABEL; }
    QString startLabel() const { return START_LABEL; }
    bool active() const { return active_; }
    double width() const { return width_; }

    Q_INVOKABLE void herschaal();
    Q_INVOKABLE void automatischHerschalen();
    // "Start", or the enter key in the name field.
    Q_INVOKABLE void go();
    // Starts with the zoom in force; the start confirmation calls it too.
    void startGame();

    void resetSlider() override;
    void resize() override;

signals:
    void lblPlayerNameChanged();
    void playerNameChanged();
    void difficultyIndexChanged();
    void zoomValueChanged();
    void activeChanged();
    void sizeChanged();
    void layoutRefreshed();

private:
    void setLblPlayerName(const QString& text);
    QString selectedDifficulty() const;

    ViewConstants& vc_;
    SaveSettings& settings_;
    PopUpManager& manager_;
    TableServices& table_;
    ScreenNavigator& navigator_;
    bool master_ = false;
    QString lblPlayerName_ = slblPlayerName;
    QString playerName_;
    int difficultyIndex_ = 1;
    bool active_ = true;
    double width_ = 0;
    ZoomControls zoom_{vc_, settings_, manager_, *this};
};

} // namespace tarvel
