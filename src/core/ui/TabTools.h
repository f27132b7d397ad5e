// The tools tab: confirmation switch, last trick, redeal, speed, zoom, info, analytics
// consent and exit.
#pragma once

#include "ui/ZoomControls.h"
#include "ui/ZoomOpener.h"

#include <QObject>
#include <QString>

namespace tarvel {

// Only references to these are held, so the declarations are enough here. ZoomControls is a member
// by value and ZoomOpener a base, so those two need their full headers.
struct ViewConstants;
class SaveSettings;
class PopUpManager;
class TableServices;

// QObject has to stay the first base, because Qt's meta-object compiler requires it. The second
// base lets the zoom confirmation reach this tab without knowing its type. Properties marked
// CONSTANT have no change signal, so a binding reads them once; a value that starts to change
// needs a NOTIFY signal instead.
class TabTools : public QObject, public ZoomOpener {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString laatsteSlagLabel READ laatsteSlagLabel CONSTANT)
    Q_PROPERTY(QString bevestigingLabel READ bevestigingLabel CONSTANT)
    Q_PROPERTY(QString herverdeelLabel READ herverdeelLabel CONSTANT)
    Q_PROPERTY(QString snelheidLabel READ snelheidLabel CONSTANT)
    Q_PROPERTY(QString zoomLabel READ zoomLabel NOTIFY zoomChanged)
    Q_PROPERTY(QString herschaalLabel READ herschaalLabel CONSTANT)
    Q_PROPERTY(QString infoLabel READ infoLabel CONSTANT)
    Q_PROPERTY(QString googleAnalyticsLabel READ googleAnalyticsLabel CONSTANT)
    Q_PROPERTY(QString exitLabel READ exitLabel CONSTANT)
    Q_PROPERTY(QString statistiekenLabel READ statistiekenLabel CONSTANT)

    Q_PROPERTY(bool bevestiging READ bevestiging WRITE setBevestiging NOTIFY bevestigingChanged)
    Q_PROPERTY(double snelheid READ snelheid WRITE setSnelheid NOTIFY snelheidChanged)
    Q_PROPERTY(double snelheidMinimum READ snelheidMinimum CONSTANT)
    Q_PROPERTY(double snelheidMaximum READ snelheidMaximum CONSTANT)
    Q_PROPERTY(double snelheidSliderWidth READ snelheidSliderWidth CONSTANT)
    Q_PROPERTY(bool zoomOffered READ zoomOffered CONSTANT)
    Q_PROPERTY(double zoomMinimum READ zoomMinimum CONSTANT)
    Q_PROPERTY(double zoomMaximum READ zoomMaximum CONSTANT)
    Q_PROPERTY(double zoomValue READ zoomValue WRITE sliderZoomTriggered NOTIFY zoomChanged)
    Q_PROPERTY(
        bool googleAnalytics READ googleAnalytics WRITE setGoogleAnalytics NOTIFY googleAnalyticsChanged)
    Q_PROPERTY(bool herverdeelOffered READ herverdeelOffered WRITE setHerverdeelOffered NOTIFY
                   herverdeelOfferedChanged)
    Q_PROPERTY(double herverdeelOpacity READ herverdeelOpacity NOTIFY herverdeelOfferedChanged)
    Q_PROPERTY(double width READ width NOTIFY sizeChanged)

public:
    static inline const QString TITLE = QStringLiteral("Hulpmiddelen");
    static inline const QString LAATSTE_SLAG_LABEL = QStringLiteral("laatste slag inkijken");
    static inline const QString BEVESTIGING_LABEL = QStringLiteral("Bevestiging");
    static inline const QString HERVERDEEL_LABEL = QStringLiteral("herverdeel kaarten");
    static inline const QString SNELHEID_LABEL = QStringLiteral("Snelheid");
    static inline const QString INFO_LABEL = QStringLiteral("Info");
    static inline const QString GOOGLE_ANALYTICS_LABEL = QStringLiteral("Google Analytics:");
    static inline const QString EXIT_LABEL = QStringLiteral("Exit");
    static inline const QString STATISTIEKEN_LABEL = QStringLiteral("statistieken");
    static constexpr double SNELHEID_SLIDER_WIDTH = 200;

    // The four services are kept by reference and must outlive the tab.
    TabTools(ViewConstants& vc, SaveSettings& settings, PopUpManager& manager, TableServices& table,
             QObject* parent = nullptr);

    QString title() const { return TITLE; }
    QString laatsteSlagLabel() const { return LAATSTE_SLAG_LABEL; }
    QString bevestigingLabel() const { return BEVESTIGING_LABEL; }
    QString herverdeelLabel() const { return HERVERDEEL_LABEL; }
    QString snelheidLabel() const { return SNELHEID_LABEL; }
    // "Zoom:", a line break and a number with two decimals: the zoom in force until the slider
    // moves, then the slider's value.
    QString zoomLabel() const;
    QString herschaalLabel() const { return ZoomControls::HERSCHAAL_LABEL; }
    QString infoLabel() const { return INFO_LABEL; }
    QString statistiekenLabel() const { return STATISTIEKEN_LABEL; }
    QString googleAnalyticsLabel() const { return GOOGLE_ANALYTICS_LABEL; }
    QString exitLabel() const { return EXIT_LABEL; }

    bool bevestiging() const { return bevestiging_; }
    void setBevestiging(bool on);
    double snelheid() const { return snelheid_; }
    // Stored unrounded at every change: every later delay divided by the speed uses it.
    void setSnelheid(double value);
    // Both speed limits are defined in the source file, since ViewConstants is only declared here.
    double snelheidMinimum() const;
    double snelheidMaximum() const;
    double snelheidSliderWidth() const { return SNELHEID_SLIDER_WIDTH; }
    // The range and this flag are fixed when zoom_ is built; sliding changes only the value and
    // the number shown. That is why their properties can be CONSTANT.
    bool zoomOffered() const { return zoom_.offered(); }
    double zoomMinimum() const { return zoom_.minimum(); }
    double zoomMaximum() const { return zoom_.maximum(); }
    // The slider's exact position, which can differ from the rounded number in zoomLabel.
    double zoomValue() const { return zoom_.value(); }
    // The slider moved: only the label follows.
    void sliderZoomTriggered(double value);
    bool googleAnalytics() const { return googleAnalytics_; }
    // Tells the analytics service of the change, whatever the consent was, then stores it.
    void setGoogleAnalytics(bool on);
    // Only the table master may order a redeal.
    bool herverdeelOffered() const { return herverdeelOffered_; }
    // Overrides what the constructor derived from the role, which is not read again afterwards.
    void setHerverdeelOffered(bool offered);
    // Follows herverdeelOffered and shares its change signal, so one emit refreshes both the
    // button's state and its look.
    double herverdeelOpacity() const;
    double width() const { return width_; }

    Q_INVOKABLE void laatsteSlagInkijken();
    Q_INVOKABLE void herverdeelKaarten();
    // Applies the slider's zoom; nothing happens when no range is offered or when the rounded
    // value is already in force. No zoomChanged follows, because the slider and its number stay as
    // they are.
    Q_INVOKABLE void herschaal();
    Q_INVOKABLE void info();
    // Takes the input first and then leaves the ending of the game to the table.
    Q_INVOKABLE void exit();
    // The statistics of the games played on this device.
    Q_INVOKABLE void statistieken();

    // Moves the slider and its label only; it does not itself apply the stored scale to the stage.
    void resetSlider() override;
    // Also called by the constructor, to take the first width from the stage.
    void resize() override;

signals:
    void bevestigingChanged();
    void snelheidChanged();
    // Covers both the slider's value and the label, which change together in one slide.
    void zoomChanged();
    void googleAnalyticsChanged();
    void herverdeelOfferedChanged();
    // Sent only when the stage width differs from the last one seen, unlike layoutRefreshed, which
    // follows every resize.
    void sizeChanged();
    void layoutRefreshed();

private:
    ViewConstants& vc_;
    SaveSettings& settings_;
    PopUpManager& manager_;
    TableServices& table_;
    // The constructor replaces the defaults of the two switches, the speed and the redeal flag;
    // only width_ keeps its 0 until resize runs.
    bool bevestiging_ = true;
    double snelheid_ = 1;
    bool googleAnalytics_ = false;
    bool herverdeelOffered_ = true;
    double width_ = 0;
    // Must stay below the references, since members are built in declaration order and this one is
    // handed three of them. It receives the tab itself while the tab is still under construction,
    // which works because its constructor only stores that reference. It is also destroyed first,
    // which cancels a pending confirmation while the services it refers to are still bound.
    ZoomControls zoom_{vc_, settings_, manager_, *this};
};

} // namespace tarvel
