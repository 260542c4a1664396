#pragma once
// Why writing failed, in the user's words: a full disk is said as such,
// since the system's own text for a size limit ("File too large") misleads.

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace kalv {

// A name as a message shows it on one line: control characters (a newline,
// a tab, an escape) as \n, \t, \x1b.
QString ShownName(const QString& name);

// ENOSPC, EFBIG (a size limit, with SIGXFSZ ignored) and EDQUOT.
bool IsDiskFull(int error);

// "Der Datenträger ist voll." for those, else the system's text for error.
QString WriteFailureReason(int error);

// Writes text to out and flushes it. On failure (a closed pipe, a full
// disk, /dev/full) says so on err in one line naming what was written
// ("--state") and returns false.
bool WriteOutput(std::FILE* out, const QByteArray& text, const char* what, std::FILE* err);

}  // namespace kalv
