#include "SafeFile.h"

#include <QSaveFile>

namespace SafeFile {

QString Write(const QString &fileName, const QByteArray &data)
{
    QSaveFile file(fileName);
    // Unbuffered, so that a write that runs out of room fails here with its
    // own reason; a failed buffered flush would still be committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        done += n;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace SafeFile
