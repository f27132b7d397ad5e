// The red carpet under the table: a quiet damask of quatrefoils on a mottled, woven red. Every
// element repeats with a period that divides the tile, so tiles laid side by side show no seam.
#include "TableArt.h"

#include "Effects.h"
#include "PictureCanvas.h"
#include "scene/AtlasSizes.h"

#include <QPainterPath>

#include <cmath>

namespace atlasgen {

namespace {

// Builds one carpet tile in two stages: vector shapes on a flat red, then a brightness change for
// each pixel. paintDamask draws the lattice and motifs, running past the edges so that cut shapes
// continue on the opposite side. applyTexture then works on the finished image, combining the
// slow, wrapping variation of mottle with a fine grain. Motif and mottle counts must stay whole
// numbers per tile, or the edges no longer meet.
constexpr double TILE = scene::CARPET_SIZE.width;
static_assert(scene::CARPET_SIZE.width == scene::CARPET_SIZE.height, "the carpet tile is square");
constexpr int MOTIFS_PER_TILE = 4;
constexpr double MOTIF_PERIOD = TILE / MOTIFS_PER_TILE;
constexpr int MOTTLE_CELLS = 8; // cells of the slow colour variation across one tile
constexpr double MOTTLE_DEPTH = 0.07;
constexpr double GRAIN_DEPTH = 0.06;
constexpr std::uint32_t MOTTLE_SEED = 11;
constexpr std::uint32_t GRAIN_SEED = 12;
const QColor CARPET_RED(0x8c, 0x12, 0x20);
const QColor MOTIF_DARK(0x7a, 0x0d, 0x1a);
const QColor MOTIF_LIGHT(0x9c, 0x1e, 0x2c);

void paintQuatrefoil(QPainter& painter, QPointF centre, double size)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(MOTIF_DARK);
    for (int leaf = 0; leaf < 4; ++leaf) {
        painter.save();
        painter.translate(centre);
        painter.rotate(90.0 * leaf);
        // Each leaf runs from the centre out to 0.84 of size, which leaves it inside the ring at
        // 0.95.
        painter.drawEllipse(QPointF(0, -size * 0.42), size * 0.26, size * 0.42);
        painter.restore();
    }
    painter.setBrush(MOTIF_LIGHT);
    painter.drawEllipse(centre, size * 0.12, size * 0.12);
    painter.setPen(QPen(MOTIF_LIGHT, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, size * 0.95, size * 0.95);
}

void paintSmallDiamond(QPainter& painter, QPointF centre, double size)
{
    QPainterPath diamond;
    diamond.moveTo(centre.x(), centre.y() - size);
    diamond.lineTo(centre.x() + size * 0.7, centre.y());
    diamond.lineTo(centre.x(), centre.y() + size);
    diamond.lineTo(centre.x() - size * 0.7, centre.y());
    diamond.closeSubpath();
    painter.fillPath(diamond, MOTIF_LIGHT);
}

void paintDamask(QPainter& painter)
{
    painter.setPen(QPen(MOTIF_DARK, 1.6));
    // Lattice lines join the quatrefoils diagonally; drawn one period past each edge to wrap.
    for (int i = -MOTIFS_PER_TILE; i <= 2 * MOTIFS_PER_TILE; ++i) {
        const double d = i * MOTIF_PERIOD;
        painter.drawLine(QPointF(d - TILE, -TILE + 0), QPointF(d + TILE, TILE));
        painter.drawLine(QPointF(d + TILE, -TILE), QPointF(d - TILE, TILE));
    }
    // Motifs centred on an edge are drawn at both ends, at column 0 and again at column 4, so each
    // side of the tile shows the half its neighbour lacks. They follow the lattice lines to cover
    // the crossings.
    for (int row = -1; row <= MOTIFS_PER_TILE; ++row) {
        for (int column = -1; column <= MOTIFS_PER_TILE; ++column) {
            const QPointF corner(column * MOTIF_PERIOD, row * MOTIF_PERIOD);
            paintQuatrefoil(painter, corner, MOTIF_PERIOD * 0.17);
            paintSmallDiamond(painter, corner + QPointF(MOTIF_PERIOD / 2, MOTIF_PERIOD / 2),
                              MOTIF_PERIOD * 0.07);
        }
    }
}

// Eases from 0 to 1 with no slope at either end, so the mottle shows no creases where cells meet.
// For example, 0.25 becomes about 0.16.
double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Value noise on a lattice that wraps at the tile's edge.
double mottle(double u, double v)
{
    const double x = u * MOTTLE_CELLS;
    const double y = v * MOTTLE_CELLS;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    // Wraps cell numbers to 0 to 7: 8 becomes 0, so the last cell blends towards the values of the
    // first. Adding the count before the second remainder also brings -1 to 7.
    auto at = [](int i, int j) {
        return latticeNoise((i % MOTTLE_CELLS + MOTTLE_CELLS) % MOTTLE_CELLS,
                            (j % MOTTLE_CELLS + MOTTLE_CELLS) % MOTTLE_CELLS, MOTTLE_SEED);
    };
    const double top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const double bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    // Blends the two rows, then maps 0 to 1 onto -1 to 1, so that the mottle can darken as well as
    // lighten.
    return (top * (1 - fy) + bottom * fy) * 2 - 1;
}

void applyTexture(QImage& tile)
{
    for (int y = 0; y < tile.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            // Taken as a fraction of the tile, so the patches keep their place and relative size
            // at every pixel ratio. The grain below goes by pixel and gets finer as the ratio
            // grows.
            const double slow = mottle(double(x) / tile.width(), double(y) / tile.height()) * MOTTLE_DEPTH;
            const double grain = (latticeNoise(x, y, GRAIN_SEED) * 2 - 1) * GRAIN_DEPTH;
            const double factor = 1 + slow + grain;
            // One factor for all three channels changes the brightness and largely keeps the hue.
            // Rounding and clamping hold the result in a byte: 140 at factor 1.13 becomes 158.
            auto shade = [factor](int channel) {
                return std::clamp(int(std::lround(channel * factor)), 0, 255);
            };
            // qRgb sets full opacity, which suits a tile whose ground is filled edge to edge.
            row[x] = qRgb(shade(qRed(row[x])), shade(qGreen(row[x])), shade(qBlue(row[x])));
        }
    }
}

} // namespace

QImage paintCarpetTile(double pixelRatio)
{
    PictureCanvas canvas(QSizeF(TILE, scene::CARPET_SIZE.height), pixelRatio);
    QPainter& painter = canvas.painter();
    painter.fillRect(QRectF(0, 0, TILE, scene::CARPET_SIZE.height), CARPET_RED);
    paintDamask(painter);
    // The texture goes on after all shapes are drawn, so that motifs and ground share the same
    // weave.
    QImage tile = canvas.finish();
    applyTexture(tile);
    return tile;
}

} // namespace atlasgen
