/*
 * Cuts the guide out of the README in the program's resources, shows it as Markdown in a dialog
 * and keeps its pictures fitted to the window's width. The constructor loads the text and records
 * where each picture stands before it starts watching the viewport, so a resize always finds the
 * records ready. Fitting changes formats only, never the text, which is why the recorded positions
 * stay usable from one resize to the next.
 */
#include "GuideWindow.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextTable>
#include <QVBoxLayout>

#include <algorithm>

namespace kalv {
namespace {

// HTML comments: a Markdown viewer shows neither mark.
const QString kBeginMark = QStringLiteral("<!-- guide: begin -->");
const QString kEndMark = QStringLiteral("<!-- guide: end -->");

QString ReadGuide()
{
    QFile file(QString::fromLatin1(kGuideReadme));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return GuideSection(QString::fromUtf8(file.readAll()));
}

}  // namespace

QString GuideSection(const QString& readme)
{
    const qsizetype begin = readme.indexOf(kBeginMark);
    // The end mark is searched from the begin mark on, so one standing earlier does not count.
    // Without a begin mark the search is skipped, since a start of -1 would mean the last
    // character.
    const qsizetype end = begin < 0 ? -1 : readme.indexOf(kEndMark, begin);
    if (end < 0)
        return QString();
    const qsizetype from = begin + kBeginMark.size();
    return readme.mid(from, end - from).trimmed();
}

GuideWindow::GuideWindow(QWidget* parent)
    : QDialog(parent), note_(new QLabel(this)), browser_(new QTextBrowser(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(browser_);
    note_->setWordWrap(true);
    browser_->setOpenExternalLinks(true);
    // The README's pictures, relative to the README as on the web.
    browser_->setSearchPaths({QStringLiteral(":/guide")});
    // Always there, so that fitting the pictures never shows or hides it.
    browser_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    browser_->setMarkdown(ReadGuide());
    FindPictures();
    browser_->viewport()->installEventFilter(this);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableSize() : QSize(1024, 768);
    // Three quarters of the screen, at most 900 wide: 1920 x 1080 gives 900 x 810, the fallback
    // 1024 x 768 gives 768 x 576.
    resize(std::min(room.width() * 3 / 4, 900), room.height() * 3 / 4);
}

void GuideWindow::FindPictures()
{
    QTextDocument& document = *browser_->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QString name = fragment.charFormat().toImageFormat().name();
            // Loaded only to learn its width. A picture that cannot be loaded gives a null image
            // of width 0, which FitPictures takes as unknown.
            const QImage image = qvariant_cast<QImage>(browser_->loadResource(QTextDocument::ImageResource, QUrl(name)));
            QTextCursor at(&document);
            at.setPosition(fragment.position());
            pictures_.push_back(Picture{fragment.position(), at.currentTable() != nullptr, image.width()});
        }
}

void GuideWindow::FitPictures()
{
    QTextDocument& document = *browser_->document();
    const int room = browser_->viewport()->width() - 2 * static_cast<int>(document.documentMargin()) - 4;
    // A change of height alone needs no new fitting, and each format set makes the document lay
    // itself out again.
    if (room == fittedTo_ || room <= 0)
        return;
    fittedTo_ = room;
    // A cell's padding, border and spacing on both sides.
    const int cellRoom = room / 2 - 16;
    for (const Picture& picture : pictures_) {
        QTextCursor cursor(&document);
        cursor.setPosition(picture.position);
        // A picture is one character of the text. Selecting it makes charFormat() give the
        // picture's format and limits setCharFormat() to it.
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        QTextImageFormat format = cursor.charFormat().toImageFormat();
        const int wanted = std::max(1, picture.inTable ? cellRoom : room);
        // With a room of 588, a picture 1000 wide becomes 588, or 278 in a table; one 200 wide
        // stays at 200.
        format.setWidth(picture.naturalWidth > 0 ? std::min(wanted, picture.naturalWidth) : wanted);
        cursor.setCharFormat(format);  // the height follows the picture's proportions
    }
}

bool GuideWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport already has its new width when this event arrives. The event is passed on, so
    // the browser still handles it.
    if (watched == browser_->viewport() && event->type() == QEvent::Resize)
        FitPictures();
    return QDialog::eventFilter(watched, event);
}

void GuideWindow::ShowGuide(Language language)
{
    Retranslate(language);
    show();
    raise();
    activateWindow();
}

void GuideWindow::Retranslate(Language language)
{
    setWindowTitle(tr("Anleitung für den Unterricht"));
    note_->setText(tr("Diese Anleitung gibt es nur auf Deutsch."));
    note_->setVisible(language != Language::German);
    browser_->setAccessibleName(tr("Anleitung für den Unterricht"));
}

}  // namespace kalv
