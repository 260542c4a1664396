#pragma once
// The teachers' guide in the program's own help window (F1): the part of the
// README between its guide marks, rendered from Markdown with its pictures.
// README and pictures are built into the program, so the guide shows
// wherever the program runs, with no viewer of the desktop's and no file
// beside the program; the developers' sections stay out.

#include "Language.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QTextBrowser;

namespace kalv {

// Where the guide and its pictures lie in the program's resources.
inline constexpr const char* kGuideReadme = ":/guide/README.md";

// The lines between the guide's begin and end marks; empty without both.
QString GuideSection(const QString& readme);

class GuideWindow : public QDialog {
    Q_OBJECT
public:
    explicit GuideWindow(QWidget* parent);

    // Shows the guide (the German one: no other exists) and brings the window forward.
    void ShowGuide(Language language);
    void Retranslate(Language language);

    QTextBrowser* Browser() const { return browser_; }
    QLabel* LanguageNote() const { return note_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Picture {
        int position;
        bool inTable;  // the README's pictures stand two to a row
        int naturalWidth;
    };
    void FindPictures();
    // Each picture as wide as its place allows, never wider than drawn:
    // the README's pictures are frames of the full window.
    void FitPictures();

    QLabel* note_;
    QTextBrowser* browser_;
    std::vector<Picture> pictures_;
    int fittedTo_ = -1;
};

}  // namespace kalv
