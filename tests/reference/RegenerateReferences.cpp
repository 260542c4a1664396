// Redraws every reference picture into a directory:
//   regenerate_references DIRECTORY
// Run through scripts/regenerate-references.sh when a change to the picture
// is intended; look at the new pictures before committing them.

#include "ReferenceFrames.h"
#include "Startup.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2 || !kalv::PrepareProcess(argc, argv)) {
        std::fprintf(stderr, "usage: regenerate_references DIRECTORY (on an X display)\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QString directory = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    for (const kalv::test::ReferenceCase& c : kalv::test::ReferenceCases()) {
        const QString path = kalv::test::ReferencePath(directory, c);
        if (kalv::test::DrawReferenceCase(c).save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
