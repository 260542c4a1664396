#include "RunFiles.h"

#include "OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace kalv {
namespace {

bool IsRegularFile(const QByteArray& name)
{
    struct stat status {};
    return ::lstat(name.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// A second name for the file now at path, hidden in its folder (the same
// file system, so putting it back is a rename); empty when there is no
// file to keep or no second name can be had.
QString KeepAside(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (!IsRegularFile(name))
        return {};
    const QFileInfo info(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString aside = info.absolutePath() + QStringLiteral("/.kalverotinen-%1-%2").arg(::getpid()).arg(attempt);
        if (::link(name.constData(), QFile::encodeName(aside).constData()) == 0)
            return aside;
        if (errno != EEXIST)
            break;
    }
    // No hard links here (some file systems): a copy does as well.
    QTemporaryFile copy(info.absolutePath() + QStringLiteral("/.kalverotinen-XXXXXX"));
    if (!copy.open())
        return {};
    copy.close();
    QFile::remove(copy.fileName());
    if (!QFile::copy(path, copy.fileName()))
        return {};
    copy.setAutoRemove(false);
    return copy.fileName();
}

}  // namespace

RunFiles::~RunFiles()
{
    // Newest first: a name written twice gets its first content back last.
    for (auto it = written_.rbegin(); it != written_.rend(); ++it) {
        const QByteArray path = QFile::encodeName(it->path);
        if (!it->keptAside.isEmpty())
            std::rename(QFile::encodeName(it->keptAside).constData(), path.constData());
        else if (IsRegularFile(path))
            ::unlink(path.constData());
    }
}

QString RunFiles::Write(const QString& path, const std::function<QString(const QString&)>& write)
{
    // A device or a pipe cannot be taken back, and is not replaced.
    if (IsStreamTarget(path))
        return write(path);
    Written entry{path, KeepAside(path)};
    const QString reason = write(path);
    if (!reason.isEmpty()) {
        if (!entry.keptAside.isEmpty())
            ::unlink(QFile::encodeName(entry.keptAside).constData());
        return reason;
    }
    written_.push_back(entry);
    return {};
}

void RunFiles::Keep()
{
    for (const Written& entry : written_)
        if (!entry.keptAside.isEmpty())
            ::unlink(QFile::encodeName(entry.keptAside).constData());
    written_.clear();
}

}  // namespace kalv
