// A shelf packer: tallest pictures first, left to right, a new shelf when a row is full. It tries
// a range of widths and keeps the squarest small image, so the result depends only on the pictures.
#include "AtlasPacker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace atlasgen {

namespace {

// Turns a list of pictures into one image plus the rectangle of each picture in it. packAtlas
// takes the cell positions from smallestLayout, draws each picture inside its cell and then lets
// extrudeEdges fill the gutters from the finished pixels. Layouts refer to pictures by input
// index, so the sorting done for the shelves does not show in the order of the frames.
// atlasDescription writes the same rectangles as JSON.
constexpr int MIN_ATLAS_WIDTH = 512;
constexpr int WIDTH_STEP = 64;

struct Layout {
    QSize size;
    std::vector<QPoint> cells; // top left of each picture's cell (gutter included), by input index
};

// Sorts indices and leaves the pictures where they are. The sort is stable, so pictures of equal
// size keep their input order and the same input gives the same layout.
std::vector<std::size_t> tallestFirst(const std::vector<Picture>& pictures)
{
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const QSize sa = pictures[a].image.size();
        const QSize sb = pictures[b].image.size();
        if (sa.height() != sb.height())
            return sa.height() > sb.height();
        return sa.width() > sb.width();
    });
    return order;
}

std::optional<Layout> shelves(const std::vector<Picture>& pictures, const std::vector<std::size_t>& order,
                              int width)
{
    Layout layout{{width, 0}, std::vector<QPoint>(pictures.size())};
    int x = 0;
    int shelfTop = 0;
    int shelfHeight = 0;
    for (std::size_t index : order) {
        const QSize cell = pictures[index].image.size() + QSize(2 * ATLAS_GUTTER, 2 * ATLAS_GUTTER);
        // Such a cell fits on no shelf of this width. Once past this test, a fresh shelf can
        // always take the cell.
        if (cell.width() > width)
            return std::nullopt;
        // A cell that ends exactly at the edge still fits. At width 512, cells of 204 by 304 go to
        // x 0 and 204; a third would end at 612, so it opens a new shelf at y 304.
        if (x + cell.width() > width) {
            shelfTop += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        layout.cells[index] = QPoint(x, shelfTop);
        x += cell.width();
        shelfHeight = std::max(shelfHeight, cell.height());
    }
    layout.size.setHeight(shelfTop + shelfHeight);
    if (layout.size.height() > MAX_ATLAS_SIDE)
        return std::nullopt;
    return layout;
}

std::optional<Layout> smallestLayout(const std::vector<Picture>& pictures)
{
    const std::vector<std::size_t> order = tallestFirst(pictures);
    std::optional<Layout> best;
    // Both ends are included: from 512 to 4096 in steps of 64 makes 57 widths.
    for (int width = MIN_ATLAS_WIDTH; width <= MAX_ATLAS_SIDE; width += WIDTH_STEP) {
        std::optional<Layout> layout = shelves(pictures, order, width);
        if (!layout)
            continue;
        // The longest side first, as that is what a GPU limits; then the area.
        const auto cost = [](const Layout& l) {
            return std::pair(std::max(l.size.width(), l.size.height()),
                             qint64(l.size.width()) * l.size.height());
        };
        // Pairs compare by longest side first, so 1024 by 900 beats 960 by 1024 on area alone,
        // their longest sides being equal. On a full tie the earlier, narrower layout stays.
        if (!best || cost(*layout) < cost(*best))
            best = std::move(layout);
    }
    return best;
}

// Repeats the outermost rows and columns of `rect` outwards into its gutter. Raw pixel copies,
// because a round trip through unpremultiplied colour would change half-transparent pixels.
void extrudeEdges(QImage& atlas, const QRect& rect)
{
    // Treats each pixel as one 32-bit value, which holds for the format packAtlas gives the atlas.
    auto px = [&atlas](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(atlas.scanLine(y))[x]; };
    for (int g = 1; g <= ATLAS_GUTTER; ++g) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            px(x, rect.top() - g) = px(x, rect.top());
            px(x, rect.bottom() + g) = px(x, rect.bottom());
        }
    }
    // Starts and ends in the gutter rows filled above, so the gutter's corners take the picture's
    // corner pixels. This pass must therefore come second.
    for (int y = rect.top() - ATLAS_GUTTER; y <= rect.bottom() + ATLAS_GUTTER; ++y) {
        for (int g = 1; g <= ATLAS_GUTTER; ++g) {
            px(rect.left() - g, y) = px(rect.left(), y);
            px(rect.right() + g, y) = px(rect.right(), y);
        }
    }
}

} // namespace

std::optional<Atlas> packAtlas(const std::vector<Picture>& pictures)
{
    const std::optional<Layout> layout = smallestLayout(pictures);
    if (!layout)
        return std::nullopt;
    Atlas atlas{QImage(layout->size, QImage::Format_ARGB32_Premultiplied), {}};
    // A new QImage has undefined pixels, and the space outside the cells is never drawn.
    atlas.image.fill(Qt::transparent);
    {
        // The block ends the painter before extrudeEdges writes to the scan lines directly.
        QPainter painter(&atlas.image);
        // Copies colour and alpha as they are instead of blending them with the ground.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const QPoint at = layout->cells[i] + QPoint(ATLAS_GUTTER, ATLAS_GUTTER);
            // drawImage honours an image's device pixel ratio while the frame counts raw pixels,
            // so the two agree only for images with a ratio of 1.
            painter.drawImage(at, pictures[i].image);
            atlas.frames.push_back({pictures[i].name, QRect(at, pictures[i].image.size())});
        }
    }
    for (const Frame& frame : atlas.frames)
        extrudeEdges(atlas.image, frame.rect);
    return atlas;
}

QByteArray atlasDescription(const Atlas& atlas, double pixelRatio)
{
    QJsonObject frames;
    // QJsonObject sorts its keys, so the text does not depend on the order of the frames. Of a
    // repeated name only the last rectangle would remain.
    for (const Frame& frame : atlas.frames)
        frames.insert(frame.name, QJsonObject{{QStringLiteral("x"), frame.rect.x()},
                                              {QStringLiteral("y"), frame.rect.y()},
                                              {QStringLiteral("w"), frame.rect.width()},
                                              {QStringLiteral("h"), frame.rect.height()}});
    const QJsonObject root{{QStringLiteral("pixelRatio"), pixelRatio},
                           {QStringLiteral("width"), atlas.image.width()},
                           {QStringLiteral("height"), atlas.image.height()},
                           {QStringLiteral("frames"), frames}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace atlasgen
