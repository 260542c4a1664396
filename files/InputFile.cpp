/*
 * Reads a whole regular file into memory under a size cap, answering with either the bytes or a
 * one-line reason. ReadSmallFile opens first, then judges the open descriptor, then reads in a
 * loop that copes with a file changing size. IsFileOrMissing looks the name up and opens nothing.
 */
#include "InputFile.h"

#include "WriteFailure.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalv {
namespace {

QString MegabytesText(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Sole owner: a copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

InputRead ReadSmallFile(const QString& path, qint64 maxBytes)
{
    // Built into the program (a resource), so neither a pipe nor unbounded.
    if (path.startsWith(QLatin1Char(':'))) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            return {std::nullopt, resource.errorString()};
        return {resource.read(maxBytes), {}};
    }
    const Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return {std::nullopt, WriteFailureReason(errno)};
    struct stat status {};
    // Asked of the descriptor, not the path, so the checks hold for the very file that is read
    // even if the name is replaced meanwhile.
    if (::fstat(fd.get(), &status) != 0)
        return {std::nullopt, WriteFailureReason(errno)};
    if (S_ISDIR(status.st_mode))
        return {std::nullopt, QCoreApplication::translate("kalv::InputFile", "ist ein Ordner, keine Datei")};
    if (!S_ISREG(status.st_mode))
        return {std::nullopt, QCoreApplication::translate("kalv::InputFile", "ist keine Datei (ein Gerät oder eine Pipe)")};
    auto tooLarge = [&](qint64 size) {
        return InputRead{std::nullopt, QCoreApplication::translate("kalv::InputFile", "ist zu groß (%1 MB, höchstens %2 MB)")
                                           .arg(MegabytesText(size), MegabytesText(maxBytes))};
    };
    if (status.st_size > maxBytes)
        return tooLarge(status.st_size);
    // Read up to one byte past the cap: a file that grows meanwhile is still
    // held to it.
    QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {std::nullopt, WriteFailureReason(errno)};
        if (n == 0)
            break;
        got += n;
        // The buffer starts one byte over the reported size, so a full buffer means the file holds
        // more than reported. With a cap of 1000 and a reported 100 it grows 101, 202, 404, 808,
        // 1001; a 1001st byte ends the loop and is refused below.
        if (got == bytes.size() && got <= maxBytes)
            bytes.resize(std::min<qint64>(maxBytes + 1, bytes.size() * 2));
    }
    if (got > maxBytes)
        return tooLarge(got);
    bytes.resize(static_cast<qsizetype>(got));
    return {std::move(bytes), {}};
}

bool IsFileOrMissing(const QString& path)
{
    struct stat status {};
    // stat follows links, so a link to nothing counts as missing; other failures, such as a folder
    // that may not be searched, answer false.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

}  // namespace kalv
