#include "platform/FileStore.h"

#include <QDateTime>
#include <QSaveFile>

#include <cerrno>

QString FileStore::pathOf(const QString& name) const {
    const auto isPlain = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.'; };
    const bool valid = !name.isEmpty() && !name.startsWith(u'.') && std::ranges::all_of(name, isPlain);
    return valid ? _directory.filePath(name) : QString();
}

bool FileStore::exists(const QString& name) const {
    const QString path = pathOf(name);
    return !path.isEmpty() && QFile::exists(path);
}

std::optional<QByteArray> FileStore::read(const QString& name) const {
    QFile file(pathOf(name));
    if (!exists(name) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

namespace {

/// The system's answers to a write that found no room: a full disk, a full quota, or a file size limit. Qt's own
/// error codes do not tell them apart: it reports a file size limit as any write error, and too many open files as
/// a want of resources, like a full disk.
bool lacksRoom(int cause) {
    return cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
}

} // namespace

// Unbuffered, so that the system's own answer to each write reaches us: a buffered file takes the bytes in full and
// fails only when it flushes them, where the commit does not hear of it and links in a file cut short.
WriteResult FileStore::write(const QString& name, const QByteArray& content) {
    QSaveFile file(pathOf(name));
    if (file.fileName().isEmpty())
        return WriteResult::Failed;
    errno = 0;
    const bool written = _directory.mkpath(_directory.absolutePath()) &&
                         file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(content) == content.size() && file.error() == QFileDevice::NoError && file.commit();
    if (written)
        return WriteResult::Written;
    // Read at once, while the step that failed is the last one to have set it.
    return lacksRoom(errno) ? WriteResult::NoRoom : WriteResult::Failed;
}

void FileStore::remove(const QString& name) {
    if (exists(name))
        QFile::remove(pathOf(name));
}

bool FileStore::rename(const QString& name, const QString& newName) {
    return exists(name) && !pathOf(newName).isEmpty() && !exists(newName) &&
           QFile::rename(pathOf(name), pathOf(newName));
}

QString FileStore::setAside(const QString& name, const QString& family) {
    const QString newName = unusedName(family);
    return rename(name, newName) ? newName : QString();
}

QString FileStore::unusedName(const QString& family) const {
    QString name = family;
    for (int number = 2; exists(name); ++number)
        name = family + u'.' + QString::number(number);
    return name;
}

QHash<QString, qint64> FileStore::list() const {
    QHash<QString, qint64> times;
    for (const QFileInfo& file : QDir(_directory.path()).entryInfoList(QDir::Files))
        times.insert(file.fileName(), file.lastModified().toSecsSinceEpoch());
    return times;
}
