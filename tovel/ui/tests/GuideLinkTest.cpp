#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

// The lab's guide links to the demonstration's, which the program carries beside it.
TEST(TovelGuide, LinksToTheDemonstrationsGuide)
{
    QFile page(QStringLiteral(":/help/tovel/tovel.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("href=\"ludra1.html\"")));
    QTextBrowser browser;
    browser.setSource(QUrl(QStringLiteral("qrc:/help/tovel/tovel.html")));
    browser.setSource(browser.source().resolved(QUrl(QStringLiteral("ludra1.html"))));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Демонстрация к лабораторной работе №1")));
}
