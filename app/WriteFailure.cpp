#include "WriteFailure.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace kalv {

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
    if (!text)
        return QString::fromLocal8Bit(std::strerror(error));
    return QCoreApplication::translate("QIODevice", text);
}

bool WriteOutput(std::FILE* out, const QByteArray& text, const char* what, std::FILE* err)
{
    // Cleared so that an earlier call's error is not reported as this one's.
    errno = 0;
    if (std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), out) == static_cast<std::size_t>(text.size()) &&
        std::fflush(out) == 0)
        return true;
    // Saved at once, since the calls below may change errno before the message is made.
    const int error = errno;
    std::clearerr(out);
    std::fprintf(err, "kalverotinen: %s: die Ausgabe ließ sich nicht schreiben: %s\n", what,
                 qPrintable(WriteFailureReason(error)));
    return false;
}

}  // namespace kalv
