#pragma once
// A lesson on paper and in the course's learning platform: a worksheet
// (PDF: the title, the pages' notes, each question with its candidates'
// pictures and boxes for "Ich erwarte …" and "Weil …"), its answer key
// (the answers, the right picture framed, the notes the window shows after
// the answer and each pixel's history) and a Moodle XML quiz (one multiple
// choice question per lesson question, pictures embedded). Every picture
// is drawn headless as the lesson shows it, at `size`; the texts are in the
// language installed.

#include "Lesson.h"
#include "Render.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace kalv {

enum class Handout { Worksheet, AnswerKey };

// The pictures of one question, in the order the handouts show them.
struct QuestionPictures {
    std::vector<QImage> candidates;  // a picture question's choices
    QImage before;                   // a pixel question: the page before, or null on the first page
    QImage after;                    // a pixel question: the page's own picture (for the answer)
};

// Drawn headless; may throw GLBindingError.
QuestionPictures DrawQuestionPictures(const Lesson& lesson, int page, ClientSize size);

// A PDF made in memory (QPdfWriter); drawing may throw GLBindingError.
QByteArray LessonPdf(const Lesson& lesson, Handout handout, ClientSize size);

// A Moodle XML quiz (QXmlStreamWriter); drawing may throw GLBindingError.
QByteArray LessonMoodleXml(const Lesson& lesson, ClientSize size);

}  // namespace kalv
