#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zumvo {

// The program's icon in every size drawn for it (16 to 256 pixels).
QIcon applicationIcon();

// Icon id of the resources (150 to 155) with its 1x and 2x drawings, so a list stays sharp
// on a 2x screen.
QIcon artworkIcon(int id);

// A picture of the resources by name ("bitmap131"): its 2x drawing when the screen has more
// than one device pixel per pixel, so it stays sharp there. Null when it is missing.
QPixmap artworkPicture(const QString &name, qreal devicePixelRatio);

} // namespace zumvo
