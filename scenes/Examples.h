#pragma once
// The examples, one row each: everything the program knows about an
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
#include <cstddef>
#include <cstdint>

namespace kalv {

struct Example {
    std::int8_t id;            // ExampleId
    const char* number;        // "6.1": what teachers and the command line call it
    int submenu;               // the menu bar's submenu: 0 "Beispiele 6.1-6.3", 1 "Beispiele 6.4+6.5"
    const char* designerName;  // the menu item's designer name ("Fall1")
    const char* menuCaption;   // source text in the "ExampleMenu" context
    const char* menuHint;      // the item's hint where the designer gave one, else nullptr
    int digit;                 // Ctrl+digit chooses it; 0: no key
    const char* title;         // the title line, source text in the "Scenes" context
    void (*draw)(const ViewState& state, const FontBases& fonts);
    // The GL setting Value1 chooses, in words for a screen reader.
    QString (*visibility)(std::int32_t value1, const QLocale& locale);
};

// The rows in the order the menu lists them; a view, so that the program
// reads a table of any length through it.
class ExampleTable {
public:
    template <std::size_t N>
    constexpr explicit ExampleTable(const std::array<Example, N>& rows) : rows_(rows.data()), size_(N)
    {
    }
    constexpr const Example* begin() const { return rows_; }
    constexpr const Example* end() const { return rows_ + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr const Example& operator[](std::size_t row) const { return rows_[row]; }

private:
    const Example* rows_;
    std::size_t size_;
};

// The program's five examples.
extern const std::array<Example, 5> kBuiltInExamples;

// The table every part of the program reads. It is defined alone in
// ExampleTable.cpp, so that a test program that defines kExamples itself
// (with a row more) is linked with its own table instead of that one.
extern const ExampleTable kExamples;

// The row of an ExampleId; nullptr for an id that names no example.
const Example* FindExample(std::int8_t id);

}  // namespace kalv
