// The table side's registry: the shared references and values of one table. One object per
// table context, handed to whoever needs it, so independent tables never see each other.
#pragma once

#include "base/Constants.h"
#include "base/RecordNames.h"
#include "scene/Node.h"

#include <QString>

#include <functional>
#include <vector>

namespace platform {
class AnalyticsClient;
class Scheduler;
class Tweener;
class Random;
class Quitter;
class WallClock;
} // namespace platform

namespace tarvel {

class Room;
class Client;
class ComputerPlayerCode;
class SaveSettings;
class PopUpManager;
class ScreenJoin;
class ScreenGame;
class TableMain;
class StageHost;
class Popup;
class InputJournal;
class StatisticsSource;

struct ViewConstants : TableVocabulary {
    // Screens.
    static inline const QString SCREEN_GAME = QStringLiteral("SCREEN_GAME");
    static inline const QString SCREEN_JOIN = QStringLiteral("SCREEN_JOIN");
    static inline const QString SCREEN_ANALYTICS_QUESTION = QStringLiteral("SCREEN_ANALYTICS_QUESTION");

    static inline const QString VERSION = QStringLiteral("1.3.3");
    static constexpr int backgrondTileWidthHeight = 500;
    static constexpr double MIN_SPEED = 1;
    static constexpr double MAX_SPEED = 4;
    static constexpr int MAX_PX_KAARTJES_GOOIEN = 15;
    static constexpr int QUESTION_TIMEOUT = 5000;

    static constexpr double MIN_WIDTH_For_ZOOM = 550;
    static constexpr double MIN_HEIGHT_For_ZOOM = 880;
    static constexpr double IDEAL_WIDTH_FOR_ZOOM = 720;
    static constexpr double IDEAL_HEIGHT_For_ZOOM = 900;

    static inline const QString difficulty_EASY = QStringLiteral("EASY");
    static inline const QString difficulty_NORMAL = QStringLiteral("NORMAL");
    static inline const QString difficulty_HARD = QStringLiteral("HARD");

    // Table-side messages only.
    static inline const QString MSG_FOUT_OPNIEUW_HERVERDELEN = QStringLiteral("MSG_FOUT_OPNIEUW_HERVERDELEN");
    static inline const QString CHAT_MESSAGE = QStringLiteral("CHAT_MESSAGE");

    // Usage-event texts.
    static inline const QString TRACKCODE_CAT_GAME = QStringLiteral("game");
    static inline const QString TRACKCODE_CAT_DIFFICULTY = QStringLiteral("difficulty");
    static inline const QString TRACKCODE_CAT_TRACK_SETTING = QStringLiteral("tracking setting");
    static inline const QString TRACKCODE_EVENT_APPLICATION_START = QStringLiteral("application start");
    static inline const QString TRACKCODE_EVENT_APPLICATION_EXIT = QStringLiteral("application exit");
    static inline const QString TRACKCODE_EVENT_APPLICATION_EXIT_CANCEL =
        QStringLiteral("application exit cancel");
    static inline const QString TRACKCODE_EVENT_GAME_START = QStringLiteral("start new game");
    static inline const QString TRACKCODE_EVENT_ROUND_START = QStringLiteral("start new round");
    static inline const QString TRACKCODE_EVENT_HERVERDEEL_BUTTON =
        QStringLiteral("herverdeel kaarten geklikt");
    static inline const QString TRACKCODE_EVENT_HERVERDEEL_OK = QStringLiteral("herverdeel kaarten ok");
    static inline const QString TRACKCODE_EVENT_HERVERDEEL_CANCEL =
        QStringLiteral("herverdeel kaarten cancel");
    static inline const QString TRACKCODE_EVENT_LAATSTE_SLAG_BUTTON =
        QStringLiteral("laatste slag inkijken geklikt");
    static inline const QString TRACKCODE_EVENT_RESIZE = QStringLiteral("resize");
    static inline const QString TRACKCODE_EVENT_RESIZE_CANCEL = QStringLiteral("resize cancel");
    static inline const QString TRACKCODE_EVENT_START_RESIZE_OK =
        QStringLiteral("start game ok without resize");
    static inline const QString TRACKCODE_EVENT_START_RESIZE_CANCEL =
        QStringLiteral("start game cancel for resize");

    // Services of this table (owned by the table context).
    platform::Scheduler* scheduler = nullptr;
    platform::Tweener* tweener = nullptr;
    platform::Random* random = nullptr;
    platform::Quitter* quitter = nullptr;
    platform::AnalyticsClient* tracker = nullptr;
    platform::WallClock* wallClock = nullptr;
    // Keeps the human's inputs for the party's save; none when nothing is kept.
    InputJournal* inputs = nullptr;
    // Asked when the party is about to start: true holds the start back (an unfinished party
    // waits for the player to choose first); none starts at once.
    std::function<bool()> holdsTableStart;
    // The history of the games, for the statistics view; none shows no games.
    StatisticsSource* statistics = nullptr;

    // The window's stage and the logical stage (in device pixels, and after the zoom).
    StageHost* MAIN = nullptr;
    double stageWidth = 0; // window stage width, device pixels
    double stageHeight = 0;
    double fullScreenWidth = 0; // full-screen size, device pixels
    double fullScreenHeight = 0;
    scene::Node* TABLE_STAGE = nullptr; // the logical stage root
    double tableStageWidth = 0;
    double tableStageHeight = 0;

    TableMain* TABLE_MAIN = nullptr;
    SaveSettings* saveSettings = nullptr;
    bool TRACK = false;
    double MIN_ZOOM_SCALE = 1;
    Deck* deck = nullptr;
    Room* ROOM = nullptr;
    Client* SELF = nullptr;
    Client* COMPUTER1 = nullptr;
    Client* COMPUTER2 = nullptr;
    Client* COMPUTER3 = nullptr;
    ComputerPlayerCode* COMPUTER1CODE = nullptr;
    ComputerPlayerCode* COMPUTER2CODE = nullptr;
    ComputerPlayerCode* COMPUTER3CODE = nullptr;
    Party* PARTY = nullptr;
    PopUpManager* popupManager = nullptr;
    ScreenJoin* scrJoin = nullptr;
    ScreenJoin* screenJoin = nullptr;
    ScreenGame* scrGame = nullptr;
    scene::Node* backgroundTilesHolder = nullptr;
    int currentBackgroundTiles = 0;
    QString difficulty;
    int huidigeTroef = 0;
    QString sDealerID;
    QString playerIDGroeneVierkant;
    int CARD_SPATIEERING = 30;
    int CARD_POS_SELF = 0;
    scene::Point PLAYER1XY;
    scene::Point PLAYER2XY;
    scene::Point PLAYER3XY;
    scene::Point PLAYER4XY;
    std::vector<Popup*> nextPopup;

    // Every assignment of the zoom keeps two decimals.
    double zoomFactor() const { return zoomFactor_; }
    void setZoomFactor(double zoom);
    bool zoomFactorSet() const { return zoomFactorSet_; }

private:
    double zoomFactor_ = 1;
    bool zoomFactorSet_ = false;
};

} // namespace tarvel
