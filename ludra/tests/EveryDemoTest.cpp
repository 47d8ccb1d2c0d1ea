/*
 * Checks every demonstration in one table against the same expectations: readable text, a click
 * hint, numbered timeline labels, help sections and a guide link. Each test runs once per row of
 * kDemos and builds its own content through the row's factory, so no window or step carries over
 * between tests. Tests that depend on layout create a DemoTestDriver first, which shows the
 * window, then resize it and let events run before measuring.
 */
#include "CoverDemo.h"
#include "RecognitionDemo.h"
#include "SearchDemo.h"
#include "ludra/DemoCanvas.h"
#include "support/DemoTestDriver.h"
#include "ludra/DemoTimeline.h"
#include "ludra/DemoWindow.h"
#include "support/DemoChecks.h"
#include "support/HelpCheck.h"
#include "support/TextSizes.h"

#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Demo {
    // Also the suffix of the test name and, in lower case, the help resource's folder and file:
    // Ludra2 leads to :/ludra2/help/ludra2.html. It must therefore be unique and hold only
    // characters that a test name allows.
    const char* name;
    // A factory rather than an object: the table is built before the tests run, and each window
    // takes ownership of fresh content.
    std::function<std::unique_ptr<ludra::DemoContent>()> make;
    QStringList helpSections;
    const char* labGuide;       // the laboratory's page, carried beside the demonstration's
    const char* labGuideTitle;  // what that page shows first
};

const Demo kDemos[] = {
    {"Ludra1",
     [] { return std::make_unique<ludra1::SearchDemo>(); },
     {"Среда", "Правила элемента", "Этапы", "Настройки", "Что на рисунке", "Управление", "Контрольные вопросы"},
     "tovel.html",
     "Лабораторная работа №1"},
    {"Ludra2",
     [] { return std::make_unique<ludra2::CoverDemo>([] { return 1u; }); },
     {"Среда и задача", "Правила элемента", "Что на рисунке", "Управление", "Вопросы для проверки"},
     "tovel2.html",
     "Лабораторная работа №2. Задача минимального покрытия"},
    {"Ludra3",
     [] { return std::make_unique<ludra3::RecognitionDemo>([] { return 1u; }); },
     {"Среда и задача", "Правила элемента", "Что на рисунке", "Управление", "Вопросы для проверки"},
     "tovel3.html",
     "Лабораторная работа №3. Структуры распознавания"},
};

// Found by argument-dependent lookup, so it has to stay in Demo's namespace; without it a failing
// test would print the parameter as raw bytes.
void PrintTo(const Demo& demo, std::ostream* os) { *os << demo.name; }

class EveryDemo : public ::testing::TestWithParam<Demo> {};

// Maximised on a 1920 x 1080 screen at 100 %, the starting example fits and no text of
// any of its steps is drawn smaller than 16 pixels.
TEST_P(EveryDemo, StartingExampleReadsFromTheBackAtTheFit)
{
    ludra::DemoWindow window(GetParam().make());
    ludra::test::DemoTestDriver drive(window);
    window.resize(1920, 1040);
    // Runs the event loop briefly so that the resize and the layout take effect before the scale
    // and the viewport are read.
    QTest::qWait(20);
    const double scale = window.Canvas()->Scale();
    const QSize area = window.CanvasScroll()->viewport()->size();
    EXPECT_LE(window.Canvas()->PictureRect().width(), area.width());
    EXPECT_LE(window.Canvas()->PictureRect().height(), area.height());
    for (int step = 0; step < drive.Count(); ++step) {
        const ludra::test::DrawnTexts texts = ludra::test::TextsOf(window.Content(), step);
        // Picture units times the canvas scale give screen pixels: 12 units at scale 1.5 are 18
        // and pass, at 1.25 they are 15 and fail. A step without text reports 0 and fails too.
        ASSERT_GE(texts.smallestPixels * scale, 16.0) << "step " << step + 1 << ": \"" << texts.smallest.toStdString()
                                                      << "\" at " << texts.smallestPixels << " units, scale " << scale;
    }
}

// The picture itself tells the room that its digits can be clicked.
TEST_P(EveryDemo, PictureSaysItsDigitsCanBeClicked)
{
    ludra::DemoWindow window(GetParam().make());
    // The content is painted directly at its first step, so this window need not be shown.
    const QStringList texts = ludra::test::TextsOf(window.Content(), 0).all;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Щелчок по "));
    })) << texts.join(QLatin1Char('|')).toStdString();
}

// However narrow its segment, at 100 % and at 200 % (the same window in half the
// pixels), a phase on the timeline keeps its number: which cover step or frame column
// it is.
TEST_P(EveryDemo, TimelineKeepsThePhasesNumbers)
{
    ludra::DemoWindow window(GetParam().make());
    ludra::test::DemoTestDriver drive(window);
    std::vector<ludra::StepMark> phases;
    for (const ludra::StepMark& m : window.Content().Marks())
        if (m.level == 0)
            phases.push_back(m);
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (const QSize size : {QSize(1920, 1040), QSize(960, 520)}) {
        window.resize(size);
        QTest::qWait(20);
        const QStringList shown = window.Timeline()->LabelsShown();
        // Stops the test on a mismatch, because the loop below indexes both lists with the same k.
        ASSERT_EQ(shown.size(), int(phases.size())) << size.width();
        for (std::size_t k = 0; k < phases.size(); ++k) {
            // The first run of digits in the full label; a label without digits need only be shown
            // non-empty and unshortened.
            const QString digits = number.match(phases[k].label).captured();
            EXPECT_FALSE(shown[int(k)].isEmpty()) << phases[k].label.toStdString();
            // U+2026 is the ellipsis that Qt puts in place of text it cuts off.
            EXPECT_FALSE(shown[int(k)].contains(QChar(0x2026))) << shown[int(k)].toStdString();
            if (!digits.isEmpty()) {
                EXPECT_TRUE(shown[int(k)].contains(digits))
                    << "at " << size.width() << ": \"" << shown[int(k)].toStdString() << "\" for \""
                    << phases[k].label.toStdString() << "\"";
            }
        }
    }
}

TEST_P(EveryDemo, HelpOpensWithItsSections)
{
    ludra::DemoWindow window(GetParam().make());
    // Comparing with an empty text, rather than testing a flag, makes a failure print the problems
    // found.
    EXPECT_EQ(ludra::test::HelpProblems(window, GetParam().helpSections), "");
}

// The demonstration's guide links back to the laboratory's, which the program carries beside it.
TEST_P(EveryDemo, GuideLinksToTheLaboratorysGuide)
{
    const Demo& demo = GetParam();
    const QString name = QString::fromLatin1(demo.name).toLower();
    // The title holds Cyrillic letters and is decoded as UTF-8; the file name is plain ASCII, for
    // which Latin-1 is enough.
    EXPECT_EQ(
        platform::test::GuideLinkProblems(QStringLiteral(":/%1/help/%1.html").arg(name),
                                          QString::fromLatin1(demo.labGuide), QString::fromUtf8(demo.labGuideTitle)),
        "");
}

// Names the instances after their rows instead of numbering them, as in
// Demos/EveryDemo.HelpOpensWithItsSections/Ludra2.
INSTANTIATE_TEST_SUITE_P(Demos, EveryDemo, ::testing::ValuesIn(kDemos),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
