#pragma once
// The environment for running the program itself as a child process.

#include <QFile>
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

}  // namespace kalv::test
