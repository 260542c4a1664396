#pragma once
// The interface's language: German, the program's own, or English through
// Qt's translation system. German whatever the system's locale; English only
// when chosen (command line or the context menu, which remembers it).

#include <QLocale>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QTranslator;

namespace kalv {

enum class Language : std::int8_t { German = 0, English = 1 };

// "de" or "en"; anything else is no language.
std::optional<Language> ParseLanguage(const QString& code);
QString LanguageCode(Language language);

// The English catalogue built into the program.
inline constexpr const char* kEnglishCatalogue = ":/i18n/kalverotinen_en.qm";

// Qt's own German catalogue (shortcut names, dialog buttons), as Debian
// installs it with the toolkit's translations.
QString ToolkitGermanCatalogue();

// While it lives, the application speaks the language set: the catalogue
// installed for English, Qt's own catalogue for German (the toolkit's source
// texts are English), and the default locale (decimal separators) of the
// language. Destroying it leaves the application as it found it.
class ActiveLanguage {
public:
    ActiveLanguage();
    ~ActiveLanguage();
    ActiveLanguage(const ActiveLanguage&) = delete;
    ActiveLanguage& operator=(const ActiveLanguage&) = delete;

    // Returns the language in effect: German, with one log line, when the
    // catalogue is missing or cannot be read.
    Language Set(Language wanted, const QString& catalogue = QString::fromLatin1(kEnglishCatalogue));
    Language Current() const { return current_; }

private:
    void RemoveCatalogue();
    void FollowToolkit(Language language);

    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> toolkit_;  // Qt's German texts
    QLocale previousDefault_;
    Language current_ = Language::German;
};

}  // namespace kalv
