/*
 * Switches the interface and the default locale between German and English. German is the language
 * of the source texts and needs no catalogue, so English is in effect only while a translator is
 * installed. An ActiveLanguage undoes both when it ends.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace kalv {
namespace {

QLocale LocaleOf(Language language)
{
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::German, QLocale::Germany);
}

}  // namespace

// Codes must match exactly: "DE" or "de_DE" gives no language.
std::optional<Language> ParseLanguage(const QString& code)
{
    if (code == QLatin1String("de"))
        return Language::German;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

ActiveLanguage::ActiveLanguage() : previousDefault_(QLocale())
{
    QLocale::setDefault(LocaleOf(Language::German));
}

ActiveLanguage::~ActiveLanguage()
{
    RemoveCatalogue();
    QLocale::setDefault(previousDefault_);
}

void ActiveLanguage::RemoveCatalogue()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
}

Language ActiveLanguage::Set(Language wanted, const QString& catalogue)
{
    // English asked for again keeps the translator already installed, whatever catalogue is named.
    if (wanted == Language::English && !translator_) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that loads but holds no texts counts as unreadable too.
        if (translator->load(catalogue) && !translator->isEmpty() &&
            QCoreApplication::installTranslator(translator.get())) {
            translator_ = std::move(translator);
        } else {
            qWarning("kalverotinen: Übersetzung \"%s\" nicht lesbar, die Oberfläche bleibt deutsch",
                     qPrintable(catalogue));
            wanted = Language::German;
        }
    } else if (wanted == Language::German) {
        RemoveCatalogue();
    }
    current_ = wanted;
    QLocale::setDefault(LocaleOf(current_));
    // The language now in effect, which is German when the English catalogue failed.
    return current_;
}

}  // namespace kalv
