/*
 * Joins a demonstration's content to the widgets that show it and to the commands that drive it.
 * The current step lives in m_cursor: a command or a timer tick moves it and then calls
 * ShowCurrent, which brings the picture, timeline, explanation, status and buttons to that step.
 * When the content itself changes, Refresh first reads the step count, marks and events again and
 * then ends in ShowCurrent. Marks and events are copies held between two calls of Refresh, so a
 * change of the content that skips it leaves them out of date.
 */
#include "ludra/DemoWindow.h"
#include "ludra/DemoCanvas.h"
#include "ludra/DemoContent.h"
#include "ludra/DemoProgram.h"
#include "ludra/DemoTimeline.h"
#include "ludra/SizeDialog.h"
#include "platform/HelpWindow.h"
#include "platform/Ids.h"
#include "platform/Modal.h"
#include "platform/PictureExport.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ludra {

namespace {

// The explanation's size at the fit; it grows with the zoom, to be read from the back.
constexpr double kExplanationPoints = 13.0;

QPushButton* Button(const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    b->setStatusTip(tip);
    // The step keys belong to the window, not to the focused button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The menu owns the action; the caller connects the returned pointer. Without a key the action
// gets no shortcut here.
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

    // The canvas keeps a reference to the content, so m_content may change in place but must not
    // be replaced by another object.
    m_canvas = new DemoCanvas(*m_content);
    m_scroll = new CanvasScrollArea(m_canvas);
    connect(m_canvas, &DemoCanvas::Clicked, this, &DemoWindow::OnCanvasClicked);
    // Notches multiply: two of them zoom by kZoomStep squared, and negative ones divide. SetZoom
    // here rather than on the canvas, so that the explanation's text follows.
    connect(m_canvas, &DemoCanvas::ZoomRequested, this,
            [this](int notches) { SetZoom(Zoom() * std::pow(kZoomStep, notches)); });

    m_timeline = new DemoTimeline;
    connect(m_timeline, &DemoTimeline::Jump, this, &DemoWindow::GoToStep);

    m_explanation = new QTextBrowser;
    m_explanation->setReadOnly(true);
    m_explanation->setOpenLinks(false);
    m_explanation->setFocusPolicy(Qt::NoFocus);  // its arrows would not step the demonstration
    m_explanation->setMinimumWidth(260);

    auto* picture = new QWidget;
    auto* pictureLayout = new QVBoxLayout(picture);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(m_scroll, 1);
    pictureLayout->addWidget(m_timeline);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(picture);
    splitter->addWidget(m_explanation);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    // Three quarters for the picture whatever the texts' own size hints say.
    splitter->setSizes({3000, 1000});

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(splitter, 1);
    layout->addWidget(BuildControls());
    setCentralWidget(central);

    m_status = new QLabel;
    statusBar()->addPermanentWidget(m_status);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &DemoWindow::OnTimer);
    // Has to come after BuildControls and the timer, because it writes to the slider, the speed
    // label and the timer.
    SetSpeed(4);

    BuildKeys();
    BuildMenus();
    // Needed for eventFilter to see the keys that go to the menu bar.
    menuBar()->installEventFilter(this);
    // Gives the explanation its first font size too.
    SetZoom(1.0);
    // As large as wanted, as far as the screen's work area allows.
    QSize size(1200, 800);
    // Without a screen the wanted size stands.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    // Comes last, as it fills the widgets made above and ticks an entry in the variant group that
    // BuildMenus makes.
    Refresh();
}

// Defined here, where DemoContent is a complete type, which the unique_ptr needs to delete the
// content.
DemoWindow::~DemoWindow() = default;

// Makes a shortcut that belongs to the window itself, with no menu entry. A null slot leaves the
// connection to the caller, for commands that need an argument and so a lambda.
QAction* DemoWindow::Key(const QString& text, const QString& tip, const QKeySequence& key, void (DemoWindow::*slot)())
{
    auto* a = new QAction(text, this);
    a->setShortcut(key);
    a->setStatusTip(tip);
    a->setToolTip(tip);
    if (slot != nullptr)
        connect(a, &QAction::triggered, this, slot);
    addAction(a);
    m_keys.push_back(a);
    return a;
}

bool DemoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // With the menu bar in keyboard mode (after Alt: a title highlighted) the arrows,
    // Space and Enter walk and open its menus, as in every program; the step and speed
    // keys wait. The bar may keep the focus after a command (no widget here takes it),
    // so the focus alone does not hold the keys back.
    if (watched == menuBar() && event->type() == QEvent::ShortcutOverride && menuBar()->hasFocus() &&
        menuBar()->activeAction() != nullptr) {
        const auto* key = static_cast<QKeyEvent*>(event);
        static const Qt::Key kMenuKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Space,
                                            Qt::Key_Home, Qt::Key_End,   Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
        // With a modifier the key stays a shortcut: Ctrl+Right still goes to the next event while
        // a menu title is highlighted.
        if (key->modifiers() == Qt::NoModifier &&
            std::find(std::begin(kMenuKeys), std::end(kMenuKeys), key->key()) != std::end(kMenuKeys)) {
            // An accepted ShortcutOverride tells Qt to deliver the key as an ordinary key press,
            // here to the menu bar, instead of firing the shortcut bound to it.
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void DemoWindow::BuildKeys()
{
    Key(QStringLiteral("Шаг вперёд"), QStringLiteral("Шаг вперёд"), QKeySequence(Qt::Key_Right),
        &DemoWindow::StepForward);
    Key(QStringLiteral("Шаг назад"), QStringLiteral("Шаг назад"), QKeySequence(Qt::Key_Left), &DemoWindow::StepBack);
    Key(QStringLiteral("В начало"), QStringLiteral("К первому шагу"), QKeySequence(Qt::Key_Home),
        &DemoWindow::GoToStart);
    Key(QStringLiteral("В конец"), QStringLiteral("К последнему шагу"), QKeySequence(Qt::Key_End),
        &DemoWindow::GoToEnd);
    connect(Key(QStringLiteral("Пуск/пауза"), QStringLiteral("Показывать шаги один за другим или остановиться"),
                QKeySequence(Qt::Key_Space), nullptr),
            &QAction::triggered, this, [this] { SetPlaying(!Playing()); });
    // No check for the limit is needed here or for the slower key, since SetSpeed clamps the
    // value.
    connect(Key(QStringLiteral("Быстрее"), QStringLiteral("Больше шагов в секунду"), QKeySequence(Qt::Key_Up), nullptr),
            &QAction::triggered, this, [this] { SetSpeed(Speed() + 1); });
    connect(
        Key(QStringLiteral("Медленнее"), QStringLiteral("Меньше шагов в секунду"), QKeySequence(Qt::Key_Down), nullptr),
        &QAction::triggered, this, [this] { SetSpeed(Speed() - 1); });
}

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
    m_speed->setRange(1, kMaxSpeed);
    m_speed->setFixedWidth(160);
    m_speed->setFocusPolicy(Qt::NoFocus);  // Up and Down change it, whatever has the focus
    m_speed->setToolTip(
        QStringLiteral("Сколько шагов в секунду показывать при воспроизведении (стрелки вверх и вниз)"));
    m_speed->setStatusTip(m_speed->toolTip());
    connect(m_speed, &QSlider::valueChanged, this, &DemoWindow::SetSpeed);
    row->addWidget(m_speed);
    m_speedLabel = new QLabel;
    m_speedLabel->setMinimumWidth(90);
    row->addWidget(m_speedLabel);

    // With no variants the box is not made, and Refresh skips it.
    const QStringList variants = m_content->Variants();
    row->addStretch(1);
    // The algorithm box has a row of its own: beside the buttons it would make
    // the window wider than a 1920-pixel screen at 200 %.
    if (!variants.isEmpty()) {
        auto* second = new QHBoxLayout;
        rows->addLayout(second);
        row = second;
        m_variantBox = new QComboBox;
        m_variantBox->addItems(variants);
        m_variantBox->setFocusPolicy(Qt::NoFocus);
        m_variantBox->setToolTip(QStringLiteral("Какой алгоритм показывать"));
        m_variantBox->setStatusTip(m_variantBox->toolTip());
        // The activated signal comes from the user's choice and not from setCurrentIndex, so
        // Refresh can set the box without starting SelectVariant again.
        connect(m_variantBox, &QComboBox::activated, this, &DemoWindow::SelectVariant);
        row->addWidget(m_variantBox);
        row->addStretch(1);
    }
    return bar;
}

void DemoWindow::BuildMenus()
{
    QMenu* demo = menuBar()->addMenu(QStringLiteral("&Демонстрация"));
    const QStringList variants = m_content->Variants();
    if (!variants.isEmpty()) {
        // The group is exclusive by default, so ticking one variant clears the one ticked before.
        m_variantGroup = new QActionGroup(this);
        for (int i = 0; i < variants.size(); ++i) {
            QAction* a = Command(demo, variants[i], QStringLiteral("Показать: %1").arg(variants[i]));
            a->setCheckable(true);
            a->setData(i);
            m_variantGroup->addAction(a);
            // The triggered signal is not sent by setChecked, so Refresh can tick the entry
            // without selecting the variant anew.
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
    if (m_content->HasSettings())
        connect(Command(demo, QStringLiteral("Настройки..."), m_content->SettingsTip()), &QAction::triggered, this,
                &DemoWindow::OnSettingsCommand);
    demo->addSeparator();
    connect(Command(demo, QStringLiteral("Сохранить изображение..."),
                    QStringLiteral("Сохранить рисунок этого шага в файл PNG, как он виден сейчас"),
                    QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &DemoWindow::SavePicture);
    connect(
        Command(demo, QStringLiteral("Копировать изображение"),
                QStringLiteral("Скопировать рисунок этого шага в буфер обмена"), QKeySequence(Qt::CTRL | Qt::Key_C)),
        &QAction::triggered, this, &DemoWindow::CopyPicture);
    demo->addSeparator();
    connect(Command(demo, QStringLiteral("Выход"), QStringLiteral("Закрыть демонстрацию")), &QAction::triggered, this,
            &QWidget::close);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&Вид"));
    // Ctrl+= too: on most keyboards "+" is Shift with "=".
    QAction* in = Command(view, QStringLiteral("Крупнее"),
                          QStringLiteral("Увеличить рисунок и текст пояснения (Ctrl+колесо мыши)"));
    in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(in, &QAction::triggered, this, &DemoWindow::ZoomIn);
    connect(Command(view, QStringLiteral("Мельче"), QStringLiteral("Уменьшить рисунок и текст пояснения"),
                    QKeySequence(Qt::CTRL | Qt::Key_Minus)),
            &QAction::triggered, this, &DemoWindow::ZoomOut);
    connect(Command(view, QStringLiteral("По размеру окна"), QStringLiteral("Показать рисунок целиком во всё окно"),
                    QKeySequence(Qt::CTRL | Qt::Key_0)),
            &QAction::triggered, this, &DemoWindow::ZoomToFit);
    view->addSeparator();
    connect(Command(view, QStringLiteral("Следующий этап"),
                    QStringLiteral("Перейти к началу следующего этапа или прохода"), QKeySequence(Qt::Key_PageDown)),
            &QAction::triggered, this, &DemoWindow::NextMark);
    connect(Command(view, QStringLiteral("Предыдущий этап"),
                    QStringLiteral("Перейти к началу этого или предыдущего этапа или прохода"),
                    QKeySequence(Qt::Key_PageUp)),
            &QAction::triggered, this, &DemoWindow::PreviousMark);
    connect(Command(view, QStringLiteral("Следующее событие"),
                    QStringLiteral("Перейти к следующему событию: выбывает строка, покрыт столбец, найдено вхождение"),
                    QKeySequence(Qt::CTRL | Qt::Key_Right)),
            &QAction::triggered, this, &DemoWindow::NextEvent);
    connect(Command(view, QStringLiteral("Предыдущее событие"), QStringLiteral("Вернуться к предыдущему событию"),
                    QKeySequence(Qt::CTRL | Qt::Key_Left)),
            &QAction::triggered, this, &DemoWindow::PreviousEvent);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Справка"));
    connect(
        Command(help, QStringLiteral("Справка"), QStringLiteral("Справка по демонстрации"), QKeySequence(Qt::Key_F1)),
        &QAction::triggered, this, &DemoWindow::ShowHelp);
}

// The timeline's clicks arrive here too. The timer is left alone, so a run that is playing goes on
// from the new step.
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

void DemoWindow::NextMark()
{
    const int step = Step();
    // Marks of every level count, phases and passes alike. They are taken to be in step order, so
    // the first one after the current step is the nearest; after the last mark nothing happens.
    for (const StepMark& m : m_marks)
        if (m.firstStep > step) {
            GoToStep(m.firstStep);
            return;
        }
}

void DemoWindow::PreviousMark()
{
    const int step = Step();
    // Strictly before the current step, so from inside a phase or pass this goes to its start, and
    // from the start to the mark before. With marks at 0, 4 and 9, step 6 goes to 4 and step 4
    // goes to 0.
    for (auto it = m_marks.rbegin(); it != m_marks.rend(); ++it)
        if (it->firstStep < step) {
            GoToStep(it->firstStep);
            return;
        }
}

void DemoWindow::NextEvent()
{
    // The first event after the current step, passing over one at the step itself: with events at
    // 3, 7 and 12, step 7 goes to 12 and step 12 stays.
    const auto it = std::upper_bound(m_events.begin(), m_events.end(), Step());
    if (it != m_events.end())
        GoToStep(*it);
}

void DemoWindow::PreviousEvent()
{
    // Finds the first event at or after the current step, so the one before it is the nearest
    // earlier one: with events at 3, 7 and 12, both step 7 and step 5 go to 3.
    const auto it = std::lower_bound(m_events.begin(), m_events.end(), Step());
    if (it != m_events.begin())
        GoToStep(*std::prev(it));
}

// The timer is the only record of whether the run is playing; there is no separate flag to keep in
// step with it.
bool DemoWindow::Playing() const { return m_timer->isActive(); }

void DemoWindow::SetPlaying(bool on)
{
    if (on && m_cursor.AtEnd())
        m_cursor.ToStart();  // playing from the end shows the whole run again
    if (on)
        m_timer->start();
    else
        m_timer->stop();
    // Has to follow the start or stop, because ShowCurrent takes the play button's text from the
    // state of the timer.
    ShowCurrent();
}

// The slider holds the speed, so keys, mouse and callers share one value.
int DemoWindow::Speed() const { return m_speed->value(); }

void DemoWindow::SetSpeed(int stepsPerSecond)
{
    // The lower limit of 1 also keeps the division below from being by zero.
    const int speed = std::clamp(stepsPerSecond, 1, kMaxSpeed);
    // The nested call finds the slider already at this speed and does not set it again, so it goes
    // one level deep; the outer call then writes the same interval and label once more.
    if (m_speed->value() != speed)
        m_speed->setValue(speed);  // comes back here through valueChanged
    // Whole milliseconds: 4 steps a second give 250, and 3 give 333.
    m_timer->setInterval(1000 / speed);
    m_speedLabel->setText(QStringLiteral("%1 шаг./с").arg(speed));
}

double DemoWindow::Zoom() const { return m_canvas->Zoom(); }

void DemoWindow::SetZoom(double zoom)
{
    // The canvas clamps the zoom, which is why the font size below is taken from Zoom() and not
    // from the argument.
    m_canvas->SetZoom(zoom);
    QFont f = m_explanation->font();
    // The text grows with the picture but does not shrink with it: a zoom of 2 gives 26 points,
    // and any zoom below 1 still gives 13.
    f.setPointSizeF(kExplanationPoints * std::max(1.0, Zoom()));
    m_explanation->setFont(f);
    // The new scale has moved the focus on the canvas, so the view has to be scrolled to it again.
    KeepFocusInView();
}

void DemoWindow::ZoomIn() { SetZoom(Zoom() * kZoomStep); }

void DemoWindow::ZoomOut() { SetZoom(Zoom() / kZoomStep); }

void DemoWindow::ZoomToFit() { SetZoom(1.0); }

void DemoWindow::OnTimer()
{
    m_cursor.Next();
    // Stopped before ShowCurrent, so that the play button is already back to its idle text when
    // the last step appears.
    if (m_cursor.AtEnd())
        m_timer->stop();
    ShowCurrent();
}

void DemoWindow::Refresh()
{
    setWindowTitle(m_content->Title());
    // Commands that bring in new data have reset the cursor to 0 steps before this. A click that
    // edits the picture has not, and comes here with the cursor as it was.
    m_cursor.Reset(m_content->StepCount());
    m_marks = m_content->Marks();
    m_events = m_content->Events();
    // NextEvent and PreviousEvent use binary searches, which need this order.
    std::sort(m_events.begin(), m_events.end());
    m_timeline->SetSteps(m_cursor.Count(), m_marks, m_events);
    // Hidden when there are no marks, even if the content has events.
    m_timeline->setVisible(!m_marks.empty());
    if (m_variantGroup) {
        const QList<QAction*> actions = m_variantGroup->actions();
        const int v = m_content->Variant();
        // A variant number outside the menu's list leaves the ticks as they are.
        if (v >= 0 && v < actions.size())
            actions[v]->setChecked(true);
    }
    if (m_variantBox)
        m_variantBox->setCurrentIndex(m_content->Variant());
    ShowCurrent();
}

void DemoWindow::NewRandomData()
{
    // New data is shown paused. With the timer stopped first, the ShowCurrent at the end of
    // Refresh already sees the run as not playing.
    m_timer->stop();
    m_content->NewRandomData();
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
    // Choosing the variant already shown neither stops the run nor sets the content again; Refresh
    // only brings the menu and the box back into line with the content.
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
    // Any other answer leaves the content, the cursor and the timer alone.
    if (platform::Modal::Run(dialog) == platform::IDOK)
        ApplySize(dialog.Values());
}

void DemoWindow::OnSettingsCommand()
{
    m_timer->stop();
    if (m_content->EditSettings()) {
        m_cursor.Reset(0);
        Refresh();
    }
}

void DemoWindow::OnCanvasClicked(QPoint pos)
{
    // The position is already in picture coordinates, mapped by the canvas. When EditAt returns
    // false, the run keeps playing and nothing is read again.
    if (m_content->EditAt(pos, m_cursor.Index())) {
        m_timer->stop();
        Refresh();
    }
}

// Names the phase a step lies in and, after a comma, the pass within it. With phase A at 0, passes
// P at 1 and Q at 4, and phase B at 6, step 5 gives "A, Q" and step 6 gives "B". Before the first
// mark the result is empty.
QString DemoWindow::PhaseOf(int step) const
{
    const StepMark* phase = nullptr;
    const StepMark* pass = nullptr;
    for (const StepMark& m : m_marks) {
        // Relies on the marks being in step order: the first one beyond the step ends the search.
        if (m.firstStep > step)
            break;
        if (m.level == 0) {
            phase = &m;
            // A pass belongs to the phase it follows, so a new phase drops it.
            pass = nullptr;
        } else {
            pass = &m;
        }
    }
    if (phase == nullptr)
        return pass != nullptr ? pass->label : QString();
    return pass != nullptr ? phase->label + QStringLiteral(", ") + pass->label : phase->label;
}

void DemoWindow::KeepFocusInView()
{
    if (m_cursor.Count() == 0)
        return;
    const QRect focus = m_content->FocusRect(m_cursor.Index());
    // With an invalid rectangle there is nothing to follow, and the view stays where the user
    // scrolled it.
    if (!focus.isValid())
        return;
    // Mapped with the canvas's present scale, so the step or zoom must have been set on the canvas
    // before this.
    const QRect r = m_canvas->ToWidget(focus);
    // The call takes a point and margins around it. Half the rectangle's size plus 40 pixels
    // brings all of it into view with some space around, as far as the viewport has room.
    m_scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 40, r.height() / 2 + 40);
}

void DemoWindow::ShowCurrent()
{
    const int step = m_cursor.Index();
    const int count = m_cursor.Count();
    // Goes before KeepFocusInView, because ShowStep may refit the picture and so change the scale
    // used there.
    m_canvas->ShowStep(step);
    m_timeline->SetCurrent(step);
    KeepFocusInView();
    m_explanation->setPlainText(count > 0 ? m_content->Explanation(step) : QString());
    // Steps count from 0 in the code and from 1 on the screen: index 0 in a run of 12 is shown as
    // 1 of 12, and an empty run as 0 of 0.
    QString status = QStringLiteral("Шаг %1 из %2").arg(count > 0 ? step + 1 : 0).arg(count);
    const QString phase = count > 0 ? PhaseOf(step) : QString();
    if (!phase.isEmpty())
        status += QStringLiteral(" · ") + phase;
    m_status->setText(status);
    m_play->setText(Playing() ? QStringLiteral("Пауза") : QStringLiteral("Пуск"));
    m_start->setEnabled(!m_cursor.AtStart());
    m_back->setEnabled(!m_cursor.AtStart());
    m_forward->setEnabled(!m_cursor.AtEnd());
    m_end->setEnabled(!m_cursor.AtEnd());
}

QString DemoWindow::ExplanationShown() const { return m_explanation->toPlainText(); }

QString DemoWindow::StatusShown() const { return m_status->text(); }

// Paints any step at the picture's own size, one pixel to a unit, without moving the cursor; the
// fit, the zoom and the screen's pixel ratio play no part, unlike in Picture.
QImage DemoWindow::RenderStep(int step) const
{
    QImage image(m_content->CanvasSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_content->Paint(painter, step);
    return image;
}

// The current step at the current zoom, including what is scrolled out of view.
QImage DemoWindow::Picture() const { return m_canvas->RenderShown(); }

void DemoWindow::CopyPicture() { QGuiApplication::clipboard()->setImage(Picture()); }

bool DemoWindow::SavePicture()
{
    // Numbered from 1 like the status line: with the application name Ludra2, index 4 gives the
    // name Ludra2-шаг-5.png.
    const QString name = QStringLiteral("%1-шаг-%2.png").arg(QCoreApplication::applicationName()).arg(Step() + 1);
    return platform::SavePicture(Picture(), name);
}

platform::HelpWindow* DemoWindow::ShowHelp()
{
    // The title is asked for at each call, so the help's caption follows a title that has changed.
    return platform::ShowHelp(this, m_content->HelpResource(), DemoHelpCaption(m_content->Title()));
}

}  // namespace ludra
