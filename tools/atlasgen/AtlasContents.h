// Which pictures the atlas holds and who paints each one.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace atlasgen {

struct Picture {
    QString name;
    QImage image;
};

// Every name the game fetches from the atlas, in a fixed order.
QStringList requiredPictureNames();

// All pictures, painted at pixelRatio times their logical size, in the order of requiredPictureNames.
std::vector<Picture> paintAllPictures(double pixelRatio);

} // namespace atlasgen
