/*
 * Turns a lesson into a PDF, as worksheet or answer key, and into a Moodle XML quiz, both built in
 * memory and returned as bytes. LessonPdf and LessonMoodleXml walk the lesson's pages in order and
 * hand each page with a question to PdfQuestion or MoodleQuestion, which get their images from
 * DrawQuestionPictures. PdfPages holds the one piece of running state, the height reached on the
 * current sheet, so its calls must come in reading order. Pages and choices count from 0 in the
 * code and from 1 in what the learner reads.
 */
#include "LessonHandouts.h"

#include "HistoryText.h"
#include "LessonMarks.h"
#include "LessonPictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QXmlStreamWriter>

#include <algorithm>

namespace kalv {
namespace {

// For a page that has a question: the result is dereferenced without a test, so callers check
// first. A page number out of range throws from at().
const LessonQuestion& QuestionOf(const Lesson& lesson, int page)
{
    return *lesson.pages.at(static_cast<std::size_t>(page)).question;
}

// A choice as the learner reads it: "Bild 2", or the object's name translated.
QString ChoiceWords(const LessonQuestion& question, int choice)
{
    if (question.kind == LessonQuestion::Kind::Picture)
        return QCoreApplication::translate("LessonHandouts", "Bild %1").arg(choice + 1);
    return ObjectName(question.objects.at(choice).toStdString());
}

// Where a lesson pixel lies in a picture of `size`, as the window rings it.
QPointF PixelIn(const LessonPage& page, ClientSize size)
{
    // The lesson's pixel is counted in the question's frame, not in a picture of `size`, so it is
    // mapped first. Adding a half moves from the pixel's corner to its middle: pixel 3,4 gives the
    // point 3.5,4.5, around which a ring lies evenly.
    const QPoint at = LessonPixelOnPicture(page.question->pixel, size, !page.state.options.parallel, page.question->frame);
    return QPointF(at) + QPointF(0.5, 0.5);
}

// Lays the handout out from top to bottom, page by page, in the writer's
// device units (300 per inch).
class PdfPages {
public:
    // The painter must already be active on the writer and the resolution set, because the sizes
    // are read once here. At 300 units per inch the gap is 300 / 12 = 25 units, and the other
    // distances are multiples or fractions of it.
    PdfPages(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter)
    {
        width_ = painter.viewport().width();
        height_ = painter.viewport().height();
        gap_ = writer.resolution() / 12;
    }

    int Width() const { return width_; }

    void Text(const QString& text, int pointSize, bool bold = false)
    {
        // An empty text takes no room and no gap, so a page without a note leaves no hole in the
        // key.
        if (text.isEmpty())
            return;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(pointSize);
        font.setBold(bold);
        painter_.setFont(font);
        // Measured with the font just set on the painter and wrapped to the full width, so that
        // Room knows the height before anything is drawn. If Room starts a new page, y_ is 0 again
        // when the text is placed.
        const QRect bounds = painter_.boundingRect(QRect(0, 0, width_, height_), Qt::TextWordWrap, text);
        Room(bounds.height());
        painter_.drawText(QRect(0, y_, width_, bounds.height()), Qt::TextWordWrap, text);
        y_ += bounds.height() + gap_;
    }

    // Pictures side by side, `columns` a row, captions below; framed: the one
    // drawn with a thick frame (-1: none). Returns where each one lies.
    std::vector<QRectF> Pictures(const std::vector<QImage>& pictures, const QStringList& captions, int columns,
                                 int framed = -1)
    {
        std::vector<QRectF> places;
        if (pictures.empty())
            return places;
        // One picture alone is made as wide as two side by side would be together, not wider.
        const int cell = columns == 1 ? width_ * 2 / 3 : (width_ - (columns - 1) * gap_) / columns;
        // The first picture's proportions set the height of the whole grid, so the pictures passed
        // together should share one size. With a width of 2055 and a gap of 25, two columns give
        // cells of (2055 - 25) / 2 = 1015 units, and a picture of 1280 × 1000 becomes 1015 × 792.
        const QSize size = pictures.front().size();
        const int pictureHeight = cell * size.height() / std::max(size.width(), 1);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(10);
        painter_.setFont(font);
        // Measured for the writer, not for the screen: font heights in screen pixels would be far
        // too small at 300 units per inch.
        const int captionHeight = QFontMetrics(font, &writer_).height();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const int column = static_cast<int>(i) % columns;
            if (column == 0) {
                // The row above is left behind before Room is asked, so the test is made for the
                // row about to start. A row is never split from its captions, but a grid may run
                // on over several sheets.
                if (i > 0)
                    y_ += pictureHeight + captionHeight + 2 * gap_;
                Room(pictureHeight + captionHeight + gap_);
            }
            const QRectF place(column * (cell + gap_), y_, cell, pictureHeight);
            // Lossless: the page's pictures are the program's pixels, not a JPEG of them.
            painter_.setRenderHint(QPainter::LosslessImageRendering);
            painter_.drawImage(place, pictures[i]);
            // The pen is centred on the edge, so half of the thick frame lies over the picture and
            // half outside it.
            painter_.setPen(QPen(Qt::black, static_cast<int>(i) == framed ? gap_ / 2 : 1));
            painter_.drawRect(place);
            // The painter keeps its pen between calls, so it goes back to thin black before the
            // caption and whatever is drawn next.
            painter_.setPen(Qt::black);
            painter_.setFont(font);
            // value() gives an empty string past the end, so a list of captions shorter than the
            // pictures leaves the rest without one.
            painter_.drawText(QRectF(place.left(), place.bottom() + gap_ / 2, cell, captionHeight), Qt::AlignLeft,
                              captions.value(static_cast<int>(i)));
            places.push_back(place);
        }
        // The loop moves down only when a further row begins; this step leaves the last row
        // behind.
        y_ += pictureHeight + captionHeight + 2 * gap_;
        return places;
    }

    // A ring around a point of a picture placed at `place` from a picture of `size`.
    void Ring(const QRectF& place, QPointF at, QSize size)
    {
        // The placed picture is scaled evenly, so the width's ratio serves both directions: a
        // picture 1280 wide placed 1370 wide has scale 1.07, and a point at 640.5 lies about 685.5
        // units from its left edge. The ring goes onto the current sheet, so it has to be drawn
        // right after its picture, before anything can start a new page.
        const double scale = place.width() / size.width();
        const QPointF centre = place.topLeft() + at * scale;
        painter_.setPen(QPen(QColor(230, 0, 0), gap_ / 3));
        painter_.setBrush(Qt::NoBrush);
        // The radius comes from the gap, not from the picture: 1.5 × 25 = 37.5 units, an eighth of
        // an inch at whatever scale the picture has. Without a brush the ringed pixel stays
        // visible.
        painter_.drawEllipse(centre, gap_ * 1.5, gap_ * 1.5);
        painter_.setPen(Qt::black);
    }

    // A labelled box to write in.
    void Box(const QString& label, int lines)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(10);
        painter_.setFont(font);
        // Twice the font's height, to leave room for handwriting. The label stands in the first of
        // these lines, so a box of 3 lines has two left free below it.
        const int lineHeight = QFontMetrics(font, &writer_).height() * 2;
        const int height = lineHeight * lines;
        Room(height);
        painter_.setPen(QPen(Qt::black, 2));
        painter_.drawRect(QRect(0, y_, width_, height));
        painter_.drawText(QRect(gap_ / 2, y_ + gap_ / 2, width_ - gap_, lineHeight), Qt::AlignLeft, label);
        y_ += height + gap_;
    }

    // Moves down without asking for a new page; if that passes the bottom, the next call of Room
    // starts one.
    void Space(int units) { y_ += units * gap_; }

    // A new page unless this share of a page is left: a question's heading
    // stays with its pictures.
    void KeepTogether(double share) { Room(static_cast<int>(height_ * share)); }

    void NewPage()
    {
        writer_.newPage();
        y_ = 0;
    }

private:
    void Room(int height)
    {
        // At the top of a sheet no new page is begun, even for something taller than the sheet: a
        // break there would only leave an empty page, and the next one would be no taller.
        if (y_ > 0 && y_ + height > height_)
            NewPage();
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    int width_ = 0;
    int height_ = 0;
    int gap_ = 0;
    int y_ = 0;
};

// In the order of the choices, so caption i belongs to candidate i of DrawQuestionPictures.
QStringList Captions(const LessonQuestion& question)
{
    QStringList captions;
    for (int i = 0; i < question.ChoiceCount(); ++i)
        captions << ChoiceWords(question, i);
    return captions;
}

// Worksheet and key share the question, its pictures and its choices. Then they part: the
// worksheet gets the boxes to write in and ends, the key goes on with the answer, the note and,
// for a pixel question, the page's own picture and the pixel's history.
void PdfQuestion(PdfPages& pdf, const Lesson& lesson, int page, Handout handout, ClientSize size)
{
    const LessonPage& lessonPage = lesson.pages.at(static_cast<std::size_t>(page));
    const LessonQuestion& question = *lessonPage.question;
    const QuestionPictures pictures = DrawQuestionPictures(lesson, page, size);
    const bool key = handout == Handout::AnswerKey;
    // Asks for 45 percent of the sheet before the heading is drawn, since the later calls of Room
    // look at one block at a time and could part the heading from its pictures.
    pdf.KeepTogether(0.45);
    pdf.Text(QCoreApplication::translate("LessonHandouts", "Seite %1: %2").arg(page + 1).arg(question.text), 12, true);
    if (question.kind == LessonQuestion::Kind::Picture) {
        // The frame gives the answer away, so the worksheet passes -1.
        pdf.Pictures(pictures.candidates, Captions(question), 2, key ? question.answer : -1);
    } else {
        const QSize pictureSize(size.width, size.height);
        // The caption names the page before by the plain index: on index 2, the third page, the
        // picture shows index 1, which the learner knows as "Seite 2".
        if (!pictures.before.isNull()) {
            const std::vector<QRectF> place =
                pdf.Pictures({pictures.before}, {QCoreApplication::translate("LessonHandouts", "Vorher: Seite %1, das Pixel %2,%3 markiert")
                                                       .arg(page)
                                                       .arg(question.pixel.x())
                                                       .arg(question.pixel.y())},
                               1);
            pdf.Ring(place.front(), PixelIn(lesson.pages.at(static_cast<std::size_t>(page)), size), pictureSize);
        } else {
            // The first page has nothing before it to ring, so the pixel is told in words, with
            // the size of the frame it is counted in, not the size drawn here.
            pdf.Text(QCoreApplication::translate("LessonHandouts", "Das Pixel %1,%2 (oben links 0,0, in einem Bild von %3 × %4).")
                           .arg(question.pixel.x())
                           .arg(question.pixel.y())
                           .arg(question.frame.width())
                           .arg(question.frame.height()),
                       10);
        }
        QStringList choices;
        for (int i = 0; i < question.ChoiceCount(); ++i)
            choices << QStringLiteral("%1  %2").arg(i + 1).arg(ChoiceWords(question, i));
        pdf.Text(choices.join(u'\n'), 11);
    }
    // What follows tells the answer and must stay behind this return.
    if (!key) {
        pdf.Box(QCoreApplication::translate("LessonHandouts", "Ich erwarte …"), 2);
        pdf.Box(QCoreApplication::translate("LessonHandouts", "Weil …"), 3);
        return;
    }
    pdf.Text(QCoreApplication::translate("LessonHandouts", "Richtig: %1").arg(question.answer + 1) +
                   (question.kind == LessonQuestion::Kind::Pixel ? QStringLiteral(" – ") + ChoiceWords(question, question.answer)
                                                                 : QString()),
               11, true);
    pdf.Text(lessonPage.note, 11);
    if (question.kind == LessonQuestion::Kind::Pixel) {
        // The ring lies at the same lesson pixel as in the picture before, so the two can be
        // compared.
        const std::vector<QRectF> place =
            pdf.Pictures({pictures.after}, {QCoreApplication::translate("LessonHandouts", "Seite %1").arg(page + 1)}, 1);
        pdf.Ring(place.front(), PixelIn(lessonPage, size), QSize(size.width, size.height));
        QStringList history{QCoreApplication::translate("LessonHandouts", "Pixel-Geschichte von %1,%2:").arg(question.pixel.x()).arg(question.pixel.y())};
        history << DescribeHistory(PagePixelHistory(lesson, page));
        pdf.Text(history.join(u'\n'), 9);
    }
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// An image with a ring at the pixel, for the quiz's question text.
QImage Ringed(const QImage& picture, QPointF at)
{
    // The painter works on its own image, so the picture passed in stays without a ring.
    QImage ringed = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&ringed);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(230, 0, 0), 4));
    // With a pen 4 wide the ring covers the distance from 8.5 to 12.5 pixels around the middle,
    // leaving the pixel and its neighbours free.
    painter.drawEllipse(at, 10.5, 10.5);
    return ringed;
}

// Moodle expects the words in a text element inside the named one. The writer escapes them for
// XML, so with html set they must already be HTML.
void XmlText(QXmlStreamWriter& xml, const QString& element, const QString& text, bool html)
{
    xml.writeStartElement(element);
    if (html)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

// Must be written inside the element whose text shows the picture, and under the name used in its
// ImageTag, or Moodle can't match the two.
void XmlFile(QXmlStreamWriter& xml, const QString& name, const QImage& picture)
{
    xml.writeStartElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
    xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
    xml.writeCharacters(QString::fromLatin1(PngBytes(picture).toBase64()));
    xml.writeEndElement();
}

// Escaped for HTML here and once more for XML by the writer: "a < b" becomes "a &lt; b" in the
// paragraph and "a &amp;lt; b" in the file. Each reader undoes one layer.
QString Paragraph(const QString& text)
{
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

QString ImageTag(const QString& name, const QString& alt)
{
    // Moodle puts the address of the embedded files in place of @@PLUGINFILE@@. The alternative
    // text is escaped because a quotation mark would end the attribute, and both values go into
    // one arg() call, so a "%1" within the first is not filled by the second.
    return QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"%2\"></p>").arg(name, alt.toHtmlEscaped());
}

void MoodleQuestion(QXmlStreamWriter& xml, const Lesson& lesson, int page, ClientSize size)
{
    const LessonPage& lessonPage = lesson.pages.at(static_cast<std::size_t>(page));
    const LessonQuestion& question = *lessonPage.question;
    const QuestionPictures pictures = DrawQuestionPictures(lesson, page, size);
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
    xml.writeStartElement(QStringLiteral("name"));
    xml.writeTextElement(QStringLiteral("text"), QCoreApplication::translate("LessonHandouts", "%1 – Seite %2").arg(lesson.title).arg(page + 1));
    xml.writeEndElement();
    // The question text: for a pixel question the scene before with the pixel ringed.
    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    QString text = Paragraph(question.text);
    const QString beforeName = QStringLiteral("seite-%1-vorher.png").arg(page + 1);
    // Kept in one flag, so the image tag in the text and the embedded file are written together or
    // not at all.
    const bool before = question.kind == LessonQuestion::Kind::Pixel && !pictures.before.isNull();
    if (question.kind == LessonQuestion::Kind::Pixel)
        text += Paragraph(QCoreApplication::translate("LessonHandouts", "Das markierte Pixel: %1,%2").arg(question.pixel.x()).arg(question.pixel.y()));
    if (before)
        text += ImageTag(beforeName, QCoreApplication::translate("LessonHandouts", "Vorher: Seite %1").arg(page));
    xml.writeTextElement(QStringLiteral("text"), text);
    if (before)
        XmlFile(xml, beforeName, Ringed(pictures.before, PixelIn(lessonPage, size)));
    xml.writeEndElement();
    // Moodle shows this after the answer, whichever was chosen. The note belongs here and not in
    // the question text, where it could tell the answer.
    XmlText(xml, QStringLiteral("generalfeedback"), Paragraph(lessonPage.note), true);
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
    // The numbers are the lesson's: "Bild 2" must stay the second picture.
    xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("123"));
    for (int i = 0; i < question.ChoiceCount(); ++i) {
        xml.writeStartElement(QStringLiteral("answer"));
        // The full mark goes to the choice whose index is the lesson's answer, in keeping with
        // "single" above.
        xml.writeAttribute(QStringLiteral("fraction"), i == question.answer ? QStringLiteral("100") : QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        if (question.kind == LessonQuestion::Kind::Picture) {
            const QString name = QStringLiteral("seite-%1-bild-%2.png").arg(page + 1).arg(i + 1);
            xml.writeTextElement(QStringLiteral("text"), ImageTag(name, ChoiceWords(question, i)));
            // DrawQuestionPictures draws one candidate per choice in the same order, so the index
            // fits.
            XmlFile(xml, name, pictures.candidates.at(static_cast<std::size_t>(i)));
        } else {
            xml.writeTextElement(QStringLiteral("text"), Paragraph(ChoiceWords(question, i)));
        }
        XmlText(xml, QStringLiteral("feedback"), QString(), true);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

}  // namespace

// Fills the candidates or the pair before and after, depending on the kind; the other fields stay
// empty or null. Callers test `before` for null, which it is on page 0.
QuestionPictures DrawQuestionPictures(const Lesson& lesson, int page, ClientSize size)
{
    const LessonQuestion& question = QuestionOf(lesson, page);
    QuestionPictures pictures;
    if (question.kind == LessonQuestion::Kind::Picture) {
        for (int i = 0; i < question.ChoiceCount(); ++i)
            pictures.candidates.push_back(ChoicePicture(lesson, page, i, size));
    } else {
        if (page > 0)
            pictures.before = PagePicture(lesson, page - 1, size);
        pictures.after = PagePicture(lesson, page, size);
    }
    return pictures;
}

QByteArray LessonPdf(const Lesson& lesson, Handout handout, ClientSize size)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer before the bytes are returned. The
        // PDF's closing part is written only when painting ends, so a return from inside could
        // hand out an unfinished file.
        QPdfWriter writer(&buffer);
        // Set before the painter and PdfPages are made, because both the page's size in units and
        // the gap follow from it.
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                         QPageLayout::Millimeter));
        writer.setTitle(lesson.title);
        writer.setCreator(QStringLiteral("kalverotinen"));
        QPainter painter(&writer);
        PdfPages pdf(writer, painter);
        pdf.Text(lesson.title, 18, true);
        pdf.Text(handout == Handout::Worksheet ? QCoreApplication::translate("LessonHandouts", "Arbeitsblatt – Name: ______________________") : QCoreApplication::translate("LessonHandouts", "Lösungen"), 11);
        pdf.Space(1);
        for (int page = 0; page < static_cast<int>(lesson.pages.size()); ++page) {
            const LessonPage& lessonPage = lesson.pages[static_cast<std::size_t>(page)];
            // A page with a question leaves its note to the key. A page without one prints its
            // note on worksheet and key alike, and with no note either it adds just the space.
            if (lessonPage.question)
                PdfQuestion(pdf, lesson, page, handout, size);
            else if (!lessonPage.note.isEmpty())
                pdf.Text(QCoreApplication::translate("LessonHandouts", "Seite %1: %2").arg(page + 1).arg(lessonPage.note), 11);
            pdf.Space(1);
        }
    }
    return pdf;
}

QByteArray LessonMoodleXml(const Lesson& lesson, ClientSize size)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    // Pages without a question are passed over but still counted, so a question's name and its
    // file names carry the page number the lesson shows.
    for (int page = 0; page < static_cast<int>(lesson.pages.size()); ++page)
        if (lesson.pages[static_cast<std::size_t>(page)].question)
            MoodleQuestion(xml, lesson, page, size);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace kalv
