// Any bytes at all as the settings file: the game opens it, reads every setting, works out the
// zoom from the stored scale and saves again. Nothing may crash, and what it saves must read back.
#include "settings/SaveSettings.h"

#include "base/Utils.h"
#include "base/ViewConstants.h"
#include "platform/IniKeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Drops Qt's messages, which damaged input could otherwise print on run after run.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Made once, at the first call, and shared by all inputs. A normal exit removes it; abort() skips
// static destructors, so it stays behind after a failure.
const QTemporaryDir& workFolder()
{
    static const QTemporaryDir dir;
    return dir;
}

// Aborting is what makes the fuzzer report the input and keep it.
void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_settings: %s\n", what);
    std::abort();
}

// NaN differs from itself under ==, so a stored NaN that reads back as NaN needs its own case.
bool sameReal(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    if (!workFolder().isValid())
        fail("no temporary folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = QDir(workFolder().path()).filePath(QStringLiteral("appdata"));
    // Clears whatever the previous input left, so a result depends on this input alone.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        // The block ends the file's life, which flushes and closes it before the store opens the
        // same path.
        QFile file(QDir(folder).filePath(tarvel::SaveSettings::SAVE_NAME + QStringLiteral(".ini")));
        if (!file.open(QIODevice::WriteOnly))
            fail("cannot write the store file");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    tarvel::ViewConstants vc;
    // The screen size comes first, because the zoom limits worked out from it are used for the
    // slider below.
    vc.fullScreenWidth = 1080;
    vc.fullScreenHeight = 1920;
    tarvel::Utils::calculateViewConstantsMinZoomScale(vc);
    platform::IniKeyValueStore store(folder);
    tarvel::SaveSettings settings(store, vc);

    const QString name = settings.playerName();
    const QString difficulty = settings.difficulty();
    const double scale = settings.scale();
    const double snelheid = settings.snelheid();
    const bool bevestiging = settings.bevestiging();
    const bool track = settings.track();
    const bool asked = settings.googleAnalyticsQuestionAsked();
    const QString clientId = settings.analyticsClientId();
    const tarvel::ZoomSliderValues slider = tarvel::Utils::setResizeSliderValues(vc, scale);
    // Written as a negated comparison so that a NaN on either side fails too.
    if (!(slider.value >= slider.minimum) || std::isnan(slider.value))
        fail("zoom slider value outside its range");
    if (std::isnan(snelheid) || snelheid == 0)
        fail("a speed that every delay would be divided by");

    // Storing what was read changes nothing a later start would see.
    settings.setPlayerName(name);
    settings.setSnelheid(snelheid);
    // The first store is still alive here, so the second one sees only what had reached the file
    // when the setters returned.
    tarvel::ViewConstants nextVc;
    platform::IniKeyValueStore nextStore(folder);
    tarvel::SaveSettings next(nextStore, nextVc);
    // Damaged input may be moved aside by the first store, but the file saved after that must be
    // readable, so the second has nothing to move.
    if (!nextStore.movedAsidePath().isEmpty())
        fail("the file the game saved could not be read back");
    if (next.playerName() != name)
        fail("playerName did not survive a save");
    if (next.difficulty() != difficulty || next.analyticsClientId() != clientId)
        fail("a text setting did not survive a save");
    if (!sameReal(next.scale(), scale) || !sameReal(next.snelheid(), snelheid))
        fail("a real setting did not survive a save");
    if (next.bevestiging() != bevestiging || next.track() != track ||
        next.googleAnalyticsQuestionAsked() != asked)
        fail("a flag did not survive a save");
    return 0;
}
