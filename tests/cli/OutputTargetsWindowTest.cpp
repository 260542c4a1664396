// The window's three save actions ("Bild speichern …", "Animation
// speichern …", "Lektion speichern …") against every kind of target, as
// the command line's writing options are: a file replaced whole or not at
// all, a device or a pipe written in place and left what it was, a failure
// said in the window without blocking it and nothing new left behind.

#include "AnimationSaving.h"
#include "FullDisk.h"
#include "LessonRecorder.h"
#include "OutputTargets.h"
#include "PictureSaving.h"
#include "ShownWindow.h"
#include "TForm1.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

#include <functional>

#include <unistd.h>

namespace kalv {
namespace {

using test::EntryNames;
using test::FolderContents;
using test::OutputTarget;
using test::TargetKind;

class OutputTargetsWindowTest : public test::ShownWindow {
protected:
    // The warnings a failed save opened, closed again; how many there were.
    int CloseWarnings()
    {
        int closed = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                box->close();
                ++closed;
            }
        QCoreApplication::processEvents();
        return closed;
    }
};

struct SaveAction {
    const char* name;
    const char* suffix;
    // Saves to path: empty when written, else a reason (the warning may be open).
    std::function<QString(TForm1&, const QString&)> save;
    const char* magic;
};

TEST_F(OutputTargetsWindowTest, EverySaveActionAtEveryKindOfTarget)
{
    form.Recorder().Record(QStringLiteral("Notiz"));
    const SaveAction actions[] = {
        {"Bild speichern", ".png",
         [](TForm1& f, const QString& path) { return f.Pictures().Save(path) ? QString() : QStringLiteral("-"); },
         "\x89PNG"},
        {"Animation speichern", ".gif", [](TForm1& f, const QString& path) { return f.Animations().Save(path, 2); },
         "GIF89a"},
        {"Lektion speichern", ".kalv.json", [](TForm1& f, const QString& path) { return f.Recorder().Save(path); }, "{"},
    };
    for (const SaveAction& action : actions)
        for (const TargetKind kind : test::kAllTargets) {
            if (kind == TargetKind::NotUtf8)
                continue;  // a dialog gives names in Unicode
            SCOPED_TRACE(testing::Message() << action.name << " to a " << test::TargetName(kind));
            OutputTarget target(kind, action.suffix);
            // A device node needs root (as in CI); elsewhere that row is left out.
            if (!target.Made()) {
                EXPECT_NE(::geteuid(), 0u) << "could not make the target";
                continue;
            }
            const QString reason = action.save(form, target.Path());
            const int warnings = CloseWarnings();
            const std::map<QString, QByteArray> after = FolderContents(target.Folder());
            const std::string where = EntryNames(after) + " / " + reason.toStdString();
            if (kind == TargetKind::ReadOnlyFile && !reason.isEmpty()) {
                // Not root: refused, the old file as it was.
                EXPECT_EQ(after, target.Before()) << where;
                continue;
            }
            switch (kind) {
            case TargetKind::NewFile:
            case TargetKind::ReadOnlyFile:
            case TargetKind::OldFile: {
                ASSERT_EQ(reason, QString()) << where;
                EXPECT_EQ(after.size(), 1u) << where;
                QFile written(target.Path());
                ASSERT_TRUE(written.open(QIODevice::ReadOnly));
                EXPECT_TRUE(written.readAll().startsWith(action.magic));
                break;
            }
            case TargetKind::Device:
            case TargetKind::PipeWithReader:
                EXPECT_EQ(reason, QString()) << where;
                EXPECT_TRUE(target.StillTheNode());
                EXPECT_EQ(after, target.Before()) << where;
                if (kind == TargetKind::PipeWithReader)
                    EXPECT_TRUE(target.Read().startsWith(action.magic));
                break;
            default:
                // Refused, said, and nothing changed.
                EXPECT_NE(reason, QString()) << where;
                EXPECT_FALSE(reason.contains(QLatin1Char('\n'))) << where;
                EXPECT_EQ(after, target.Before()) << where;
                if (IsStreamKind(kind))
                    EXPECT_TRUE(target.StillTheNode());
                break;
            }
            // The picture and the lesson say a failure in a box that does not
            // block the window; the animation's caller (its menu item) does.
            if (!reason.isEmpty() && action.suffix != std::string(".gif"))
                EXPECT_EQ(warnings, 1) << where;
        }
}

}  // namespace
}  // namespace kalv
