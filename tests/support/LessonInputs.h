#pragma once
// Lesson files that must be refused at once, without reading more than
// their cap: a pipe (nobody ever writes to it), a device of /dev/zero's
// kind made privately (it never ends; never the real /dev: the tests run
// as root in CI), a lesson name linked to one, a file beyond the size cap,
// a note beyond its length, more pages than a lesson may have, a folder.
// Each with the words its one line of refusal holds.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <vector>

namespace kalv::test {

struct LessonInput {
    const char* name;
    QString path;
    const char* reason;  // in the German line
};

inline QByteArray LessonWithPages(int pages, const QByteArray& note)
{
    QByteArray json = R"({"format": 1, "title": "Groß", "language": "de", "steps": [)";
    for (int i = 0; i < pages; ++i)
        json += (i ? "," : "") + QByteArray(R"({"state": {"example": "6.1"}, "note": ")") + note + "\"}";
    return json + "]}";
}

// Made in dir; empty when a node cannot be made (mknod needs root).
inline std::vector<LessonInput> LessonInputs(const QTemporaryDir& dir)
{
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return file.fileName();
    };
    const QString pipe = dir.filePath(QStringLiteral("rohr.kalv.json"));
    const QString zero = dir.filePath(QStringLiteral("zero"));
    const QString linked = dir.filePath(QStringLiteral("null.kalv.json"));
    const QString folder = dir.filePath(QStringLiteral("ordner.kalv.json"));
    if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0 ||
        ::mknod(QFile::encodeName(zero).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0 ||
        ::symlink(QFile::encodeName(zero).constData(), QFile::encodeName(linked).constData()) != 0 ||
        !QDir(dir.path()).mkdir(QStringLiteral("ordner.kalv.json")))
        return {};
    // Valid JSON beyond the size cap: 1000 pages of 9 KiB notes.
    const QByteArray big = LessonWithPages(1000, QByteArray(9 * 1024, 'x'));
    return {
        {"a pipe", pipe, "ist keine Datei"},
        {"a device that never ends", zero, "ist keine Datei"},
        {"a lesson name linked to that device", linked, "ist keine Datei"},
        {"a 9 MB file", write("gross.kalv.json", big), "ist zu groß"},
        {"a 5000-character note", write("notiz.kalv.json", LessonWithPages(1, QByteArray(5000, 'x'))), "höchstens 4000"},
        {"1001 pages", write("seiten.kalv.json", LessonWithPages(1001, "x")), "1 bis 1000"},
        {"a folder", folder, "ist ein Ordner"},
    };
}

}  // namespace kalv::test
