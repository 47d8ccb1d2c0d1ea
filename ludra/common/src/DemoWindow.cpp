/*
 * Shows an algorithm as a run of numbered steps, with a scrolled canvas, an explanation beside it
 * and controls to move through the run. The content supplies the steps, their pictures and their
 * texts, while a cursor holds the position. Buttons, keys and timer ticks move the cursor and then
 * call ShowCurrent, which brings the widgets in line with it. Changes of data go through Refresh,
 * which takes the new step count from the content before it shows anything. The constructor builds
 * the controls, the timer and the menus before its closing Refresh, which uses them.
 */
#include "ludra/DemoWindow.h"
#include "ludra/DemoCanvas.h"
#include "ludra/DemoContent.h"
#include "ludra/SizeDialog.h"
#include "platform/HelpWindow.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace ludra {

namespace {

QPushButton* Button(const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    b->setStatusTip(tip);
    // The step keys belong to the demonstration, not to the focused button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The menu owns the action. The main window shows the status tip in its status bar while the
// pointer is on the item; an empty key leaves the command without a shortcut.
QAction* Command(QMenu* menu, const QString& text, const QString& tip, const QKeySequence& key = {})
{
    QAction* a = menu->addAction(text);
    a->setStatusTip(tip);
    a->setToolTip(tip);
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

}  // namespace

DemoWindow::DemoWindow(std::unique_ptr<DemoContent> content, QWidget* parent)
    : QMainWindow(parent), m_content(std::move(content))
{
    setWindowTitle(m_content->Title());

    // The canvas works on the window's own content object, so m_content must be set before this
    // point.
    m_canvas = new DemoCanvas(*m_content);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_canvas);
    // The canvas keeps its own size and gets scroll bars, rather than being stretched to the
    // viewport.
    m_scroll->setWidgetResizable(false);
    m_scroll->setBackgroundRole(QPalette::Base);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    connect(m_canvas, &DemoCanvas::Clicked, this, &DemoWindow::OnCanvasClicked);

    m_explanation = new QTextBrowser;
    m_explanation->setReadOnly(true);
    // A click on a link must not replace the explanation with another page.
    m_explanation->setOpenLinks(false);
    QFont f = m_explanation->font();
    f.setPointSize(13);  // read from the back of a lecture room
    m_explanation->setFont(f);
    m_explanation->setMinimumWidth(340);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_scroll);
    splitter->addWidget(m_explanation);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // Neither pane can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(splitter, 1);
    layout->addWidget(BuildControls());
    setCentralWidget(central);

    m_status = new QLabel;
    // A permanent widget stays visible while status tips come and go as temporary messages.
    statusBar()->addPermanentWidget(m_status);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &DemoWindow::OnTimer);
    // Needs the slider and label from BuildControls as well as the timer. Four steps a second give
    // an interval of 250 ms.
    SetSpeed(4);

    BuildMenus();
    // Installed on the application, not on the window, so that step keys are seen before the
    // focused widget gets them.
    qApp->installEventFilter(this);
    // As large as wanted, as far as the screen's work area allows.
    QSize size(1200, 800);
    // There may be no screen at all, and then the wanted size stands.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    Refresh();
}

// The filter goes first, while the members that eventFilter reaches through the step methods still
// exist.
DemoWindow::~DemoWindow() { qApp->removeEventFilter(this); }

// Returns the bar without a parent; the caller's layout gives it one. The timer does not exist
// yet, so nothing in here may call SetSpeed or Playing.
QWidget* DemoWindow::BuildControls()
{
    auto* bar = new QWidget;
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    m_start = Button(QStringLiteral("|◀ В начало"), QStringLiteral("Перейти к первому шагу (Home)"), bar);
    m_back = Button(QStringLiteral("◀ Назад"), QStringLiteral("Шаг назад (стрелка влево)"), bar);
    m_play = Button(QStringLiteral("Пуск"), QStringLiteral("Показывать шаги один за другим (пробел)"), bar);
    m_forward = Button(QStringLiteral("Вперёд ▶"), QStringLiteral("Шаг вперёд (стрелка вправо)"), bar);
    m_end = Button(QStringLiteral("В конец ▶|"), QStringLiteral("Перейти к последнему шагу (End)"), bar);
    connect(m_start, &QPushButton::clicked, this, &DemoWindow::GoToStart);
    connect(m_back, &QPushButton::clicked, this, &DemoWindow::StepBack);
    connect(m_play, &QPushButton::clicked, this, [this] { SetPlaying(!Playing()); });
    connect(m_forward, &QPushButton::clicked, this, &DemoWindow::StepForward);
    connect(m_end, &QPushButton::clicked, this, &DemoWindow::GoToEnd);
    for (QPushButton* b : {m_start, m_back, m_play, m_forward, m_end})
        row->addWidget(b);

    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("Скорость:")));
    m_speed = new QSlider(Qt::Horizontal);
    // Set before valueChanged is connected: raising the minimum to 1 moves the slider off 0, and
    // SetSpeed would then run without its timer and label.
    m_speed->setRange(1, kMaxSpeed);
    m_speed->setFixedWidth(160);
    m_speed->setFocusPolicy(Qt::NoFocus);
    m_speed->setToolTip(QStringLiteral("Сколько шагов в секунду показывать при воспроизведении"));
    m_speed->setStatusTip(m_speed->toolTip());
    connect(m_speed, &QSlider::valueChanged, this, &DemoWindow::SetSpeed);
    row->addWidget(m_speed);
    m_speedLabel = new QLabel;
    m_speedLabel->setMinimumWidth(90);
    row->addWidget(m_speedLabel);

    const QStringList variants = m_content->Variants();
    row->addStretch(1);
    // The algorithm box has a row of its own: beside the buttons it would make
    // the window wider than a 1920-pixel screen at 200 %.
    if (!variants.isEmpty()) {
        auto* second = new QHBoxLayout;
        rows->addLayout(second);
        // From here on row means the second line, so the closing stretch pushes the box to the
        // left there.
        row = second;
        m_variantBox = new QComboBox;
        m_variantBox->addItems(variants);
        m_variantBox->setFocusPolicy(Qt::NoFocus);
        m_variantBox->setToolTip(QStringLiteral("Какой алгоритм показывать"));
        m_variantBox->setStatusTip(m_variantBox->toolTip());
        // activated comes only from the user's choice, not from setCurrentIndex, so Refresh can
        // set the box without coming back to SelectVariant.
        connect(m_variantBox, &QComboBox::activated, this, &DemoWindow::SelectVariant);
        row->addWidget(m_variantBox);
    }
    row->addStretch(1);
    return bar;
}

void DemoWindow::BuildMenus()
{
    QMenu* demo = menuBar()->addMenu(QStringLiteral("&Демонстрация"));
    const QStringList variants = m_content->Variants();
    if (!variants.isEmpty()) {
        // The group is exclusive, so checking one variant unchecks the others. Its actions are
        // added in the order of Variants(), and Refresh relies on that to use the variant number
        // as an index.
        m_variantGroup = new QActionGroup(this);
        for (int i = 0; i < variants.size(); ++i) {
            QAction* a = Command(demo, variants[i], QStringLiteral("Показать: %1").arg(variants[i]));
            a->setCheckable(true);
            a->setData(i);
            m_variantGroup->addAction(a);
            connect(a, &QAction::triggered, this, [this, i] { SelectVariant(i); });
        }
        demo->addSeparator();
    }
    connect(Command(demo, QStringLiteral("Новые случайные данные"),
                    QStringLiteral("Заполнить среду случайными цифрами и начать сначала"),
                    QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &DemoWindow::NewRandomData);
    connect(Command(demo, QStringLiteral("Размер..."), QStringLiteral("Задать размер среды")), &QAction::triggered,
            this, &DemoWindow::OnSizeCommand);
    demo->addSeparator();
    connect(Command(demo, QStringLiteral("Выход"), QStringLiteral("Закрыть демонстрацию")), &QAction::triggered, this,
            &QWidget::close);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Справка"));
    connect(
        Command(help, QStringLiteral("Справка"), QStringLiteral("Справка по демонстрации"), QKeySequence(Qt::Key_F1)),
        &QAction::triggered, this, &DemoWindow::ShowHelp);
}

// The cursor clamps the step: with 10 steps, 42 lands on 9 and -3 on 0. Like the other moves it
// leaves the timer alone, so playback goes on from the new position.
void DemoWindow::GoToStep(int step)
{
    m_cursor.GoTo(step);
    ShowCurrent();
}

void DemoWindow::StepForward()
{
    m_cursor.Next();
    ShowCurrent();
}

void DemoWindow::StepBack()
{
    m_cursor.Prev();
    ShowCurrent();
}

void DemoWindow::GoToStart()
{
    m_cursor.ToStart();
    ShowCurrent();
}

void DemoWindow::GoToEnd()
{
    m_cursor.ToEnd();
    ShowCurrent();
}

bool DemoWindow::Playing() const { return m_timer->isActive(); }

void DemoWindow::SetPlaying(bool on)
{
    if (on && m_cursor.AtEnd())
        m_cursor.ToStart();  // playing from the end shows the whole run again
    // The timer changes state before ShowCurrent, which reads Playing() to choose the caption of
    // the play button.
    if (on)
        m_timer->start();
    else
        m_timer->stop();
    ShowCurrent();
}

int DemoWindow::Speed() const { return m_speed->value(); }

void DemoWindow::SetSpeed(int stepsPerSecond)
{
    const int speed = std::clamp(stepsPerSecond, 1, kMaxSpeed);
    // The nested call finds the slider already at this value, so the recursion ends after one
    // level.
    if (m_speed->value() != speed)
        m_speed->setValue(speed);  // comes back here through valueChanged
    // Whole milliseconds: 3 steps a second give 333.
    m_timer->setInterval(1000 / speed);
    m_speedLabel->setText(QStringLiteral("%1 шаг./с").arg(speed));
}

void DemoWindow::OnTimer()
{
    m_cursor.Next();
    // Stops on the tick that reaches the last step, not one tick later, and before ShowCurrent so
    // that the button reads "Пуск" again. A run of 4 steps played from step 0 takes three ticks.
    if (m_cursor.AtEnd())
        m_timer->stop();
    ShowCurrent();
}

// Takes up whatever trace the content now has. The cursor keeps its step if the new trace still
// has it and otherwise moves to the last one, so callers that want to begin again must call
// Reset(0) first.
void DemoWindow::Refresh()
{
    setWindowTitle(m_content->Title());
    m_cursor.Reset(m_content->StepCount());
    // setChecked does not emit triggered, so marking the variant here does not select it a second
    // time.
    if (m_variantGroup) {
        const QList<QAction*> actions = m_variantGroup->actions();
        const int v = m_content->Variant();
        if (v >= 0 && v < actions.size())
            actions[v]->setChecked(true);
    }
    if (m_variantBox)
        m_variantBox->setCurrentIndex(m_content->Variant());
    ShowCurrent();
}

void DemoWindow::NewRandomData()
{
    m_timer->stop();
    m_content->NewRandomData();
    // Forgets the old position. Without this, step 2 of the old run would stay step 2 of the new
    // one.
    m_cursor.Reset(0);
    Refresh();
}

void DemoWindow::ApplySize(const std::vector<int>& values)
{
    m_timer->stop();
    m_content->SetSize(values);
    m_cursor.Reset(0);
    Refresh();
}

void DemoWindow::SelectVariant(int index)
{
    // Choosing the current variant again keeps the position and playback; Refresh only brings the
    // menu and the box back into agreement.
    if (index == m_content->Variant()) {
        Refresh();
        return;
    }
    m_timer->stop();
    m_content->SetVariant(index);
    m_cursor.Reset(0);
    Refresh();
}

void DemoWindow::OnSizeCommand()
{
    SizeDialog dialog(m_content->SizeParams(), this);
    // On cancel the data, the position and playback stay as they are.
    if (dialog.exec() == QDialog::Accepted)
        ApplySize(dialog.Values());
}

void DemoWindow::OnCanvasClicked(QPoint pos)
{
    // EditAt tells whether the click changed anything. There is no Reset(0) here, so the viewer
    // stays on the same step: step 7 of 10 remains step 7 when the edit makes 15, and becomes step
    // 3 when only 4 are left.
    if (m_content->EditAt(pos, m_cursor.Index())) {
        m_timer->stop();
        Refresh();
    }
}

// Every change of position or data ends here. An empty trace has no step 0, so the focus and the
// explanation are not asked for when the count is 0.
void DemoWindow::ShowCurrent()
{
    const int step = m_cursor.Index();
    const int count = m_cursor.Count();
    m_canvas->ShowStep(step);
    const QRect focus = count > 0 ? m_content->FocusRect(step) : QRect();
    // The margins are measured from the centre, so half the size plus 40 keeps the whole focus in
    // view with 40 pixels around it: a width of 20 gives 50 on each side. An invalid rectangle
    // leaves the scroll position alone.
    if (focus.isValid())
        m_scroll->ensureVisible(focus.center().x(), focus.center().y(), focus.width() / 2 + 40,
                                focus.height() / 2 + 40);
    m_explanation->setPlainText(count > 0 ? m_content->Explanation(step) : QString());
    // Steps count from 0 inside and from 1 on screen: index 6 of 10 reads "Шаг 7 из 10", an empty
    // trace "Шаг 0 из 0".
    m_status->setText(QStringLiteral("Шаг %1 из %2").arg(count > 0 ? step + 1 : 0).arg(count));
    m_play->setText(Playing() ? QStringLiteral("Пауза") : QStringLiteral("Пуск"));
    m_start->setEnabled(!m_cursor.AtStart());
    m_back->setEnabled(!m_cursor.AtStart());
    m_forward->setEnabled(!m_cursor.AtEnd());
    m_end->setEnabled(!m_cursor.AtEnd());
}

QString DemoWindow::ExplanationShown() const { return m_explanation->toPlainText(); }

QString DemoWindow::StatusShown() const { return m_status->text(); }

// Draws straight from the content, so neither the cursor nor the screen changes. The step is
// passed on unclamped.
QImage DemoWindow::RenderStep(int step) const
{
    QImage image(m_content->CanvasSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and Paint need not cover them all.
    image.fill(Qt::white);
    QPainter painter(&image);
    m_content->Paint(painter, step);
    return image;
}

platform::HelpWindow* DemoWindow::ShowHelp()
{
    // The platform prefix is needed, as the plain name would find this member function.
    return platform::ShowHelp(this, m_content->HelpResource(), QStringLiteral("Справка: %1").arg(m_content->Title()));
}

// Sees the events of the whole application and takes only plain step keys meant for this window.
// Returning true ends delivery, so the text pane or scroll area does not scroll on the same key.
bool DemoWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    // Key presses also pass through objects that are not widgets, such as the native window
    // object. Skipping those keeps one press from counting twice.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Dialogs and the help window are windows of their own and keep their keys, and an open menu
    // or drop-down list needs the arrows itself.
    if (widget == nullptr || widget->window() != this || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the numeric pad carry the keypad modifier and still count; Ctrl+Right or
    // Shift+Home goes on to the widget.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QMainWindow::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Right: StepForward(); return true;
    case Qt::Key_Left: StepBack(); return true;
    case Qt::Key_Home: GoToStart(); return true;
    case Qt::Key_End: GoToEnd(); return true;
    case Qt::Key_Space: SetPlaying(!Playing()); return true;
    default: return QMainWindow::eventFilter(watched, event);
    }
}

}  // namespace ludra
