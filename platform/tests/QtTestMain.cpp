#include "platform/Fonts.h"
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// gtest_discover_tests runs the binary without the test environment, so the
// platform is chosen here when nothing else chose it.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    // The faces a Linux system has installed come with the Windows build, beside the
    // tests as beside the programs; each test runs in a process of its own.
    platform::RegisterFontFiles(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
#endif
    // What the programs remember goes to a folder of this run, not to the user's settings.
    const QTemporaryDir settings;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
#ifdef Q_OS_WIN
    // The native format there is the registry, which setPath does not move: files.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    return RUN_ALL_TESTS();
}
