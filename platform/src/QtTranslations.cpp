/*
 * Chooses the language of Qt's own texts from the locale variables and installs the matching
 * qtbase translation. QtTextLanguage makes the choice and asks a callback which translations
 * exist, so it touches neither environment nor files itself. InstallQtTranslations supplies both
 * and records the result for FrameworkLanguage.
 */
#include "platform/QtTranslations.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

QString TranslationFile(const QString& language)
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(language);
}

// "de_DE.UTF-8@euro" -> "de_DE": Qt names a few translations by the whole name
// (pt_BR, zh_CN), so that is tried before the bare language.
QString LocaleName(const QString& locale)
{
    return locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
}

// A local static is built at its first use, so no QString is constructed before main.
QString& ChosenLanguage()
{
    static QString language = QStringLiteral("en");
    return language;
}

}  // namespace

QString FrameworkLanguage() { return ChosenLanguage(); }

void SetFrameworkLanguage(const QString& language) { ChosenLanguage() = language; }

QString QtTextLanguage(const QString& lcAll, const QString& lcMessages, const QString& lang,
                       const std::function<bool(const QString& language)>& qtHas)
{
    // The first variable that is not empty decides alone. With LC_ALL empty and LC_MESSAGES
    // "pt_BR.UTF-8", LANG is ignored; "pt_BR" is tried, then "pt", then Russian is taken.
    const QString locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    QString name = LocaleName(locale);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QStringLiteral("ru");
    QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    // These two are accepted without asking for a file.
    if (language == QLatin1String("ru") || language == QLatin1String("en"))
        return language;
    if (qtHas(name))
        return name;
    if (qtHas(language))
        return language;
    return QStringLiteral("ru");
}

QTranslator* InstallQtTranslations(QCoreApplication& app)
{
    const QString language = QtTextLanguage(
        qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"),
        [](const QString& candidate) { return QFileInfo::exists(TranslationFile(candidate)); });
    SetFrameworkLanguage(language);
    // Qt's built-in texts are English, so no translator is needed and null is not an error here.
    if (language == QLatin1String("en"))
        return nullptr;
    // The application owns the translator; one that fails to load or install is deleted at once.
    auto* translator = new QTranslator(&app);
    if (!translator->load(TranslationFile(language)) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace platform
