#pragma once
// Reading a small file (a lesson, the settings) so that it can never hang
// or exhaust the program: opened without waiting (a pipe with no writer
// would block the open, and the window with it), anything but a regular
// file refused before a byte is read (a device such as /dev/zero never
// ends, a pipe may never end), and no more read than the cap allows.

#include <QByteArray>
#include <QString>

#include <optional>

namespace kalv {

struct InputRead {
    std::optional<QByteArray> bytes;
    QString error;  // when bytes is empty: one line of reason, without the name
};

InputRead ReadSmallFile(const QString& path, qint64 maxBytes);

// A regular file, or nothing there: what may be read and written without
// waiting on it (a pipe or a device in its place may not).
bool IsFileOrMissing(const QString& path);

}  // namespace kalv
