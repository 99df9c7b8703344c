#pragma once

#include <QSettings>

namespace zumvo {

// Why syncSettingsFile failed.
enum class SyncFailure { None, PastTheLimit, NotWhole, NotWritten };

// settings.sync(), but a new file that does not hold every value whole (a full disk, a
// file-size limit) leaves the old file as it was: Qt's QSaveFile commits a file whose
// buffered writes failed, even an empty one. The old file is kept as a hard link while the
// new one is written, and comes back when the new one does not read back as meant.
SyncFailure syncSettingsFile(QSettings &settings);

} // namespace zumvo
