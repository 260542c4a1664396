#pragma once
// The places an output can be asked to go, made in a private folder: a new
// name, a file already there, a missing folder, a folder, a name ending in
// "/", names too long or not UTF-8, a device node of the test's own (never
// the real /dev: the tests run as root in CI), a pipe with a reader and one
// without. Each knows what must hold afterwards, whatever option wrote.

#include "FullDisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <optional>

namespace kalv::test {

enum class TargetKind {
    NewFile,        // written
    OldFile,        // replaced whole
    ReadOnlyFile,   // replaced whole by root, else refused with the old file kept
    MissingFolder,  // refused when writing, the system's reason
    Folder,         // refused before drawing
    TrailingSlash,  // refused before drawing
    LongName,       // 255 bytes: refused, said as too long
    NotUtf8,        // refused before drawing, the same line for every option
    Device,         // a node of /dev/null's kind: written in place, still the device
    PipeWithReader, // written in place, the reader gets it, still a pipe
    PipeNoReader,   // refused at once, still a pipe
};

inline const char* TargetName(TargetKind kind)
{
    switch (kind) {
    case TargetKind::NewFile: return "new file";
    case TargetKind::OldFile: return "existing file";
    case TargetKind::ReadOnlyFile: return "read-only file";
    case TargetKind::MissingFolder: return "missing folder";
    case TargetKind::Folder: return "folder";
    case TargetKind::TrailingSlash: return "name ending in /";
    case TargetKind::LongName: return "255-byte name";
    case TargetKind::NotUtf8: return "non-UTF-8 name";
    case TargetKind::Device: return "private device node";
    case TargetKind::PipeWithReader: return "pipe with a reader";
    case TargetKind::PipeNoReader: return "pipe without a reader";
    }
    return "?";
}

inline constexpr TargetKind kAllTargets[] = {
    TargetKind::NewFile,      TargetKind::OldFile, TargetKind::ReadOnlyFile,  TargetKind::MissingFolder,  TargetKind::Folder,
    TargetKind::TrailingSlash, TargetKind::LongName, TargetKind::NotUtf8,      TargetKind::Device,
    TargetKind::PipeWithReader, TargetKind::PipeNoReader,
};

inline bool IsStreamKind(TargetKind kind)
{
    return kind == TargetKind::Device || kind == TargetKind::PipeWithReader || kind == TargetKind::PipeNoReader;
}

// One target made in its own temporary folder, with a reader that never
// blocks for the pipe that has one.
class OutputTarget {
public:
    // suffix: ".png", ".gif", ".svg" or ".pdf", what the option writes.
    OutputTarget(TargetKind kind, const char* suffix) : kind_(kind)
    {
        const QString base = QStringLiteral("ziel") + QLatin1String(suffix);
        switch (kind) {
        case TargetKind::NewFile: path_ = dir_.filePath(base); break;
        case TargetKind::OldFile:
            path_ = dir_.filePath(base);
            Write(path_, "das alte Bild");
            break;
        case TargetKind::ReadOnlyFile:
            path_ = dir_.filePath(base);
            Write(path_, "das alte Bild");
            QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
            break;
        case TargetKind::MissingFolder: path_ = dir_.filePath(QStringLiteral("fehlt/") + base); break;
        case TargetKind::Folder:
            path_ = dir_.filePath(base);
            QDir(dir_.path()).mkdir(base);
            break;
        case TargetKind::TrailingSlash: path_ = dir_.path() + QLatin1Char('/'); break;
        case TargetKind::LongName: path_ = dir_.filePath(QString(255 - 4, QLatin1Char('x')) + QLatin1String(suffix)); break;
        case TargetKind::NotUtf8: path_ = dir_.filePath(QStringLiteral("ziel\uFFFD") + QLatin1String(suffix)); break;
        case TargetKind::Device:
            path_ = dir_.filePath(QStringLiteral("null"));
            made_ = ::mknod(QFile::encodeName(path_).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
            break;
        case TargetKind::PipeWithReader:
        case TargetKind::PipeNoReader:
            path_ = dir_.filePath(QStringLiteral("rohr") + QLatin1String(suffix));
            made_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
            if (made_ && kind == TargetKind::PipeWithReader)
                reader_ = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            break;
        }
        before_ = FolderContents(dir_.path());
        ::stat(QFile::encodeName(path_).constData(), &status_);
    }
    ~OutputTarget()
    {
        if (reader_ >= 0)
            ::close(reader_);
    }
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;

    // False when the node could not be made (mknod needs root).
    bool Made() const { return made_; }
    TargetKind Kind() const { return kind_; }
    const QString& Path() const { return path_; }
    QString Folder() const { return dir_.path(); }
    const std::map<QString, QByteArray>& Before() const { return before_; }

    // What the pipe's reader got so far (without waiting).
    QByteArray Read() const
    {
        QByteArray got;
        char buffer[65536];
        for (ssize_t n; reader_ >= 0 && (n = ::read(reader_, buffer, sizeof buffer)) > 0;)
            got.append(buffer, n);
        return got;
    }

    // A device or pipe is still what it was (the same kind, the same device).
    bool StillTheNode() const
    {
        struct stat now {};
        return ::lstat(QFile::encodeName(path_).constData(), &now) == 0 && (now.st_mode & S_IFMT) == (status_.st_mode & S_IFMT) &&
               now.st_rdev == status_.st_rdev && now.st_ino == status_.st_ino;
    }

private:
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    TargetKind kind_;
    QTemporaryDir dir_;
    QString path_;
    bool made_ = true;
    int reader_ = -1;
    std::map<QString, QByteArray> before_;
    struct stat status_ {};
};

}  // namespace kalv::test
