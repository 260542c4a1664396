#pragma once
// The one way the classroom's files (result files, worksheets, answer
// keys, quizzes) are written: made whole in memory, then written all or
// nothing.

#include <QByteArray>
#include <QString>

namespace kalv {

// Empty on success, else the reason in one line; on failure the target is
// as it was.
QString WriteClassroomFile(const QByteArray& bytes, const QString& path);

}  // namespace kalv
