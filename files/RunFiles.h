#pragma once
// All or nothing for a run that writes several files (frames, a volume
// figure beside a picture, an animation before the state): each file is
// written whole through OutputFile, and a file it replaces is kept aside
// until the run ends. A run that fails, or is interrupted, removes what it
// wrote and puts back what was there before; one that succeeds drops what
// it kept aside.

#include <QString>

#include <functional>
#include <vector>

namespace kalv {

class RunFiles {
public:
    RunFiles() = default;
    ~RunFiles();  // without Keep: as before the run
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;

    // write(path) writes the file (empty: written, else the reason, with
    // nothing new left at path). Returns its result.
    QString Write(const QString& path, const std::function<QString(const QString&)>& write);
    // The run succeeded: every file written stays.
    void Keep();

private:
    struct Written {
        QString path;
        QString keptAside;  // the file it replaced, or empty
    };
    std::vector<Written> written_;
};

}  // namespace kalv
