#pragma once
#include <QString>
#include <functional>

class QCoreApplication;
class QTranslator;

// Qt's own texts (file dialogs, standard buttons) in the programs' language. The
// programs are Russian, so Qt speaks Russian too, unless the locale variables ask for
// another language that Qt has a translation for.
namespace platform {

// The language of Qt's texts: the first set of LC_ALL, LC_MESSAGES and LANG decides,
// as for any program; "ru", no language, "C" and "POSIX" give "ru"; a language for
// which qtHas answers true gives that language ("en" always: Qt's own); any other
// gives "ru".
QString QtTextLanguage(const QString& lcAll, const QString& lcMessages, const QString& lang,
                       const std::function<bool(const QString& language)>& qtHas);

// Loads qtbase_<language> from Qt's translations folder into the application (which
// owns the translator). Null when none was loaded: English, or the file is missing.
// Also makes that language the framework's (see FrameworkLanguage), loaded or not.
QTranslator* InstallQtTranslations(QCoreApplication& app);

// The language the framework's own texts (the field exchange's refusals) speak:
// "ru" gives them in Russian, anything else in English. "en" until
// InstallQtTranslations or SetFrameworkLanguage chooses.
QString FrameworkLanguage();
void SetFrameworkLanguage(const QString& language);

}  // namespace platform
