#pragma once

#include <QSettings>

namespace zumvo {

// settings.sync(), but a write that goes past a file-size limit (ulimit -f) leaves the file
// as it was: Qt's QSaveFile commits a file whose last buffered write failed, so under a
// limit the old file is kept as a hard link while the new one is written, and comes back
// if the limit cut it. False when the file could not be written; pastTheLimit tells why.
bool syncSettingsFile(QSettings &settings, bool *pastTheLimit = nullptr);

} // namespace zumvo
