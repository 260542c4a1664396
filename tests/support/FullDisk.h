#pragma once
// A full disk, as a child process meets it: its files may not grow beyond
// a few KiB, and SIGXFSZ is ignored, so a write beyond the limit fails with
// EFBIG exactly where a full disk fails with ENOSPC. And a folder's whole
// contents, to tell that a failed write left everything as it was.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>
#include <map>
#include <sys/resource.h>

namespace kalv::test {

constexpr rlim_t kFileSizeLimit = 8 * 1024;  // below every picture the tests write (the depth view: 18 KiB)

inline void LimitFileSize(QProcess& child)
{
    child.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kFileSizeLimit, kFileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}

// Every entry of the folder with its bytes (a folder, a device or a pipe
// as an empty entry).
inline std::map<QString, QByteArray> FolderContents(const QString& folder)
{
    std::map<QString, QByteArray> contents;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(entry.filePath());
        contents[entry.fileName()] = entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return contents;
}

inline std::string EntryNames(const std::map<QString, QByteArray>& contents)
{
    QStringList names;
    for (const auto& [name, bytes] : contents)
        names << QStringLiteral("%1 (%2 bytes)").arg(name).arg(bytes.size());
    return names.join(QStringLiteral(", ")).toStdString();
}

}  // namespace kalv::test
