#pragma once
// What the help tests read from a guide: its headings, and the links that lead nowhere.
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <map>

namespace helpcheck {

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

}  // namespace helpcheck
