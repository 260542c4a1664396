/*
 * Hands finished bytes to WriteWholeFile and returns its answer unchanged.
 */
#include "ClassroomFile.h"

#include "PictureFile.h"

namespace kalv {

QString WriteClassroomFile(const QByteArray& bytes, const QString& path)
{
    return WriteWholeFile(bytes, path);
}

}  // namespace kalv
