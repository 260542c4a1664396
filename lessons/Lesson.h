#pragma once
// A lesson a teacher prepares: a title, a language and pages, each a state
// of the scene (as the command line names it), a note beside the scene and
// optionally a question the learner answers before seeing the state.
//
// Pictures follow the window: a page's picture is what the scene shows
// after the pages before it were shown, since the GL state one example
// leaves reaches the next (docs/scene-state.md). Pixels are counted as the
// command line counts them, in a picture of its default size.
//
// Stored as JSON (*.kalv.json); the format and one example are in the
// README.

#include "Language.h"
#include "LessonState.h"

#include <QCoreApplication>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kalv {

inline constexpr int kLessonFormat = 1;
// The frame a pixel question's pixel is counted in unless the file names
// another (the command line's default picture).
inline constexpr QSize kLessonFrame{1280, 1000};
// What a lesson file, and each text in it, may hold at most: a lesson is
// read whole, and its texts are laid out in the window.
inline constexpr qint64 kMaxLessonBytes = 8 * 1024 * 1024;
inline constexpr int kMaxNoteLength = 4000;
inline constexpr int kMaxTextLength = 500;  // a title, a question, an object's name
inline constexpr int kMaxLessonPages = 1000;
// The pixel question's choice for "no object wins: the clear colour stays".
// A key like the objects' names, shown through ObjectName (HistoryText.h).
inline constexpr const char* kNoObject = QT_TRANSLATE_NOOP("Objects", "keins / Hintergrund");

// One candidate of a "Which picture?" question.
struct PictureChoice {
    LessonState state;
    // Drawn from a fresh start after these states instead of after the pages
    // before the question's page: for a picture that history cannot give.
    std::optional<std::vector<LessonState>> after;
};

struct LessonQuestion {
    enum class Kind { Picture, Pixel };
    Kind kind = Kind::Picture;
    QString text;
    std::vector<PictureChoice> pictures;  // Picture: two to four candidates
    QPoint pixel;                          // Pixel: the marked pixel, origin top left
    QSize frame = kLessonFrame;            // Pixel: the frame the pixel is counted in
    QStringList objects;                   // Pixel: the scene's object names, or kNoObject
    int answer = 0;                        // the right choice, from 0 (in the file from 1)

    int ChoiceCount() const
    {
        return kind == Kind::Picture ? static_cast<int>(pictures.size()) : static_cast<int>(objects.size());
    }
};

struct LessonPage {
    LessonState state;
    QString note;
    std::optional<LessonQuestion> question;  // about this page's state
};

struct Lesson {
    QString title;
    Language language = Language::German;
    std::vector<LessonPage> pages;
};

struct LessonRead {
    std::optional<Lesson> lesson;
    // One line naming the file, the page and the key (and the line where
    // the JSON parser gives one), when lesson is empty.
    QString error;
    QStringList ignored;  // keys this version does not know, as "Seite 2: farbe"
};

// Reads and checks a lesson; `name` stands for the file in messages. Keys
// this version does not know are ignored, so newer files open here.
LessonRead ParseLesson(const QByteArray& json, const QString& name);
// The same from a file, with one log line listing the ignored keys.
LessonRead LoadLesson(const QString& path);

QByteArray LessonJson(const Lesson& lesson);
// Through QSaveFile: an existing file is replaced only by a complete one.
// Empty on success, else the system's reason.
QString SaveLesson(const Lesson& lesson, const QString& path);

}  // namespace kalv
