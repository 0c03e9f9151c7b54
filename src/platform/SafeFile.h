#pragma once

#include <QByteArray>
#include <QString>

namespace SafeFile {

// Makes data the whole content of fileName. The bytes go to a new file beside
// it, which takes the name only when every write has succeeded, so a failed
// write (a full disk, a file-size limit) leaves a file that was there before
// as it was and no half-written file behind. Returns why it failed, or an
// empty text.
QString Write(const QString &fileName, const QByteArray &data);

} // namespace SafeFile
