#pragma once
// The one way any output is written (pictures, frames, animations, lessons,
// volume figures):
// - a regular file, or a new name: written beside it and put in its place
//   only when every byte is on the disk (QSaveFile), so a failure keeps
//   the old file byte for byte and leaves nothing new;
// - a device, a pipe, /dev/stdout or another of the process's own
//   descriptors: written in place, never replaced, renamed or given a
//   suffix; a pipe nobody reads from is refused instead of waited on;
// - a folder, or a name ending in "/", is refused.
// Every failure is one line with the system's reason in words.

#include <QByteArray>
#include <QString>

#include <memory>

class QFileDevice;

namespace kalv {

// A device, a pipe or a socket, or a name for one of the process's own
// descriptors (/dev/stdout, /dev/fd/1): written in place.
bool IsStreamTarget(const QString& path);

// A name given with bytes that are not UTF-8 (decoded with replacement
// characters) names another file than the one meant: why, else empty. The
// same line for every option that takes a file, read or written.
QString NameEncodingProblem(const QString& path);

// Why a name cannot be written to at all, before anything is drawn for it,
// else empty: a name ending in "/", a folder, bytes that are not UTF-8.
QString OutputNameProblem(const QString& path);

class OutputFile {
public:
    explicit OutputFile(QString path);
    ~OutputFile();  // without Commit: nothing new is left
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Each returns false on failure; Error() then says why.
    bool Open();
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Every byte handed to the system and, for a file, on the disk; then
    // the file takes the target's place.
    bool Commit();
    // Drops what was written (a stream keeps what it was sent).
    void Cancel();
    QString Error() const { return error_; }
    const QString& Path() const { return path_; }

private:
    bool Fail(int error);

    QString path_;
    std::unique_ptr<QFileDevice> file_;
    bool stream_ = false;
    QString error_;
};

// All of bytes to path, or nothing: empty on success, else the reason.
QString WriteWholeFile(const QByteArray& bytes, const QString& path);

}  // namespace kalv
