// Text outlines from one bold face that every build machine has installed.
#include "Lettering.h"

#include <QFont>
#include <QFontInfo>
#include <QTransform>

namespace atlasgen {

namespace {

// Outlines are made large and scaled down, so the glyph shapes are not hinted to a small size.
constexpr int OUTLINE_PIXEL_SIZE = 200;

QFont letteringFont()
{
    QFont font(letteringFamily());
    font.setPixelSize(OUTLINE_PIXEL_SIZE);
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

QString letteringFamily()
{
    return QStringLiteral("DejaVu Sans");
}

bool letteringFamilyAvailable()
{
    return QFontInfo(letteringFont()).family() == letteringFamily();
}

QPainterPath fittedText(const QString& text, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, letteringFont(), text);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty())
        return path;
    const double scaleY = box.height() / ink.height();
    const double scaleX = std::min(scaleY, box.width() / ink.width());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scaleX, scaleY);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

} // namespace atlasgen
