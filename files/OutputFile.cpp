#include "OutputFile.h"

#include "WriteFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalv {
namespace {

// The process's own descriptors by name: a link to whatever the descriptor
// is (a file the shell redirected to, a pipe), which must be written
// through, not replaced by a file of its own.
bool NamesOwnDescriptor(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    return clean == QLatin1String("/dev/stdout") || clean == QLatin1String("/dev/stderr") ||
           clean.startsWith(QLatin1String("/dev/fd/")) || clean.startsWith(QLatin1String("/proc/self/fd/")) ||
           clean.startsWith(QStringLiteral("/proc/%1/fd/").arg(::getpid()));
}

QString NotAFileReason()
{
    return QCoreApplication::translate("kalv::OutputFile", "ist ein Ordner, keine Datei");
}

// QSaveFile writes beside the target under its name and ".XXXXXX".
constexpr int kTemporarySuffix = 7;

}  // namespace

bool IsStreamTarget(const QString& path)
{
    if (NamesOwnDescriptor(path))
        return true;
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
           !S_ISDIR(status.st_mode);
}

QString NameEncodingProblem(const QString& path)
{
    if (path.contains(QChar::ReplacementCharacter) || QFile::decodeName(QFile::encodeName(path)) != path)
        return QCoreApplication::translate("CommandLine", "der Dateiname enthält Bytes, die kein UTF-8 sind; so ließe er "
                                                          "sich nicht unverändert speichern");
    return {};
}

QString OutputNameProblem(const QString& path)
{
    if (const QString problem = NameEncodingProblem(path); !problem.isEmpty())
        return problem;
    struct stat status {};
    if (path.endsWith(QLatin1Char('/')) ||
        (::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)))
        return NotAFileReason();
    return {};
}

OutputFile::OutputFile(QString path) : path_(std::move(path)) {}

OutputFile::~OutputFile()
{
    Cancel();
}

bool OutputFile::Fail(int error)
{
    if (error == ENAMETOOLONG)
        error_ = QCoreApplication::translate("kalv::OutputFile", "der Name ist zu lang für das Dateisystem");
    else if (error == ENXIO && stream_)
        error_ = QCoreApplication::translate("kalv::OutputFile", "an der Pipe liest niemand");
    else if (error == EISDIR)
        error_ = NotAFileReason();
    else if (error != 0)
        error_ = WriteFailureReason(error);
    else
        error_ = file_ ? file_->errorString() : QString();
    Cancel();
    return false;
}

bool OutputFile::Open()
{
    error_.clear();
    if (const QString problem = OutputNameProblem(path_); !problem.isEmpty()) {
        error_ = problem;
        return false;
    }
    const QByteArray name = QFile::encodeName(path_);
    stream_ = IsStreamTarget(path_);
    if (stream_) {
        // Not blocking in open: a pipe with no reader fails at once (ENXIO)
        // instead of waiting for one. Writing then blocks as usual, so a slow
        // reader gets every byte.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return Fail(errno);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        auto file = std::make_unique<QFile>();
        if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return Fail(EBADF);
        }
        file_ = std::move(file);
        return true;
    }
    // The temporary file beside the target needs room for its suffix; the
    // system's "Unknown error" would not say what is wrong.
    const QString folder = QFileInfo(path_).absolutePath();
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (longest > 0 && QFile::encodeName(QFileInfo(path_).fileName()).size() + kTemporarySuffix > longest)
        return Fail(ENAMETOOLONG);
    auto file = std::make_unique<QSaveFile>(path_);
    // Never written in place when no temporary file can be made: a failure
    // would then cut off the old file.
    file->setDirectWriteFallback(false);
    errno = 0;
    if (!file->open(QIODevice::WriteOnly)) {
        const int error = errno;
        file_ = std::move(file);
        return Fail(error);
    }
    file_ = std::move(file);
    return true;
}

bool OutputFile::Write(const char* data, qint64 size)
{
    if (!file_)
        return false;
    errno = 0;
    if (file_->write(data, size) != size)
        return Fail(errno);
    return true;
}

bool OutputFile::Commit()
{
    if (!file_)
        return false;
    errno = 0;
    if (!file_->flush())
        return Fail(errno);
    if (stream_) {
        file_.reset();
        return true;
    }
    // In this toolkit commit() does not report an error in the last chunk
    // it flushes while closing, and would rename a cut-off file over the
    // target: every byte is on the disk before committing.
    if (::fsync(file_->handle()) != 0 && errno != EINVAL && errno != EROFS)
        return Fail(errno);
    errno = 0;
    auto* save = static_cast<QSaveFile*>(file_.get());
    if (!save->commit())
        return Fail(errno);
    file_.reset();
    return true;
}

void OutputFile::Cancel()
{
    if (!file_)
        return;
    if (!stream_)
        static_cast<QSaveFile*>(file_.get())->cancelWriting();
    file_.reset();
}

QString WriteWholeFile(const QByteArray& bytes, const QString& path)
{
    OutputFile file(path);
    if (file.Open() && file.Write(bytes) && file.Commit())
        return {};
    return file.Error();
}

}  // namespace kalv
