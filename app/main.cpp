#include "CommandLine.h"
#include "HeadlessRun.h"
#include "Language.h"
#include "LessonPlayer.h"
#include "Settings.h"
#include "StartOnWindow.h"
#include "Startup.h"
#include "TForm1.h"
#include "WriteFailure.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Read before anything needs a display, so that help, version and a bad
    // option answer anywhere.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const kalv::ParsedCommandLine parsed = kalv::ParseCommandLine(arguments);
    if (!parsed.options || parsed.options->help) {
        // Told in the language asked for (or remembered): read again with it installed.
        QCoreApplication messages(argc, argv);
        kalv::ActiveLanguage language;
        language.Set(kalv::CommandLineLanguage(arguments));
        const kalv::ParsedCommandLine told = kalv::ParseCommandLine(arguments);
        if (!told.options) {
            std::fprintf(stderr, "%s\n", qPrintable(told.error));
            return 2;
        }
        return kalv::WriteOutput(stdout, kalv::CommandLineHelp().toLocal8Bit(), "--help", stderr) ? 0 : 1;
    }
    const kalv::CommandLineOptions& options = *parsed.options;
    if (options.version)
        return kalv::WriteOutput(stdout, (kalv::VersionLine() + u'\n').toLocal8Bit(), "--version", stderr) ? 0 : 1;

    {
        // Held until freeglut has its own connection (see DisplayConnection).
        const kalv::DisplayConnection display;
        if (const QString reason = display.MissingReason(); !reason.isEmpty()) {
            // Told in the language asked for, as a bad option is.
            QCoreApplication messages(argc, argv);
            kalv::ActiveLanguage language;
            language.Set(options.language.value_or(kalv::RememberedLanguage()));
            std::fprintf(stderr, "%s\n", qPrintable(display.MissingReason()));
            return 1;
        }
        if (!kalv::PrepareProcess(argc, argv))
            return 1;
    }
    if (options.Headless()) {
        // No widgets: a lighter start.
        QGuiApplication application(argc, argv);
        return kalv::RunHeadless(options);
    }
    QApplication application(argc, argv);
    kalv::TForm1 form;
    kalv::ApplyToWindow(options, form);
    form.ShowOnWorkArea();
    kalv::ApplyToShownWindow(options, form);
    if (!options.lesson.isEmpty()) {
        // Once the first frame is shown: the pages before are drawn on screen.
        QObject::connect(
            &form, &kalv::TForm1::FramePresented, &form,
            [&form, &options] { form.Lessons().Open(options.lesson, options.lessonPage - 1); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    return application.exec();
}
