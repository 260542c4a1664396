#pragma once
// An outside program a test trusts (pdftotext, pdfimages, rsvg-convert …),
// run to completion: its standard output, or a failure of the test when it
// cannot run.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace kalv::test {

inline QByteArray Tool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " did not run (scripts/install-deps.sh --tests installs it): "
                      << tool.readAllStandardError().toStdString();
        return {};
    }
    return tool.readAllStandardOutput();
}

}  // namespace kalv::test
