#include "platform/CommandLine.h"
#include "platform/QtTranslations.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace platform {

namespace {

// Options that QGuiApplication and QApplication take out of argv themselves: known
// here too so that "-platform offscreen" is not refused as unknown.
void AddQtOptions(QCommandLineParser& parser)
{
    static const char* const withValue[] = {"platform",      "platformpluginpath",
                                            "platformtheme", "plugin",
                                            "qmljsdebugger", "qwindowgeometry",
                                            "qwindowicon",   "qwindowtitle",
                                            "session",       "display",
                                            "geometry",      "name",
                                            "title",         "style",
                                            "stylesheet"};
    static const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        // The value name makes the option take an argument, so in "-style fusion" the second word
        // belongs to the option and is not read as a file.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        // Without a value name the option stands alone: in "-sync a.txt" the second word stays a
        // positional argument.
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString Usage(QCommandLineParser& parser, const ProgramIdentity& program)
{
    // Qt's help starts with the running executable's path; ours names the program.
    const QString text = parser.helpText();
    // From here on Qt's text is kept, line break included; -1 means it had a single line, and then
    // just a line break follows our own first line.
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    // Qt's own words, so that its translation covers the line as it covers the rest.
    QString usage =
        QCoreApplication::translate("QCommandLineParser", "Usage: %1")
            .arg(program.name + QLatin1Char(' ') + QCoreApplication::translate("QCommandLineParser", "[options]"));
    if (program.takesFile)
        usage += QStringLiteral(" [file]");
    return usage + (firstLineEnd < 0 ? QStringLiteral("\n") : text.mid(firstLineEnd));
}

void Print(std::FILE* stream, const QString& text)
{
    if (text.isEmpty())
        return;
    // The converted bytes are a temporary that lives until the end of this statement, long enough
    // for fputs to read them.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

QString ProjectVersion() { return QStringLiteral(LABS_VERSION); }

CommandLineOutcome ParseCommandLine(const QStringList& arguments, const ProgramIdentity& program)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(program.description);
    // Not addHelpOption(): it brings --help-all, which would list Qt's options, and
    // ours are hidden (they only keep "-platform name" from being refused).
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    if (program.takesFile)
        parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Файл, открываемый при запуске."),
                                     QStringLiteral("[file]"));
    AddQtOptions(parser);

    CommandLineOutcome outcome;
    if (!parser.parse(arguments)) {
        outcome.standardError = parser.errorText() + QLatin1Char('\n') + Usage(parser, program);
        outcome.exitCode = 2;
        return outcome;
    }
    if (parser.isSet(help)) {
        outcome.standardOutput = Usage(parser, program);
        outcome.exitCode = 0;
        return outcome;
    }
    if (parser.isSet(version)) {
        outcome.standardOutput = QStringLiteral("%1 %2\n").arg(program.name, ProjectVersion());
        outcome.exitCode = 0;
        return outcome;
    }
    outcome.files = parser.positionalArguments();
    return outcome;
}

std::optional<int> HandleCommandLine(int argc, char** argv, const ProgramIdentity& program)
{
    // A plain core application decodes argv and lets Qt's option texts be translated;
    // it is gone before the program makes its own application object.
    auto core = std::make_unique<QCoreApplication>(argc, argv);
    // Comes before parsing because the option texts and error messages are translated at the
    // moment they are built.
    InstallQtTranslations(*core);
    const CommandLineOutcome outcome = ParseCommandLine(QCoreApplication::arguments(), program);
    Print(stdout, outcome.standardOutput);
    Print(stderr, outcome.standardError);
    return outcome.exitCode;
}

void ApplyProgramIdentity(const ProgramIdentity& program) { QGuiApplication::setDesktopFileName(program.desktopId); }

}  // namespace platform
