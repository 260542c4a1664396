#pragma once
// "Animation speichern …": the scene's state now as an animated picture for
// slides, the ticks a fresh start with the same options draws (as
// `--gif FILE --frames N` would), with a progress dialog whose "Abbrechen"
// leaves no file behind.

#include "CommandLine.h"

#include <QDialog>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QSpinBox;
class QWidget;

namespace kalv {

class SceneMenu;

// "Bilder (je 100 ms):" before the animation is written, wide enough for its title.
class FrameCountDialog : public QDialog {
    Q_OBJECT
public:
    explicit FrameCountDialog(QWidget* parent);
    QSpinBox* Count;
};

class AnimationSaving : public QObject {
    Q_OBJECT
public:
    // state: the window's state as the command line would give it; size:
    // the drawing area's, which the frames get.
    AnimationSaving(SceneMenu& menu, QWidget& window, std::function<CommandLineOptions()> state,
                    std::function<ClientSize()> size);

    // Writes `frames` ticks to path with the progress dialog; empty when
    // written, else why not ("abgebrochen" when cancelled).
    QString Save(const QString& path, int frames);

    void Retranslate();
    QAction* SaveItem = nullptr;

private:
    void AskAndSave();
    QString Write(const QString& path, int frames);  // Save, which may throw

    QWidget& window_;
    std::function<CommandLineOptions()> state_;
    std::function<ClientSize()> size_;
    QString path_;
};

}  // namespace kalv
