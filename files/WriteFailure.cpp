/*
 * Puts failed writes into words for the user. WriteOutput catches the error number of a short
 * write or flush and hands it to WriteFailureReason, which tries IsDiskFull before the system's
 * own descriptions; ShownName works apart from them, on names only.
 */
#include "WriteFailure.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace kalv {

QString ShownName(const QString& name)
{
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // The last hex branch pads to two digits: U+001B becomes \x1b, while U+2028, a line
        // separator, becomes \x2028.
        if (u == u'\n')
            shown += QLatin1String("\\n");
        else if (u == u'\t')
            shown += QLatin1String("\\t");
        else if (u == u'\r')
            shown += QLatin1String("\\r");
        else if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029)
            shown += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

bool IsDiskFull(int error)
{
    return error == ENOSPC || error == EFBIG || error == EDQUOT;
}

QString WriteFailureReason(int error)
{
    if (IsDiskFull(error))
        return QCoreApplication::translate("kalv::WriteFailure", "Der Datenträger ist voll.");
    // The system's text in the interface language: the toolkit's catalogue
    // has the common ones under their English words, which the C library's
    // untranslated description gives whatever the locale.
    const char* text = strerrordesc_np(error);
    // Null for a number the C library has no description of; strerror still makes a text for it,
    // in the locale's encoding.
    if (!text)
        return QString::fromLocal8Bit(std::strerror(error));
    return QCoreApplication::translate("QIODevice", text);
}

bool WriteOutput(std::FILE* out, const QByteArray& text, const char* what, std::FILE* err)
{
    // An error left by an earlier call must not be reported as this one's.
    errno = 0;
    // fwrite may only fill the buffer, so a full disk can first show in fflush.
    if (std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), out) == static_cast<std::size_t>(text.size()) &&
        std::fflush(out) == 0)
        return true;
    // Saved first, since the calls below may change errno.
    const int error = errno;
    std::clearerr(out);
    std::fprintf(err, "kalverotinen: %s: die Ausgabe ließ sich nicht schreiben: %s\n", what,
                 qPrintable(WriteFailureReason(error)));
    return false;
}

}  // namespace kalv
