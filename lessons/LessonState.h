#pragma once
// A lesson page's state: the same names and value rules as the command
// line, so that a state read from a lesson and the same options typed in
// a terminal draw the same picture. The keys are the table's state options
// (OptionTable.h), read by the command line's own rules (ReadOptions): a
// rule changed there holds here too.

#include "CommandLine.h"

#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kalv {

struct LessonState {
    QJsonObject keys;            // the known keys as read, written back as they are
    CommandLineOptions options;  // the same, as the command line reads them
};

struct LessonStateRead {
    LessonState state;
    QString key;      // on failure: the key at fault
    QString problem;  // on failure: why, in the interface's language; empty on success
    QStringList ignored;  // keys this version does not know
};

// Reads a state object; `extra` names keys the caller reads itself (not
// reported as unknown).
LessonStateRead ReadLessonState(const QJsonObject& json, const QStringList& extra = {});

// The command line that gives the same state ("--example 6.1 --value1 3").
QStringList LessonStateArguments(const LessonState& state);

// Checks an "X,Y" pixel by the command line's rule for --history: empty
// when it is one, else why not.
QString PixelProblem(const QString& text);
// The same for a pixel of a frame of this size.
QString PixelProblem(const QString& text, QSize frame);
// "WxH" by the command line's rule for --size; nullopt when it is none.
std::optional<QSize> ParseFrameSize(const QString& text);

}  // namespace kalv
