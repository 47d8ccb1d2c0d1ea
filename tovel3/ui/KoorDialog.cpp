/*
 * Shows the occurrence text as one fixed-width entry per line and maps the caret's line back to an
 * entry. The caller fills m_strList before the dialog runs, and the text stays unchanged from then
 * on, because the caret, the selection and the current entry are all turned into offsets in it by
 * multiplying a line number by kEntry. The buttons draw nothing themselves: they set the dialog's
 * flags and post a request. Copying rebuilds whole entries from m_strList, not from the text on
 * screen.
 */
#include "KoorDialog.h"

#include "TestDialogs.h"
#include "Tovel3App.h"
#include "tovel3/RecognitionMedium.h"

#include "platform/DialogUnits.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QFrame>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace tovel3 {

namespace {

constexpr int kEntry = CRecognitionMedium::kEntryWidth;
constexpr int kCurrentChars = 8;

// One entry per line: the list's 13-character entries are what its lines show.
QString Lines(const QString& list)
{
    QStringList lines;
    // The step is the entry width, so 26 characters give two lines, and line n starts at offset 13
    // * n of the list.
    for (qsizetype at = 0; at < list.size(); at += kEntry)
        lines << list.mid(at, kEntry);
    return lines.join(u'\n');
}

}  // namespace

CKoorDialog::CKoorDialog(QWidget* parent) : platform::Dialog(tovel3::KoorTemplate(), parent)
{
    if (auto* edit = Item<QPlainTextEdit>(tovel3::IDC_OCCURRENCES)) {
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setWordWrapMode(QTextOption::WordWrap);
        // Read-only, but with a caret that the student moves to a line, by mouse or keys.
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // The dialog sees the edit's events first, which lets it notice the focus and replace the
        // copy key.
        edit->installEventFilter(this);
        auto* copy = new QAction(QStringLiteral("Копировать"), edit);
        copy->setObjectName(QStringLiteral("copyTable"));
        connect(copy, &QAction::triggered, this, [this] { OnCopy(); });
        edit->addAction(copy);
        // With this policy a right click offers the edit's own actions, here only the copy,
        // instead of the standard edit menu.
        edit->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    const platform::DialogUnits du(font());
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(du.X(tovel3::kKoorLineX), du.Y(tovel3::kKoorLineY), du.X(tovel3::kKoorLineWidth), 2);

    OnClicked(tovel3::IDC_CURRENT, [this] { OnCurrent(); });
    OnClicked(tovel3::IDC_SELECT_ALL, [this] { OnSelectAll(); });
    OnClicked(tovel3::IDC_CLEAR_ALL, [this] { OnClearAll(); });
}

void CKoorDialog::DoDataExchange(platform::DataExchange& dx)
{
    // Only towards the controls: the dialog reads nothing back.
    if (dx.IsSaving())
        return;
    // A start past the end of the list gives an empty string, so an empty list shows no current
    // entry.
    m_strCurrent = m_strList.mid(m_nCurStart, kCurrentChars);
    // Setting the text again would send the caret back to the first line, so the list and the
    // total are filled only until the student first uses the dialog.
    if (!m_bTouched) {
        if (auto* edit = Item<QPlainTextEdit>(tovel3::IDC_OCCURRENCES)) {
            edit->setPlainText(Lines(m_strList));
            // An empty document still counts one block, hence the separate zero.
            m_nTotal = m_strList.isEmpty() ? 0 : edit->blockCount();
        }
        m_strTotal = QString::number(m_nTotal);
        if (QWidget* total = Item(tovel3::IDC_TOTAL_TEXT))
            platform::SetControlText(*total, m_strTotal);
    }
    if (QWidget* current = Item(tovel3::IDC_CURRENT_TEXT))
        platform::SetControlText(*current, m_strCurrent.left(kCurrentChars));
}

void CKoorDialog::OnInitDialog()
{
    // Over the etalon side of the view, so that the outlined frame stays in sight.
    QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (owner == nullptr)
        return;
    int top = 0;
    // Mapping starts at the window's top edge, while the template's place is measured below the
    // menu, so the menu's height is added.
    if (auto* main = qobject_cast<QMainWindow*>(owner); main != nullptr && main->menuWidget() != nullptr)
        top = main->menuWidget()->height();
    const platform::DialogUnits du(font());
    move(owner->mapToGlobal(QPoint(du.X(tovel3::kKoorLeft), top + du.Y(tovel3::kKoorTop))));
}

QString OccurrenceTable(const QString& list)
{
    QString table = QStringLiteral("Строка\tСтолбец\n");
    for (qsizetype at = 0; at < list.size(); at += kEntry) {
        const QString entry = list.mid(at, kEntry).trimmed();
        const qsizetype semicolon = entry.indexOf(u';');
        if (!entry.startsWith(u'[') || !entry.endsWith(u']') || semicolon < 0)
            continue;
        // For "[3;12]" the semicolon is at 2: one character from 1 gives "3", and 6 - 2 - 2 = 2
        // characters from 3 give "12".
        table += entry.mid(1, semicolon - 1) + u'\t' + entry.mid(semicolon + 1, entry.size() - semicolon - 2) + u'\n';
    }
    return table;
}

void CKoorDialog::OnCopy()
{
    // The lines the selection touches, or the whole list when nothing is selected.
    QString list = m_strList;
    auto* edit = Item<QPlainTextEdit>(tovel3::IDC_OCCURRENCES);
    if (edit != nullptr && edit->textCursor().hasSelection()) {
        const QTextCursor cursor = edit->textCursor();
        QTextCursor end(edit->document());
        end.setPosition(cursor.selectionEnd());
        const int first = edit->document()->findBlock(cursor.selectionStart()).blockNumber();
        int last = end.blockNumber();
        if (end.positionInBlock() == 0 && last > first)
            --last;  // a selection ending at a line's start does not take that line
        list = m_strList.mid(qsizetype{first} * kEntry, qsizetype{last - first + 1} * kEntry);
    }
    QGuiApplication::clipboard()->setText(OccurrenceTable(list));
}

bool CKoorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == Item(tovel3::IDC_OCCURRENCES))
        m_bTouched = 1;
    // Whole entries as a table rather than the edit's own copy of the selected text.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        watched == Item(tovel3::IDC_OCCURRENCES) && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Accepting the ShortcutOverride makes Qt send the key on as a KeyPress; copying only on
        // the latter avoids doing it twice.
        if (event->type() == QEvent::KeyPress)
            OnCopy();
        event->accept();
        return true;
    }
    return platform::Dialog::eventFilter(watched, event);
}

void CKoorDialog::OnCurrent()
{
    // With the caret on the third line the block number is 2, the start 26 and the posted index 2,
    // counted from 0 as the medium's list is.
    if (auto* edit = Item<QPlainTextEdit>(tovel3::IDC_OCCURRENCES))
        m_nCurStart = edit->textCursor().block().blockNumber() * kEntry;
    m_nCurLine = m_nCurStart / kEntry;
    // This has to follow the new m_nCurStart, from which the exchange cuts the current entry's
    // text.
    UpdateData(false);
    m_bClear = 0;
    m_bSelectAll = 0;
    m_bTouched = 1;
    PostRequests(m_nCurLine, 0, 0);
}

void CKoorDialog::OnSelectAll()
{
    // No single line is current when the request concerns the whole list.
    m_nCurLine = -1;
    m_bClear = 0;
    m_bSelectAll = 1;
    m_bTouched = 1;
    PostRequests(-1, 0, 1);
}

void CKoorDialog::OnClearAll()
{
    m_nCurLine = -1;
    m_bClear = 1;
    m_bSelectAll = 0;
    m_bTouched = 1;
    PostRequests(-1, 1, 0);
}

}  // namespace tovel3
