#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

// The lab's guide links to the demonstration's, which the program carries beside it.
TEST(Tovel3Guide, LinksToTheDemonstrationsGuide)
{
    QFile page(QStringLiteral(":/help/tovel3/tovel3.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("href=\"ludra3.html\"")));
    QTextBrowser browser;
    browser.setSource(QUrl(QStringLiteral("qrc:/help/tovel3/tovel3.html")));
    browser.setSource(browser.source().resolved(QUrl(QStringLiteral("ludra3.html"))));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Демонстрация: структуры распознавания")));
}
