#pragma once
// What the help tests read from a guide: its headings, and the links that lead nowhere.
#include "platform/HelpWindow.h"
#include <QApplication>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <functional>
#include <map>
#include <string>

namespace platform::test {

// Whether the guide `page` (":/...") links to `href`, and the page beside it in the
// resources that the link opens shows `title`: the problems, one a line; empty when so.
inline std::string GuideLinkProblems(const QString& page, const QString& href, const QString& title)
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return "no page " + page.toStdString() + "\n";
    std::string problems;
    if (!QString::fromUtf8(file.readAll()).contains(QStringLiteral("href=\"%1\"").arg(href)))
        problems += "no link to " + href.toStdString() + "\n";
    QTextBrowser browser;
    browser.setSource(QUrl(QStringLiteral("qrc") + page));
    browser.setSource(browser.source().resolved(QUrl(href)));
    if (!browser.toPlainText().contains(title))
        problems += href.toStdString() + " does not show " + title.toStdString() + "\n";
    return problems;
}

// The texts of the document's headings (h1 to h6), in order.
inline QStringList Headings(const QTextDocument& doc)
{
    QStringList headings;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text().simplified();
    return headings;
}

// Clicks the first link to href on the page, as the reader does; false when there is none.
inline bool FollowLink(QTextBrowser& browser, const QString& href)
{
    QTextDocument* doc = browser.document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(doc);
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser.setTextCursor(cursor);
            browser.ensureCursorVisible();
            const QRect at = browser.cursorRect(cursor);
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, at.center() + QPoint(2, 0));
            return true;
        }
    return false;
}

struct PageLinks {
    QStringList hrefs;
    QSet<QString> anchors;
};

inline PageLinks ReadLinks(const QTextDocument& doc)
{
    PageLinks links;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                links.anchors.insert(name);
            if (format.isAnchor() && !format.anchorHref().isEmpty() && !links.hrefs.contains(format.anchorHref()))
                links.hrefs << format.anchorHref();
        }
    return links;
}

// Every link of the guide that starts at home (a qrc page), followed through the guide's
// other qrc pages, whose page or anchor does not exist, as "page: href". Links to other
// schemes are not the guide's own and are left alone.
inline QStringList BrokenLinks(const QUrl& home)
{
    std::map<QString, PageLinks> pages;  // by path
    QStringList broken;
    QStringList toRead{home.path()};
    auto load = [&](const QString& path) -> const PageLinks* {
        if (auto it = pages.find(path); it != pages.end())
            return &it->second;
        QFile file(QLatin1Char(':') + path);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(file.readAll()));
        return &pages.emplace(path, ReadLinks(doc)).first->second;
    };
    QSet<QString> seen;
    while (!toRead.isEmpty()) {
        const QString path = toRead.takeFirst();
        if (seen.contains(path))
            continue;
        seen.insert(path);
        const PageLinks* page = load(path);
        if (page == nullptr)
            continue;  // reported by the link that named it
        QUrl base = home;
        base.setPath(path);
        base.setFragment({});
        for (const QString& href : page->hrefs) {
            const QUrl target = base.resolved(QUrl(href));
            if (target.scheme() != QLatin1String("qrc"))
                continue;
            const PageLinks* targetPage = load(target.path());
            if (targetPage == nullptr || (target.hasFragment() && !targetPage->anchors.contains(target.fragment())))
                broken << path + QStringLiteral(": ") + href;
            else
                toRead << target.path();
        }
    }
    return broken;
}

// The problems of the guide shown in the browser: the expected headings it lacks (they
// must come in this order), its links that lead nowhere, and its sections (h2) that no
// link of the page leads to, one a line. Empty for a sound guide.
inline std::string GuideProblems(const QTextBrowser& browser, const QStringList& expected)
{
    QStringList problems;
    const QTextDocument& doc = *browser.document();
    const QStringList headings = Headings(doc);
    qsizetype from = 0;
    for (const QString& heading : expected) {
        const qsizetype at = headings.indexOf(heading, from);
        if (at < 0)
            problems << QStringLiteral("heading missing or out of order: ") + heading;
        else
            from = at + 1;
    }
    for (const QString& link : BrokenLinks(browser.source()))
        problems << QStringLiteral("link leads nowhere: ") + link;

    const PageLinks links = ReadLinks(doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2)
            continue;
        bool listed = false;
        for (auto it = block.begin(); !it.atEnd() && !listed; ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                listed = listed || links.hrefs.contains(QLatin1Char('#') + name);
        if (!listed)
            problems << QStringLiteral("section no link leads to: ") + block.text().simplified();
    }
    return problems.join(QLatin1Char('\n')).toStdString();
}

// The same for the open help window, which must be visible.
inline std::string OpenGuideProblems(const QStringList& expected)
{
    platform::HelpWindow* window = platform::HelpWindow::Current();
    if (window == nullptr || !window->isVisible())
        return "no help window is open";
    return GuideProblems(*window->Browser(), expected);
}

// Closes the help window as the reader does, and lets it go.
inline void CloseHelp()
{
    if (platform::HelpWindow* window = platform::HelpWindow::Current()) {
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Presses a key in the window the way the user does: the window is active first, so its
// shortcuts hear it.
inline void PressKey(QWidget& window, const QKeySequence& key)
{
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window, 2000);
    QTest::keySequence(&window, key);
}

// Opens the guide by the command and then, each time from closed, by each key, and checks
// it every time: the problems seen, one a line; empty when every way opened the sound guide.
inline std::string HelpOpeningProblems(QWidget& frame, const std::function<bool()>& command,
                                       const QList<QKeySequence>& keys, const QStringList& headings,
                                       const QString& title)
{
    std::string problems;
    const auto check = [&](const std::string& how) {
        std::string seen = OpenGuideProblems(headings);
        if (seen.empty() && platform::HelpWindow::Current()->windowTitle() != title)
            seen = "caption " + platform::HelpWindow::Current()->windowTitle().toStdString();
        if (!seen.empty())
            problems += how + ": " + seen + "\n";
        CloseHelp();
    };
    if (!command())
        problems += "the command did not run\n";
    check("command");
    for (const QKeySequence& key : keys) {
        PressKey(frame, key);
        check(key.toString().toStdString());
    }
    return problems;
}

}  // namespace platform::test
