#pragma once
// "Bild speichern …" (Ctrl+S): the picture shown, written as a PNG where
// the user says. A failure goes to a message box and leaves nothing behind.

#include <QImage>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace kalv {

class SceneMenu;

// "Beispiel-6.3-Value1--40.png" for an example and Value1.
QString PictureName(std::int8_t exampleId, std::int32_t value1);

class PictureSaving : public QObject {
    Q_OBJECT
public:
    // grab: the picture shown now (null when there is none; std::bad_alloc
    // when memory is short, which is then told in one line); proposedName:
    // the file name the dialog offers. Dialogs and boxes open over window.
    PictureSaving(SceneMenu& menu, QWidget& window, std::function<QImage()> grab,
                  std::function<QString()> proposedName);

    // Grabs and writes a PNG. The dialog calls this, tests call it directly.
    bool Save(const QString& path);
    // Grabs what is shown, then asks where to put it.
    void SaveWithDialog();
    void Retranslate();

    QAction* Item = nullptr;  // "Bild speichern …", Ctrl+S

private:
    std::optional<QImage> Grab();
    void Tell(const QString& message);
    bool Write(const QImage& image, const QString& path);

    QWidget& window_;
    std::function<QImage()> grab_;
    std::function<QString()> proposedName_;
    QString folder_;  // where the last picture went, for the next proposal
};

}  // namespace kalv
