#pragma once
// The lessons that come with the program, one per example and language,
// built into it (the same files are installed for teachers to copy).

#include "Language.h"

#include <QString>

#include <vector>

namespace kalv {

struct BuiltInLesson {
    QString path;   // a resource path LoadLesson reads
    QString title;  // as the file gives it
};

// The lessons in `language`, in the order of their examples.
std::vector<BuiltInLesson> BuiltInLessons(Language language);

}  // namespace kalv
