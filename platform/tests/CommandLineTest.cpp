#include "platform/CommandLine.h"
#include "platform/DataExchange.h"
#include "platform/QtTranslations.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The first field is the name printed in the usage and version texts, the third the description
// under the usage line.
const ProgramIdentity kViewer{QStringLiteral("viewer"), QStringLiteral("org.example.viewer"),
                              QStringLiteral("Показывает кадры."), true};

CommandLineOutcome Parse(QStringList arguments)
{
    // The parser expects the program path first, as in argv, so callers pass only what a user
    // would type after it.
    arguments.prepend(QStringLiteral("/opt/x/bin/viewer"));
    return ParseCommandLine(arguments, kViewer);
}

}  // namespace

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputAndEnd)
{
    for (const char* option : {"--help", "-h"}) {
        const CommandLineOutcome r = Parse({QString::fromLatin1(option), QStringLiteral("frame.bit")});
        ASSERT_EQ(r.exitCode, 0) << option;
        EXPECT_TRUE(r.standardOutput.startsWith(QStringLiteral("Usage: viewer [options] [file]\nПоказывает кадры.\n")))
            << r.standardOutput.toStdString();
        EXPECT_TRUE(r.standardOutput.contains(QStringLiteral("--version")));
        EXPECT_TRUE(r.standardError.isEmpty());
    }
    // At least two numeric parts are required: 1.2 and 1.2.3 match, 1 and 1.2-rc do not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+(\\.[0-9]+)*$")).match(ProjectVersion()).hasMatch())
        << ProjectVersion().toStdString();
    for (const char* option : {"--version", "-v"}) {
        const CommandLineOutcome r = Parse({QString::fromLatin1(option)});
        EXPECT_EQ(r.exitCode, 0) << option;
        EXPECT_EQ(r.standardOutput, QStringLiteral("viewer %1\n").arg(ProjectVersion()));
    }
}

TEST(CommandLine, AnUnknownOptionEndsWithStatusTwoAndTheUsageOnStandardError)
{
    // The flag --version takes no value, and -platform is a Qt option that lacks its value here;
    // the next test passes it with one.
    for (const char* option : {"--bogus", "-x", "--version=3", "-platform", "--help-all"}) {
        const CommandLineOutcome r = Parse({QString::fromLatin1(option)});
        EXPECT_EQ(r.exitCode, 2) << option;
        EXPECT_TRUE(r.standardOutput.isEmpty());
        EXPECT_TRUE(r.standardError.contains(QStringLiteral("Usage: viewer [options] [file]"))) << option;
    }
}

TEST(CommandLine, QtOptionsAndFilesGoOnToTheProgram)
{
    // Qt options come with their value as a separate argument, joined by an equals sign, or with
    // none. After the double dash even a word with a leading dash is a file.
    const CommandLineOutcome r = Parse({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                        QStringLiteral("--style=fusion"), QStringLiteral("-reverse"),
                                        QStringLiteral("frame.bit"), QStringLiteral("--"), QStringLiteral("-odd.bit")});
    EXPECT_FALSE(r.exitCode.has_value());
    // The word offscreen is missing from the list because it was consumed as the value of
    // -platform.
    EXPECT_EQ(r.files, QStringList({QStringLiteral("frame.bit"), QStringLiteral("-odd.bit")}));
    EXPECT_TRUE(r.standardOutput.isEmpty() && r.standardError.isEmpty());
}

TEST(QtTranslations, RussianUnlessTheLocaleAsksForAnotherLanguageQtHas)
{
    // English is not in this list, yet en_GB must still give en: Qt's source texts are English and
    // need no translation.
    const auto qtHas = [](const QString& language) {
        return language == QLatin1String("de") || language == QLatin1String("pt_BR") || language == QLatin1String("ru");
    };
    // The first non-empty variable decides, in the order LC_ALL, LC_MESSAGES, LANG. So C in LC_ALL
    // gives Russian although de_AT follows it. A territory without its own translation falls back
    // to the bare language: de_AT gives de.
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    } cases[] = {
        {"", "", "", "ru"},
        {"", "", "C.UTF-8", "ru"},
        {"", "", "POSIX", "ru"},
        {"", "", "ru_RU.UTF-8", "ru"},
        {"", "", "de_DE.UTF-8@euro", "de"},
        {"", "", "pt_BR.UTF-8", "pt_BR"},
        {"", "", "pt_PT.UTF-8", "ru"},  // no translation for it: Russian, not English
        {"", "", "en_GB.UTF-8", "en"},
        {"", "de_AT", "en_US.UTF-8", "de"},
        {"C", "de_AT", "en_US.UTF-8", "ru"},
        {"ru_UA.UTF-8", "", "de_DE", "ru"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtTextLanguage(QString::fromLatin1(c.lcAll), QString::fromLatin1(c.lcMessages),
                                 QString::fromLatin1(c.lang), qtHas),
                  QString::fromLatin1(c.language))
            << c.lcAll << " | " << c.lcMessages << " | " << c.lang;
}

TEST(QtTranslations, QtsStandardButtonsSpeakRussian)
{
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
    if (!QFileInfo::exists(file))
        GTEST_SKIP() << "no " << file.toStdString() << " (package qt6-translations-l10n; scripts/setup installs it)";
    // An unset variable comes back as a null array, a variable set to nothing as an empty one; the
    // restoring loop relies on that difference.
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    // Both variables outrank LANG, so they must be gone for the values set below to count.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "C.UTF-8");
    QTranslator* translator = InstallQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr);
    {
        // The buttons take their texts when the box creates them, so it is built only after the
        // translator is installed.
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
        EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Да"));
    }
    // The field exchange's refusals follow the language chosen for Qt.
    EXPECT_EQ(IntegerRangeMessage(1, 32), QStringLiteral("Введите целое число от 1 до 32."));
    EXPECT_EQ(MaxCharsMessage(25), QStringLiteral("Введите не более 25 символов."));
    QCoreApplication::removeTranslator(translator);
    delete translator;

    qputenv("LANG", "en_US.UTF-8");
    // Null is the expected result for English, not a failure, and the messages below must switch
    // language with it.
    EXPECT_EQ(InstallQtTranslations(*qApp), nullptr);
    EXPECT_EQ(IntegerRangeMessage(1, 32), QStringLiteral("Please enter an integer between 1 and 32."));
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i)
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
}
