/*
 * Loads the program's pictures from Qt resources. Where a 2x file exists, it is marked with device
 * pixel ratio 2, so Qt draws it at the 1x size on denser screens.
 */
#include "dialogs/artwork.h"

namespace zumvo {

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zumvo-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon artworkIcon(int id)
{
    QIcon icon;
    const QPixmap normal(QStringLiteral(":/icons/icon%1.png").arg(id));
    QPixmap large(QStringLiteral(":/icons/icon%1@2x.png").arg(id));
    icon.addPixmap(normal);
    if (!large.isNull()) {
        large.setDevicePixelRatio(2.0);
        icon.addPixmap(large);
    }
    return icon;
}

QPixmap artworkPicture(const QString &name, qreal devicePixelRatio)
{
    // At a ratio of 1 or below, or when no 2x file exists, the 1x file is loaded.
    if (devicePixelRatio > 1.0) {
        QPixmap large(QStringLiteral(":/icons/%1@2x.png").arg(name));
        if (!large.isNull()) {
            large.setDevicePixelRatio(2.0);
            return large;
        }
    }
    return QPixmap(QStringLiteral(":/icons/%1.png").arg(name));
}

} // namespace zumvo
