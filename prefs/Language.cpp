/*
 * Keeps the program's catalogue, Qt's own catalogue and the default locale in step with one
 * language. Set settles the catalogue first, since a failed load turns English into German, and
 * only then lets the toolkit and the locale follow the result. ActiveLanguage owns both
 * translators, because installing one does not hand it over to Qt.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kalv {
namespace {

QLocale LocaleOf(Language language)
{
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::German, QLocale::Germany);
}

}  // namespace

QString ToolkitGermanCatalogue()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
}

// The match is exact and case-sensitive: "DE" or "en_US" gives nullopt.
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
    // previousDefault_ was copied in the initializer, before this replaces the default. Qt's
    // German catalogue is not loaded until Set runs.
    QLocale::setDefault(LocaleOf(Language::German));
}

ActiveLanguage::~ActiveLanguage()
{
    RemoveCatalogue();
    // English here means no toolkit catalogue: the call only removes the one installed.
    FollowToolkit(Language::English);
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
    // With a catalogue already installed, asking for English again keeps it and ignores the
    // catalogue argument.
    if (wanted == Language::English && !translator_) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(catalogue) && !translator->isEmpty() &&
            QCoreApplication::installTranslator(translator.get())) {
            translator_ = std::move(translator);
        } else {
            qWarning("kalverotinen: Übersetzung \"%s\" nicht lesbar, die Oberfläche bleibt deutsch",
                     qPrintable(catalogue));
            // From here on the call continues as one for German, so the caller gets German back.
            wanted = Language::German;
        }
    } else if (wanted == Language::German) {
        RemoveCatalogue();
    }
    current_ = wanted;
    FollowToolkit(current_);
    QLocale::setDefault(LocaleOf(current_));
    return current_;
}

void ActiveLanguage::FollowToolkit(Language language)
{
    if (language == Language::English) {
        if (toolkit_)
            QCoreApplication::removeTranslator(toolkit_.get());
        toolkit_.reset();
        return;
    }
    if (toolkit_)
        return;
    // Without it (the package missing) Qt's few own words stay English:
    // worth a line in the log, not a German interface lost.
    auto toolkit = std::make_unique<QTranslator>();
    // After a failure toolkit_ stays empty, so the next Set that ends in German tries again.
    if (toolkit->load(ToolkitGermanCatalogue()) && QCoreApplication::installTranslator(toolkit.get()))
        toolkit_ = std::move(toolkit);
    else
        qWarning("kalverotinen: Qt-Übersetzung \"%s\" nicht lesbar, Qts eigene Wörter bleiben englisch",
                 qPrintable(ToolkitGermanCatalogue()));
}

}  // namespace kalv
