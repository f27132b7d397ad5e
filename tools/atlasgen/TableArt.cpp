// A wooden-rimmed felt table and the green square that marks whose turn it is.
#include "TableArt.h"

#include "Effects.h"
#include "PictureCanvas.h"
#include "scene/AtlasSizes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace atlasgen {

namespace {

// Paints two pictures, the table and the turn marker, each on its own PictureCanvas in logical
// units. For the table, paintRim fills the whole rounded shape with wood and paintFelt then covers
// everything inside the rim, so the rim must come first. roundedTable supplies the rings for both,
// and the felt's grain comes from latticeNoise with a fixed seed, so it repeats on each run.
const QRectF TABLE_RECT(0, 0, scene::TABLE_SIZE.width, scene::TABLE_SIZE.height);
constexpr double TABLE_CORNER_RADIUS = 70.0;
constexpr double RIM_WIDTH = 11.0;
constexpr double FELT_LINE_INSET = 7.0;
constexpr int FELT_NOISE_ALPHA = 14;
constexpr std::uint32_t FELT_NOISE_SEED = 7;

QPainterPath roundedTable(const QRectF& rect, double inset)
{
    QPainterPath path;
    // The corner radius shrinks with the inset, which keeps the rings parallel: the felt's edge,
    // inset 11, gets radius 59. Insets have to stay below 70.
    const double radius = TABLE_CORNER_RADIUS - inset;
    path.addRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    return path;
}

void paintRim(QPainter& painter)
{
    QLinearGradient wood(TABLE_RECT.topLeft(), TABLE_RECT.bottomLeft());
    wood.setColorAt(0, QColor(0xa8, 0x66, 0x30));
    wood.setColorAt(0.5, QColor(0x7c, 0x43, 0x1a));
    wood.setColorAt(1, QColor(0x52, 0x29, 0x0e));
    painter.fillPath(roundedTable(TABLE_RECT, 0), wood);
    // Grain: fine lines following the rim, lighter and darker in turn.
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i < 10; ++i) {
        const int alpha = 18 + (i * 37) % 30;
        painter.setPen(QPen(i % 2 ? QColor(255, 220, 170, alpha) : QColor(40, 18, 4, alpha), 0.5));
        painter.drawPath(roundedTable(TABLE_RECT, i * RIM_WIDTH / 10.0));
    }
    painter.setPen(QPen(QColor(255, 230, 190, 120), 0.8));
    painter.drawPath(roundedTable(TABLE_RECT, 0.9));
    painter.setPen(QPen(QColor(30, 12, 2, 200), 1.0));
    painter.drawPath(roundedTable(TABLE_RECT, 0.4));
}

QImage feltNoise(QSize pixels)
{
    QImage noise(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const double n = latticeNoise(x, y, FELT_NOISE_SEED);
            const int alpha = static_cast<int>(n * FELT_NOISE_ALPHA);
            // The low half darkens with alpha 0 to 6, the high half lightens with 7 to 13. The
            // format is premultiplied, so white has to be written as alpha in each channel.
            row[x] = n < 0.5 ? qRgba(0, 0, 0, alpha) : qRgba(alpha, alpha, alpha, alpha);
        }
    }
    return noise;
}

void paintFelt(QPainter& painter, double pixelRatio)
{
    const QPainterPath felt = roundedTable(TABLE_RECT, RIM_WIDTH);
    QRadialGradient cloth(TABLE_RECT.center(), TABLE_RECT.width() * 0.55);
    cloth.setColorAt(0, QColor(0x3f, 0xa4, 0x5c));
    cloth.setColorAt(0.7, QColor(0x2a, 0x85, 0x45));
    cloth.setColorAt(1, QColor(0x17, 0x5c, 0x2e));
    painter.fillPath(felt, cloth);
    painter.save();
    painter.setClipPath(felt);
    // Rounded the same way as in PictureCanvas, so one noise pixel falls on one picture pixel.
    const QSize pixels(qRound(TABLE_RECT.width() * pixelRatio), qRound(TABLE_RECT.height() * pixelRatio));
    painter.drawImage(TABLE_RECT, feltNoise(pixels));
    // A shadow cast by the rim onto the cloth.
    for (int i = 0; i < 6; ++i) {
        // Six rings, one unit apart, fade from alpha 60 to 10 going inwards.
        painter.setPen(QPen(QColor(0, 0, 0, 60 - i * 10), 1.0));
        painter.drawPath(roundedTable(TABLE_RECT, RIM_WIDTH + 0.5 + i));
    }
    // Drops the clip, so the felt's edge line below can lie half on the rim.
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xd9, 0xc0, 0x6a, 150), 0.7));
    painter.drawPath(roundedTable(TABLE_RECT, RIM_WIDTH + FELT_LINE_INSET));
    painter.setPen(QPen(QColor(20, 10, 2, 220), 0.8));
    painter.drawPath(felt);
}

} // namespace

QImage paintTable(double pixelRatio)
{
    PictureCanvas canvas(TABLE_RECT.size(), pixelRatio);
    paintRim(canvas.painter());
    paintFelt(canvas.painter(), pixelRatio);
    return canvas.finish();
}

// The game lays this over the seat at low opacity, so the edge is pale and strong enough to
// still read as a frame over the red carpet.
QImage paintSelectievierkant(double pixelRatio)
{
    constexpr double CORNER_RADIUS = 16.0;
    constexpr double EDGE = 7.0;
    const QRectF rect(0, 0, scene::SELECTIEVIERKANT_SIZE.width, scene::SELECTIEVIERKANT_SIZE.height);
    PictureCanvas canvas(rect.size(), pixelRatio);
    QPainter& painter = canvas.painter();
    // Moved in by half the pen width, 3.5, so the 7 wide edge isn't cut off by the picture's
    // border.
    const QRectF inner = rect.adjusted(EDGE / 2, EDGE / 2, -EDGE / 2, -EDGE / 2);
    QRadialGradient fill(rect.center(), rect.height() * 0.6);
    fill.setColorAt(0, QColor(0x6e, 0xf5, 0x86));
    fill.setColorAt(1, QColor(0x22, 0xc4, 0x4e));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(0xd8, 0xff, 0xdc), EDGE));
    painter.drawRoundedRect(inner, CORNER_RADIUS, CORNER_RADIUS);
    return canvas.finish();
}

} // namespace atlasgen
