#pragma once
// The five examples, one row each: everything the program knows about an
// example besides how it draws. The menu bar, its full-screen copies, the
// Ctrl+digit keys, the command line, the picture name, the title line and
// what a screen reader hears all read this table. A sixth example is one
// row here and its draw function.

#include "DrawTools.h"
#include "ViewState.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>

namespace kalv {

struct Example {
    std::int8_t id;            // ExampleId
    const char* number;        // "6.1": what teachers and the command line call it
    int submenu;               // the menu bar's submenu: 0 "Beispiele 6.1-6.3", 1 "Beispiele 6.4+6.5"
    const char* designerName;  // the menu item's designer name ("Fall1")
    const char* menuCaption;   // source text in the "ExampleMenu" context
    const char* menuHint;      // the item's hint where the designer gave one, else nullptr
    int digit;                 // Ctrl+digit chooses it
    const char* title;         // the title line, source text in the "Scenes" context
    void (*draw)(const ViewState& state, const FontBases& fonts);
    // The GL setting Value1 chooses, in words for a screen reader.
    QString (*visibility)(std::int32_t value1, const QLocale& locale);
};

// In the order the menu lists them.
extern const std::array<Example, 5> kExamples;

// The row of an ExampleId; nullptr for an id that names no example.
const Example* FindExample(std::int8_t id);

}  // namespace kalv
