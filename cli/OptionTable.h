#pragma once
// The command line's options, one row each: the parser, its help, a lesson
// page's state keys and the options --lesson refuses all read this table.
// An option more is one row here and its reading in CommandLine.cpp.

#include <QString>
#include <QStringList>
#include <QStringView>

#include "ToolRegistry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kalv {

// What an option's value is, as a terminal or a lesson's JSON gives it.
enum class OptionValue : std::int8_t {
    None,     // a flag: given or not (JSON true or false)
    Text,     // JSON: a string
    Integer,  // JSON: a number, read by the integer rule
    Number,   // JSON: a number
};

// Whether a lesson page's state holds the option.
enum class StateOption : std::int8_t {
    No,
    // The scene a page shows: the page gives it, so --lesson refuses it.
    Scene,
    // A page may hold it beside the scene; with --lesson it is the run's.
    Beside,
};

struct Option {
    const char* name;       // without the dashes; also the key of a lesson page's state
    char shortName;         // the one-letter form, or 0
    OptionValue value;
    const char* help;       // source text in the "CommandLine" context; completed by `complete` where given
    const char* valueName;  // the value's placeholder in the help, source text; nullptr for a flag
    StateOption state;
    QString (*complete)(const QString& help);  // fills in what the help names from another table; may be nullptr
};

// In the order the help lists them.
extern const std::array<Option, 51> kOptions;

// The row of an option's name (without dashes); nullptr for none.
const Option* FindOption(QStringView name);

// The help of a row in the language installed.
QString OptionHelp(const Option& option);

// The tools --tools switches on, one row each, made from the rows of the
// tools' registry that have a name there.
struct ToolOption {
    ToolId id;                   // its row in the tools' registry
    const char* name;            // as --tools takes it
    const char* words;           // what the help says it is, source text in the "CommandLine" context
    bool alsoWithoutWindow;      // also for --snapshot and --gif
};

const std::vector<ToolOption>& ToolOptions();

// "a, b und c" in the language installed.
QString ListedWithAnd(const QStringList& items);

}  // namespace kalv
