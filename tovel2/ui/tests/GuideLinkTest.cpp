#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

// The lab's guide links to the demonstration's, which the program carries beside it.
TEST(Tovel2Guide, LinksToTheDemonstrationsGuide)
{
    QFile page(QStringLiteral(":/help/tovel2/tovel2.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("href=\"ludra2.html\"")));
    QTextBrowser browser;
    browser.setSource(QUrl(QStringLiteral("qrc:/help/tovel2/tovel2.html")));
    browser.setSource(browser.source().resolved(QUrl(QStringLiteral("ludra2.html"))));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Демонстрация: задача минимального покрытия")));
}
