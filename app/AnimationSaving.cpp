/*
 * Adds an entry to the scene menu that asks for a file name and a frame count, draws the ticks off
 * screen and has them written as an animated GIF. AskAndSave gathers the answers and reports a
 * failure, Save turns exceptions into text, and Write does the drawing through two callbacks
 * handed to WriteGif. An empty string stands for success on the whole way back; any other text is
 * the reason shown to the user.
 */
#include "AnimationSaving.h"

#include "Animation.h"
#include "GifRun.h"
#include "OutputFile.h"
#include "WriteFailure.h"
#include "Headless.h"
#include "SceneMenu.h"
#include "StartState.h"
#include "TextRoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSpinBox>

#include <new>

namespace kalv {
namespace {

constexpr int kProposedFrames = 36;  // a whole turn at 10 degrees a tick
constexpr int kMostFrames = 9999;    // as --frames allows

}  // namespace

AnimationSaving::AnimationSaving(SceneMenu& menu, QWidget& window, std::function<CommandLineOptions()> state,
                                 std::function<ClientSize()> size)
    : QObject(&window), window_(window), state_(std::move(state)), size_(std::move(size))
{
    SaveItem = menu.AddItem({});
    Retranslate();
    connect(SaveItem, &QAction::triggered, this, &AnimationSaving::AskAndSave);
}

void AnimationSaving::Retranslate()
{
    SaveItem->setText(tr("Animation speichern …"));
}

void AnimationSaving::AskAndSave()
{
    QString path = QFileDialog::getSaveFileName(&window_, tr("Animation speichern"), path_,
                                                tr("Animiertes GIF (*.gif)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive) && !IsStreamTarget(path))
        path += QLatin1String(".gif");
    FrameCountDialog ask(&window_);
    if (ask.exec() != QDialog::Accepted)
        return;
    const int frames = ask.Count->value();
    const QString reason = Save(path, frames);
    // Only a path that was written is proposed the next time; after a failure or a cancel the
    // dialog starts from the earlier one.
    if (reason.isEmpty())
        path_ = path;
    else
        QMessageBox::warning(&window_, tr("Animation speichern"), tr("%1 wurde nicht gespeichert: %2").arg(ShownName(path), reason));
}

FrameCountDialog::FrameCountDialog(QWidget* parent) : QDialog(parent), Count(new QSpinBox(this))
{
    setWindowTitle(AnimationSaving::tr("Animation speichern"));
    Count->setRange(1, kMostFrames);
    Count->setValue(kProposedFrames);
    auto* layout = new QFormLayout(this);
    layout->addRow(AnimationSaving::tr("Bilder (je 100 ms):"), Count);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    MakeRoomForTitle(*this);  // its fields alone are narrower than its title
}

// Other exceptions than the two caught here pass on to the caller.
QString AnimationSaving::Save(const QString& path, int frames)
{
    // Said as any other reason: a frame too large for the memory left or a
    // context that cannot be had costs the window nothing.
    try {
        return Write(path, frames);
    } catch (const GLBindingError& error) {
        return QString::fromStdString(error.what());
    } catch (const std::bad_alloc&) {
        return tr("zu wenig Speicher");
    }
}

QString AnimationSaving::Write(const QString& path, int frames)
{
    // State and size are fetched once, before processEvents lets the window run again, so all
    // frames share one size and one starting point.
    const CommandLineOptions options = state_();
    const ClientSize size = size_();
    if (size.Empty())
        return tr("die Zeichenfläche ist nicht zu sehen");
    QProgressDialog progress(tr("Animation wird gespeichert …"), tr("Abbrechen"), 0, frames, &window_);
    progress.setWindowModality(Qt::WindowModal);
    // Qt otherwise holds the dialog back for a few seconds; with zero it can be cancelled from the
    // start.
    progress.setMinimumDuration(0);
    HeadlessTarget target(size);
    StartState start;
    // The ticks of --gif: the first state drawn until still, then a tick each.
    const GifOutcome outcome = WriteGif(
        path, frames,
        [&](int tick) {
            // start lives across the calls, so the ticks must come in order from 1. The first tick
            // leaves the angle alone and each later one advances it once before drawing: at speed
            // 10 from angle 0, ticks 1, 2 and 3 show 0, 10 and 20 degrees.
            if (tick == 1) {
                start = StartStateFor(options);
                target.Draw(start.view, start.fields);
            } else {
                AdvanceRotation(start.view);
            }
            target.Draw(start.view, start.fields);
            return target.RgbImage();
        },
        [&](int done, int total) {
            // The total is WriteGif's own, so the bar follows it even where it differs from the
            // number asked for.
            progress.setMaximum(total);
            progress.setValue(done);
            QCoreApplication::processEvents();  // the cancel button answers
            return !progress.wasCanceled();
        });
    switch (outcome.result) {
    case GifOutcome::Result::Written: return {};
    case GifOutcome::Result::Cancelled: return tr("abgebrochen");
    case GifOutcome::Result::Failed: break;
    }
    return outcome.error;
}

}  // namespace kalv
