#pragma once
// The environment for running the program itself as a child process.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace kalv::test {

inline QProcessEnvironment ChildEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a runtime folder Qt warns on stderr, which would hide whether
    // the program's own message is one line.
    static QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Nor does the user's remembered language or text size reach the child:
    // it starts as from a fresh configuration, as the in-process tests do.
    static QTemporaryDir config;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // Under the sanitizers: a child cannot keep the GL driver loaded to its
    // end as the test binaries do (TestMain), so LeakSanitizer would blame
    // the driver's caches on an unknown module that no suppression can
    // name. The same code is checked for leaks in-process instead.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    return environment;
}

// How a run of a child program ended: exitCode -1 when it did not end by
// itself in time.
struct ChildRun {
    int exitCode = -1;
    QString err;
};

inline ChildRun RunChild(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    QProcess child;
    child.setProcessEnvironment(ChildEnvironment());
    child.start(program, arguments);
    if (!child.waitForFinished(timeoutMs) || child.exitStatus() != QProcess::NormalExit)
        return {};
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardError())};
}

}  // namespace kalv::test
