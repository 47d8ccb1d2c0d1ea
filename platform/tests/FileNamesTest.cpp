#include "platform/FileNames.h"
#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

#ifndef _WIN32
// Every name comes back byte for byte; UTF-8 reads as Qt reads it, and each byte of
// what is not UTF-8 stands for itself, so no two names become one.
TEST(FileNames, NamesThatAreNoUtf8KeepTheirBytes)
{
    const struct {
        const char* what;
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"ASCII", "frame.bit", true},
        {"Cyrillic and CJK", "кадр-日本.bit", true},
        {"a four-byte character", "\xF0\x9F\x98\x80.bit", true},
        {"Windows-1251", "\xEA\xE0\xE4\xF0.bit", false},
        {"a lone 0xFF", "a\xFF.bit", false},
        {"a sequence cut short", "a\xD0", false},
        {"an overlong slash", "\xC0\xAF", false},
        {"an encoded surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = FileNameFromSystem(c.bytes);
        EXPECT_EQ(SystemFileName(name), c.bytes);
        EXPECT_EQ(SystemPath(name).native(), c.bytes.toStdString());
        if (c.utf8)
            EXPECT_EQ(name, QString::fromUtf8(c.bytes));
        else
            EXPECT_NE(QFile::encodeName(QString::fromUtf8(c.bytes)), c.bytes);  // what Qt alone gives
    }
    EXPECT_EQ(FileNameFromSystem("a\xFF"), QStringLiteral("a") + QChar(0xDCFF));
    EXPECT_NE(FileNameFromSystem("\xFF"), FileNameFromSystem("\xFE"));
    // A stray half of a pair typed into a field names no byte.
    EXPECT_EQ(SystemFileName(QString(QChar(0xD800))), QByteArray("\xEF\xBF\xBD"));

    char first[] = "morvek2";
    char second[] = "\xEA\xE0\xE4\xF0.bit";
    char* argv[] = {first, second};
    const QStringList arguments = SystemArguments(2, argv);
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_EQ(arguments[0], QStringLiteral("morvek2"));
    EXPECT_EQ(SystemFileName(arguments[1]), QByteArray(second));
}
#endif

// What a person reads: every character that is one stays, every half of a pair alone
// (a byte kept, or a stray one) becomes one visible mark.
TEST(FileNames, ReadableNamesMarkEachUnreadableUnit)
{
    const QString mark(QChar::ReplacementCharacter);
    const struct {
        const char* what;
        QString name;
        QString shown;
    } cases[] = {
        {"ASCII", QStringLiteral("frame.bit"), QStringLiteral("frame.bit")},
        {"Cyrillic", QStringLiteral("кадр.bit"), QStringLiteral("кадр.bit")},
        {"a pair", QString::fromUtf8("\xF0\x9F\x98\x80.bit"), QString::fromUtf8("\xF0\x9F\x98\x80.bit")},
        {"two kept bytes", QString(QChar(0xDCEA)) + QChar(0xDCE0) + QStringLiteral(".bit"), mark + mark + ".bit"},
        {"a lone high half at the end", QStringLiteral("a") + QChar(0xD83D), QStringLiteral("a") + mark},
        {"a lone low half first", QString(QChar(0xDE00)) + QStringLiteral("b"), mark + QStringLiteral("b")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadableFileName(c.name), c.shown);
    }
}
