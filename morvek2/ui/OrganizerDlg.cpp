/*
 * Runs the dialog in which objects are picked from a known list into a used list, each used one
 * with a name and a localization count. The vectors m_known and m_used run parallel to the two
 * list widgets, so a row number indexes both and every change must touch both. Choosing a row goes
 * through ShowChosen, which fills the fields, renews an open preview and ends in Refresh, where
 * buttons and counts are set. Edits write straight into the current used entry, and OnOK copies
 * the used entries into m_result. Both lists hold files of one type, so changing the type empties
 * them.
 */
#include "OrganizerDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <climits>

#include "FileFolders.h"
#include "OrganizerTemplate.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/io/Dib.h"
#include "morvek2/io/MatrixFiles.h"
#include "morvek2/io/MatrixText.h"
#include "platform/FileNames.h"
#include "platform/CrtRand.h"
#include "platform/Modal.h"
#include "platform/UpDown.h"

namespace morvek2 {

namespace {

// QStringLiteral data: made at compile time, nothing runs before main.
const QString kNotChosen = QStringLiteral("Не выбран");  // clazy:exclude=non-pod-global-static
// An object whose size could not be read.
const QString kNotRead = QStringLiteral("Не прочитан");  // clazy:exclude=non-pod-global-static
constexpr const char* kNoFileMessage = "Файл не выбран";

// Description and pattern pairs separated by '|' and closed by "||"; QtFileFilter turns them into
// the form Qt takes.
const QString kTextFilter =  // clazy:exclude=non-pod-global-static
    QStringLiteral("Файлы матриц-объектов (*.obj)|*.obj|Все файлы (*.*)|*.*||");
const QString kBitmapFilter =  // clazy:exclude=non-pod-global-static
    QStringLiteral("Файлы матриц-объектов (*.bmp)|*.bmp|Все файлы (*.*)|*.*||");

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// An entry's file and folder are held as the core holds paths: the system's bytes
// (UTF-8 on Windows). The dialogs hold a name that is not UTF-8 as FileNames does,
// so the bytes survive the way between them both ways.
QString EntryName(const std::string& text)
{
#ifdef _WIN32
    return QString::fromStdString(text);
#else
    return platform::FileNameFromSystem(QByteArray::fromStdString(text));
#endif
}
// The way back from EntryName: a name chosen in a dialog becomes the text an entry stores.
std::string EntryText(const QString& name) { return Utf8FromPath(platform::SystemPath(name)); }
// What the dialog shows of an entry's file or folder.
QString Shown(const std::string& text) { return platform::ReadableFileName(EntryName(text)); }

// atoi: optional blanks and sign, then the leading digits; 0 without any.
int Atoi(const QString& text)
{
    // " -12x" gives -12, and an empty text gives 0. Callers clamp the result to their own range.
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    // The value is held at INT_MAX after each digit, so the next multiplication by ten still fits
    // in long long however many digits were typed.
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = std::min<long long>(value * 10 + (text[i].unicode() - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

// 1 + r / (32767 / 5); the one value that gives 6 counts as 5.
int RandomLocalizations()
{
    const int n = 1 + platform::CrtRand::Next() / (platform::CrtRand::kRandMax / kMaxLocalizations);
    return std::min(n, kMaxLocalizations);
}

// The file name without its extension's four characters, cut to the length
// of the name field; a name too short to have them stays whole. It is shown in
// the tables, so a name that is not UTF-8 gives its readable form.
std::string DefaultName(const std::string& file)
{
    // "cross.obj" becomes "cross", while a name of four characters or fewer is kept as it is.
    QString name = Shown(file);
    if (name.size() > 4)
        name.chop(4);
    return name.left(COrganizerDlg::kNameLength).toStdString();
}

template <class Entry>
bool AnyFileStartsWith(const std::vector<Entry>& entries, const QString& file)
{
    // Case is ignored and folders are not compared: an entry "Cross.bmp" counts as a match for
    // "cross.bmp" from another folder.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return EntryName(e.strFile).startsWith(file, Qt::CaseInsensitive); });
}

// Removes a row of a list with its entry of the parallel data; the row after
// it, or the new last one, becomes current without a selection signal.
template <class Entry>
void RemoveRow(QListWidget& list, std::vector<Entry>& entries, int row)
{
    // The data goes first, so the size used below is already the new one. Removing row 2 of three
    // leaves two entries and makes row 1 current.
    entries.erase(entries.begin() + row);
    const QSignalBlocker blocker(list);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list.takeItem(row);
    if (!entries.empty())
        list.setCurrentRow(std::min(row, static_cast<int>(entries.size()) - 1));
}

}  // namespace

QString QtFileFilter(const QString& filter)
{
    // The closing "||" leaves two empty parts at the end; the empty description stops the loop
    // there.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        if (description.isEmpty())
            break;
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // "*.*" would leave out names without a dot in Qt's matching, so it becomes "*".
        for (QString& p : patterns)
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        const QString qtPatterns = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        // Patterns already written at the end of the description are replaced, not repeated: "Все
        // файлы (*.*)" with "*.*" gives "Все файлы (*)". A description without them gets them
        // appended.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0 && description.endsWith(QLatin1Char(')')))
            entries << description.left(open) + qtPatterns;
        else
            entries << description + QLatin1Char(' ') + qtPatterns;
    }
    return entries.join(QStringLiteral(";;"));
}

namespace {

// Tells whether a mouse button is down on a widget, as the list sees it.
// Everything of a host but its message boxes.
class SilentHost final : public EngineHost {
public:
    explicit SilentHost(EngineHost& host) : m_host(host) {}
    // Drops the text, so a file that fails a second time within one gesture is not reported twice;
    // everything else still reaches the real host.
    void ShowMessage(std::string_view) override {}
    void RequestRepaint() override { m_host.RequestRepaint(); }
    void BeginWaitCursor() override { m_host.BeginWaitCursor(); }
    void EndWaitCursor() override { m_host.EndWaitCursor(); }

private:
    EngineHost& m_host;
};

// Keeps a flag telling whether a mouse button is down on the watched widget. OnKnownSelected reads
// it to tell a choice made by mouse from one made by keyboard.
class PressWatch final : public QObject {
public:
    PressWatch(bool& pressed, QObject* parent) : QObject(parent), m_pressed(pressed) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt sends the second press of a double click as its own event type, so both count as a
        // press.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            m_pressed = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_pressed = false;
        // The event is only observed; returning true would keep it from the list and nothing could
        // be clicked.
        return false;
    }

private:
    // Refers to the dialog's own flag, so the filter must not outlive the dialog; being the
    // dialog's child ensures that.
    bool& m_pressed;
};

}  // namespace

COrganizerDlg::COrganizerDlg(EngineHost& host, QWidget* parent)
    : platform::Dialog(OrganizerTemplate(), parent), m_host(host), m_silent(std::make_unique<SilentHost>(host))
{
    OnClicked(IDC_TYPE_TEXT, [this] { OnTypeChosen(kTextObjects); });
    OnClicked(IDC_TYPE_BITMAP, [this] { OnTypeChosen(kBitmapObjects); });
    OnClicked(IDC_NEW_KNOWN, [this] { OnNewKnown(); });
    OnClicked(IDC_REMOVE_KNOWN, [this] { OnRemoveKnown(); });
    OnClicked(IDC_REMEMBER_LIST, [this] { OnRememberList(); });
    OnClicked(IDC_ADD_USED, [this] { OnAddUsed(); });
    OnClicked(IDC_REMOVE_USED, [this] { OnRemoveUsed(); });
    OnClicked(IDC_KNOWN_PREVIEW, [this] { OnPreviewToggled(PreviewSide::Known); });
    OnClicked(IDC_USED_PREVIEW, [this] { OnPreviewToggled(PreviewSide::Used); });

    // Programmatic changes of the lists block their signals: these answer the user.
    // A list that gets the focus moves its caret without choosing anything, so
    // only a change of the selection counts.
    connect(KnownList(), &QListWidget::itemSelectionChanged, this, [this] { OnKnownSelected(); });
    connect(UsedList(), &QListWidget::itemSelectionChanged, this, [this] { OnUsedSelected(); });
    // The delayed size is read first, since its result decides whether adding should be quiet.
    // With the used list full nothing is added and no message is held back.
    connect(KnownList(), &QListWidget::itemDoubleClicked, this, [this] {
        ShowPendingKnown();
        if (m_used.size() < static_cast<size_t>(kMaxObjects)) {
            // The file has just told why it cannot be read: one gesture, one message.
            m_bRepeatSilently = platform::ControlText(*Item(IDC_KNOWN_SIZE)) == kNotRead;
            OnAddUsed();
            m_bRepeatSilently = false;
        }
    });
    m_knownDetails = new QTimer(this);
    // One shot per choice: the size is read once the double-click time has passed, so a message
    // box cannot come between the two clicks.
    m_knownDetails->setSingleShot(true);
    connect(m_knownDetails, &QTimer::timeout, this, [this] { ShowChosenKnown(); });
    // A list view gets its mouse events through its viewport, so the filter sits there. It runs
    // before the list handles the press, so the flag is set by the time the selection changes.
    KnownList()->viewport()->installEventFilter(new PressWatch(m_knownPressed, this));
    connect(UsedList(), &QListWidget::itemDoubleClicked, this, [this] { OnUsedDoubleClicked(); });

    connect(Item<QLineEdit>(IDC_LOCALIZATIONS), &QLineEdit::textChanged, this, [this] { OnLocalizationsEdited(); });
    connect(Item<QLineEdit>(IDC_OBJECT_NAME), &QLineEdit::textChanged, this, [this] { OnNameEdited(); });
    connect(Item<QLineEdit>(IDC_KNOWN_SCALE), &QLineEdit::textChanged, this,
            [this] { OnScaleEdited(PreviewSide::Known); });
    connect(Item<QLineEdit>(IDC_USED_SCALE), &QLineEdit::textChanged, this,
            [this] { OnScaleEdited(PreviewSide::Used); });
}

COrganizerDlg::~COrganizerDlg() = default;

// File reads that may repeat a failure report through this rather than m_host. Messages that are
// not repeats, such as a list that cannot be opened, use m_host directly.
EngineHost& COrganizerDlg::Host() { return m_bRepeatSilently ? *m_silent : m_host; }

QListWidget* COrganizerDlg::KnownList() const { return Item<QListWidget>(IDC_KNOWN_LIST); }
QListWidget* COrganizerDlg::UsedList() const { return Item<QListWidget>(IDC_USED_LIST); }

void COrganizerDlg::SetText(int id, const QString& text)
{
    if (QWidget* w = Item(id))
        platform::SetControlText(*w, text);
}

const CObjectPreviewWnd* COrganizerDlg::Preview(PreviewSide side) const
{
    return side == PreviewSide::Known ? m_knownPreview.get() : m_usedPreview.get();
}

std::unique_ptr<CObjectPreviewWnd>& COrganizerDlg::PreviewSlot(PreviewSide side)
{
    return side == PreviewSide::Known ? m_knownPreview : m_usedPreview;
}

// Moves the edits' values to and from the members with their ranges. The condition lets the count
// through whenever values go out to the controls, and on saving only while a used entry exists.
void COrganizerDlg::DoDataExchange(platform::DataExchange& dx)
{
    // With no used object the count edit is greyed and belongs to none: a
    // number left in it must not keep the dialog from closing.
    if (!m_used.empty() || !dx.IsSaving()) {
        dx.Text(IDC_LOCALIZATIONS, m_nLocalizations);
        dx.MinMaxInt(m_nLocalizations, 1, kMaxLocalizations);
    }
    dx.Text(IDC_KNOWN_SCALE, m_nKnownScale);
    dx.MinMaxInt(m_nKnownScale, 1, kMaxScale);
    dx.Text(IDC_USED_SCALE, m_nUsedScale);
    dx.MinMaxInt(m_nUsedScale, 1, kMaxScale);
    dx.Text(IDC_OBJECT_NAME, m_strName);
    dx.MaxChars(m_strName, kNameLength);
}

void COrganizerDlg::OnInitDialog()
{
    // While this is false the edit handlers return at once, so filling in the starting texts
    // changes no entry and opens no preview.
    m_bOpened = false;
    for (int id : {IDC_KNOWN_SIZE, IDC_KNOWN_FILE, IDC_KNOWN_FOLDER, IDC_USED_SIZE})
        SetText(id, kNotChosen);
    SetText(IDC_OBJECT_NAME, {});
    SetText(IDC_LOCALIZATIONS, QStringLiteral("1"));
    SetText(IDC_KNOWN_SCALE, QStringLiteral("3"));
    SetText(IDC_USED_SCALE, QStringLiteral("3"));
    // Set by hand because OnScaleEdited ignores the texts written just above.
    m_nKnownScale = m_nUsedScale = 3;
    SetText(IDC_KNOWN_COUNT, QStringLiteral("0"));
    SetText(IDC_USED_COUNT, QStringLiteral("0"));
    ClearLists();
    m_nFileType = kBitmapObjects;
    Item<QAbstractButton>(IDC_TYPE_BITMAP)->setChecked(true);
    Item<QAbstractButton>(IDC_TYPE_TEXT)->setChecked(false);
    Item<platform::UpDown>(IDC_KNOWN_SCALE_SPIN)->SetRange(1, kMaxScale);
    Item<platform::UpDown>(IDC_USED_SCALE_SPIN)->SetRange(1, kMaxScale);
    Item<platform::UpDown>(IDC_LOCALIZATIONS_SPIN)->SetRange(1, kMaxLocalizations);
    LoadListFile(kBitmapObjects);
    Refresh();
    m_bOpened = true;
}

// Appends the entries of the type's list file to m_known and to the list widget. It does not clear
// anything, so a change of type calls ClearLists first.
void COrganizerDlg::LoadListFile(int fileType)
{
    // Rows are added only from this index on, which keeps widget and vector in step even if
    // entries were there before.
    const size_t before = m_known.size();
    bool cut = false;
    if (!ReadListFile(ListFileName(fileType), m_known, &cut)) {
        m_host.ShowMessage(kCannotOpenListMessage);
        return;
    }
    // A cut list is still used: the message is shown and the entries that were read get their
    // rows.
    if (cut)
        m_host.ShowMessage(kListCutMessage);
    const QSignalBlocker blocker(KnownList());
    for (size_t i = before; i < m_known.size(); ++i)
        KnownList()->addItem(Shown(m_known[i].strFile));
}

// Sets counts and enabled states from the two vectors alone, so it can be called after any change.
// Adding needs a known object and room below kMaxObjects; the controls of a used entry need at
// least one.
void COrganizerDlg::Refresh()
{
    const bool anyKnown = !m_known.empty();
    const bool anyUsed = !m_used.empty();
    SetText(IDC_KNOWN_COUNT, QString::number(m_known.size()));
    SetText(IDC_USED_COUNT, QString::number(m_used.size()));
    Item(IDC_ADD_USED)->setEnabled(anyKnown && m_used.size() < static_cast<size_t>(kMaxObjects));
    Item(IDC_REMOVE_KNOWN)->setEnabled(anyKnown);
    Item(IDC_KNOWN_PREVIEW)->setEnabled(anyKnown);
    for (int id : {IDC_REMOVE_USED, IDC_USED_PREVIEW, IDC_LOCALIZATIONS, IDC_LOCALIZATIONS_SPIN, IDC_OBJECT_NAME})
        Item(id)->setEnabled(anyUsed);
}

// Gathers what differs between the two sides, so the shared methods need no branches. The count is
// taken at the moment of the call; after adding or removing an entry it has to be asked for again.
COrganizerDlg::ListSide COrganizerDlg::Side(PreviewSide side) const
{
    if (side == PreviewSide::Known)
        return {KnownList(), m_known.size(), IDC_KNOWN_PREVIEW, &COrganizerDlg::ShowKnown, &COrganizerDlg::ClearKnown};
    return {UsedList(), m_used.size(), IDC_USED_PREVIEW, &COrganizerDlg::ShowUsed, &COrganizerDlg::ClearUsed};
}

// Gives -1 only for an empty side. With entries but no valid current row it gives 0, so removing,
// adding and previewing act on the first entry.
int COrganizerDlg::CurrentRow(PreviewSide side) const
{
    // A list box's caret starts on its first entry.
    const ListSide s = Side(side);
    const int row = s.list->currentRow();
    if (row >= 0 && static_cast<size_t>(row) < s.count)
        return row;
    return s.count == 0 ? -1 : 0;
}

int COrganizerDlg::CurrentKnown() const { return CurrentRow(PreviewSide::Known); }

int COrganizerDlg::CurrentUsed() const { return CurrentRow(PreviewSide::Used); }

// Uses the widget's own row, not the fallback of CurrentRow: as long as no row is current, the
// fields keep their text.
void COrganizerDlg::ShowChosen(PreviewSide side)
{
    const ListSide s = Side(side);
    const int row = s.list->currentRow();
    if (row >= 0 && static_cast<size_t>(row) < s.count) {
        (this->*s.show)(row);
        // Only a preview that is already open follows the choice; choosing a row does not open
        // one.
        if (PreviewSlot(side))
            OpenPreview(side);
    }
    Refresh();
}

// Runs after RemoveRow, so the count is the reduced one. An emptied side loses its preview, its
// check mark and its texts; otherwise the entry that moved into place is shown.
void COrganizerDlg::ShowAfterRemoval(PreviewSide side)
{
    const ListSide s = Side(side);
    if (s.count == 0) {
        ClosePreview(side);
        Item<QCheckBox>(s.previewBox)->setChecked(false);
        (this->*s.clear)();
    } else {
        (this->*s.show)(CurrentRow(side));
        if (PreviewSlot(side))
            OpenPreview(side);
    }
    Refresh();
}

// Closes the previews before the entries they were made from disappear.
void COrganizerDlg::ClearLists()
{
    for (PreviewSide side : {PreviewSide::Known, PreviewSide::Used}) {
        ClosePreview(side);
        Item<QCheckBox>(Side(side).previewBox)->setChecked(false);
    }
    m_known.clear();
    m_used.clear();
    // Clearing a list changes its selection; without the blockers the selection handlers would run
    // in the middle of the clearing.
    const QSignalBlocker k(KnownList()), u(UsedList());
    KnownList()->clear();
    UsedList()->clear();
}

// Reads the file on each call and gives "(columns X rows)", for example "(16 X 8)" for 8 rows of
// 16. A failure is reported through Host() and gives kNotRead, the text the double-click handler
// looks for.
QString COrganizerDlg::SizeText(const KnownObject& object)
{
    const std::filesystem::path path = CataloguePath(object.strFolder, object.strFile);
    if (m_nFileType == kTextObjects) {
        FileStatus status = FileStatus::Ok;
        const std::optional<MatrixSize> size = MeasureMatrixFile(path, status);
        if (!size) {
            Host().ShowMessage(TextObjectRefusal(status));
            return kNotRead;
        }
        return QStringLiteral("(%1 X %2)").arg(size->cols).arg(size->rows);
    }
    const CDib dib(path, Host(), PictureKeep{1, 1});  // the size only; shows its own message
    if (dib.IsEmpty())
        return kNotRead;
    return QStringLiteral("(%1 X %2)").arg(dib.Width()).arg(dib.Height());
}

void COrganizerDlg::ShowKnown(int index)
{
    const KnownObject& k = m_known[static_cast<size_t>(index)];
    SetText(IDC_KNOWN_FILE, Shown(k.strFile));
    SetText(IDC_KNOWN_FOLDER, Shown(k.strFolder));
    // The size comes last: reading it may bring up a message, and the file and folder it concerns
    // are then already shown.
    SetText(IDC_KNOWN_SIZE, SizeText(k));
}

void COrganizerDlg::ClearKnown()
{
    for (int id : {IDC_KNOWN_FILE, IDC_KNOWN_FOLDER, IDC_KNOWN_SIZE})
        SetText(id, kNotChosen);
}

void COrganizerDlg::ClearUsed()
{
    SetText(IDC_USED_SIZE, kNotChosen);
    SetText(IDC_OBJECT_NAME, {});
}

// The entry must already be the current one. Setting the count and name texts can trigger the edit
// handlers, which write to CurrentUsed(), so with another row current they would overwrite that
// entry.
void COrganizerDlg::ShowUsed(int index)
{
    const ObjectEntry& u = m_used[static_cast<size_t>(index)];
    SetText(IDC_LOCALIZATIONS, QString::number(u.nLocalizations));
    SetText(IDC_USED_SIZE, SizeText(KnownObject{u.strFile, u.strFolder}));
    SetText(IDC_OBJECT_NAME, FromUtf8(u.strName));
}

void COrganizerDlg::OnTypeChosen(int fileType)
{
    // Choosing the type already in use keeps the lists as they are.
    if (fileType != m_nFileType) {
        // The used list goes too, because OnOK hands back one file type for all its objects.
        ClearLists();
        LoadListFile(fileType);
        m_nFileType = fileType;
    }
    Refresh();
}

// Adds the chosen files to the known list; a cancelled dialog leaves list and remembered folder
// alone.
void COrganizerDlg::OnNewKnown()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Открыть");
    request.filter = QtFileFilter(m_nFileType == kTextObjects ? kTextFilter : kBitmapFilter);
    request.initialName = m_nFileType == kTextObjects ? QStringLiteral("*.obj") : QStringLiteral("*.bmp");
    const FileKind kind = m_nFileType == kTextObjects ? FileKind::TextObjects : FileKind::BitmapObjects;
    request.folder = StartFolder(kind);
    const std::optional<platform::OpenFilesAnswer> answer = platform::Modal::OpenFiles(request);
    if (answer) {
        RememberFolder(kind, answer->folder);
        const QSignalBlocker blocker(KnownList());
        for (const QString& file : answer->files) {
            // m_known grows within the loop, so a file is compared with those just added as well
            // as with the earlier ones.
            if (file.isEmpty() || AnyFileStartsWith(m_known, file))
                continue;
            m_known.push_back(KnownObject{EntryText(file), EntryText(answer->folder)});
            KnownList()->addItem(platform::ReadableFileName(file));
        }
    }
    Refresh();
}

void COrganizerDlg::OnRemoveKnown()
{
    const int k = CurrentKnown();
    if (k < 0)
        return;
    RemoveRow(*KnownList(), m_known, k);
    ShowAfterRemoval(PreviewSide::Known);
}

// Saves the known list only, first under the usual name for the type. The first failure is silent
// and leads to a dialog for another place; only a failure there gives the message.
void COrganizerDlg::OnRememberList()
{
    const std::filesystem::path name = ListFileName(m_nFileType);
    if (!WriteListFile(name, m_known)) {
        // A folder the student may not write (the installed examples): the list can
        // still be kept elsewhere; a cancelled dialog keeps nothing and says nothing.
        platform::FileDialogRequest request;
        request.caption = QStringLiteral("Сохранить как");
        // Already in Qt's own form, so it does not pass through QtFileFilter.
        request.filter = QStringLiteral("Списки объектов (*.lst);;Все файлы (*)");
        request.folder = StartFolder(m_nFileType == kTextObjects ? FileKind::TextObjects : FileKind::BitmapObjects);
        request.initialName = QString::fromStdString(Utf8FromPath(name));
        const std::optional<QString> chosen = platform::Modal::SaveFile(request);
        if (chosen && !WriteListFile(platform::SystemPath(*chosen), m_known))
            m_host.ShowMessage(kCannotCreateListMessage);
    }
    Refresh();
}

void COrganizerDlg::OnKnownSelected()
{
    // A newer choice cancels the size still waiting for the earlier one.
    m_knownDetails->stop();
    const int k = KnownList()->currentRow();
    // Only a choice made by mouse can turn into a double click. One made by keyboard goes straight
    // to ShowChosenKnown and shows its size without delay.
    if (m_knownPressed && k >= 0 && static_cast<size_t>(k) < m_known.size()) {
        // Name and folder at once; the size reads the file, which may give a message.
        SetText(IDC_KNOWN_FILE, Shown(m_known[static_cast<size_t>(k)].strFile));
        SetText(IDC_KNOWN_FOLDER, Shown(m_known[static_cast<size_t>(k)].strFolder));
        // Emptied so that the previous object's size does not stand beside the new name until the
        // timer fires.
        SetText(IDC_KNOWN_SIZE, {});
        m_knownDetails->start(QApplication::doubleClickInterval());
        Refresh();
        return;
    }
    ShowChosenKnown();
}

// Does the waiting display now, for steps that cannot wait for the timer. Without a waiting choice
// it does nothing, so calling it twice in one gesture reads the file once.
void COrganizerDlg::ShowPendingKnown()
{
    if (!m_knownDetails->isActive())
        return;
    // Stopped before the file is read, so the timer cannot show the same choice again.
    m_knownDetails->stop();
    ShowChosenKnown();
}

void COrganizerDlg::ShowChosenKnown() { ShowChosen(PreviewSide::Known); }

// Copies the current known object into the used list with a default name and a random count from 1
// to 5. An object whose file name is already used adds no row, and a full list stays as it is.
void COrganizerDlg::OnAddUsed()
{
    ShowPendingKnown();
    const int k = CurrentKnown();
    if (k < 0 || m_used.size() >= static_cast<size_t>(kMaxObjects))
        return;
    const KnownObject& known = m_known[static_cast<size_t>(k)];
    if (!AnyFileStartsWith(m_used, EntryName(known.strFile))) {
        ObjectEntry entry;
        entry.strFile = known.strFile;
        entry.strFolder = known.strFolder;
        entry.strName = DefaultName(known.strFile);
        entry.nLocalizations = RandomLocalizations();
        m_used.push_back(entry);
        // The index of the entry just appended, and also of the row added below.
        const int row = static_cast<int>(m_used.size()) - 1;
        {
            // The new entry becomes the current one, so the edits showing it change it.
            const QSignalBlocker blocker(UsedList());
            UsedList()->addItem(Shown(entry.strFile));
            UsedList()->setCurrentRow(row);
        }
        // Called after the blocker's scope has ended and the new row is current, so the fields are
        // filled once, from the new entry.
        ShowChosen(PreviewSide::Used);
        return;
    }
    Refresh();
}

void COrganizerDlg::OnRemoveUsed()
{
    const int u = CurrentUsed();
    if (u < 0)
        return;
    RemoveRow(*UsedList(), m_used, u);
    ShowAfterRemoval(PreviewSide::Used);
}

void COrganizerDlg::OnUsedSelected() { ShowChosen(PreviewSide::Used); }

// Puts the cursor in the count edit with its text selected, so typing a digit replaces the old
// count.
void COrganizerDlg::OnUsedDoubleClicked()
{
    auto* edit = Item<QLineEdit>(IDC_LOCALIZATIONS);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void COrganizerDlg::OnLocalizationsEdited()
{
    // Without a current entry there is nothing to write to, and while the dialog is being filled
    // the texts are not the user's. An empty edit stores 1 and "9" stores 5, though the edit keeps
    // what was typed.
    const int u = CurrentUsed();
    if (!m_bOpened || u < 0)
        return;
    // The edit is checked on OK only while its entry is current: every count
    // stays within the placements the catalogue has.
    m_used[static_cast<size_t>(u)].nLocalizations =
        std::clamp(Atoi(Item<QLineEdit>(IDC_LOCALIZATIONS)->text()), 1, kMaxLocalizations);
}

void COrganizerDlg::OnNameEdited()
{
    const int u = CurrentUsed();
    if (!m_bOpened || u < 0)
        return;
    // Cut to the same length that DoDataExchange allows, so the stored name never exceeds the
    // field.
    m_used[static_cast<size_t>(u)].strName = Item<QLineEdit>(IDC_OBJECT_NAME)->text().left(kNameLength).toStdString();
}

// Stores the number as typed, even out of range, and leaves the limits to the check on OK. An open
// preview is built anew on each change; an emptied edit gives 0, which OpenPreview shows at scale
// 1.
void COrganizerDlg::OnScaleEdited(PreviewSide side)
{
    if (!m_bOpened)
        return;
    const bool known = side == PreviewSide::Known;
    const int scale = Atoi(Item<QLineEdit>(known ? IDC_KNOWN_SCALE : IDC_USED_SCALE)->text());
    (known ? m_nKnownScale : m_nUsedScale) = scale;
    if (PreviewSlot(side))
        OpenPreview(side);
}

void COrganizerDlg::OnPreviewToggled(PreviewSide side)
{
    const bool known = side == PreviewSide::Known;
    auto* box = Item<QCheckBox>(known ? IDC_KNOWN_PREVIEW : IDC_USED_PREVIEW);
    if (!box->isChecked()) {
        // The box has already changed when this runs, so an unchecked box means the preview is to
        // go.
        ClosePreview(side);
    } else if ((known ? CurrentKnown() : CurrentUsed()) < 0) {
        box->setChecked(false);
        m_host.ShowMessage(kNoFileMessage);
    } else {
        OpenPreview(side);
        // Focus returns to the list so the arrow keys can step through the objects while the
        // preview follows. If the object could not be read there is no window, and focus stays
        // where it is.
        if (PreviewSlot(side))
            (known ? KnownList() : UsedList())->setFocus(Qt::OtherFocusReason);
    }
    Refresh();
}

// Replaces the side's preview with one for the current entry at the current scale. The old window
// is closed first, so after a failed read the slot is empty instead of showing the previous
// object.
void COrganizerDlg::OpenPreview(PreviewSide side)
{
    ClosePreview(side);
    const bool known = side == PreviewSide::Known;
    const int index = known ? CurrentKnown() : CurrentUsed();
    if (index >= 0) {
        const auto at = static_cast<size_t>(index);
        const std::filesystem::path path =
            known ? CataloguePath(m_known[at].strFolder, m_known[at].strFile) : CataloguePath(m_used[at]);
        // A scale typed out of range is refused on OK; the window keeps to it meanwhile.
        const int scale = std::clamp(known ? m_nKnownScale : m_nUsedScale, 1, kMaxScale);
        PreviewSlot(side) = CObjectPreviewWnd::Create(this, side, path, scale, m_nFileType, Host());
    }
    // Covers both an empty side and a failed read: the check mark stays only while a window
    // exists.
    if (!PreviewSlot(side))
        Item<QCheckBox>(known ? IDC_KNOWN_PREVIEW : IDC_USED_PREVIEW)->setChecked(false);
}

void COrganizerDlg::ClosePreview(PreviewSide side) { PreviewSlot(side).reset(); }

void COrganizerDlg::OnOK()
{
    // Emptied first, so pressing OK again after a refused value does not list the objects twice.
    m_result.used.clear();
    for (const ObjectEntry& u : m_used) {
        // A fresh entry takes over just file, folder, name and count; placements are set later in
        // the source table.
        ObjectEntry entry;
        entry.strFile = u.strFile;
        entry.strFolder = u.strFolder;
        entry.strName = u.strName;
        entry.nLocalizations = std::clamp(u.nLocalizations, 1, kMaxLocalizations);
        m_result.used.push_back(entry);
    }
    m_result.fileType = m_nFileType;
    // Comes last, so m_result is complete before the dialog can close.
    platform::Dialog::OnOK();
}

void COrganizerDlg::done(int result)
{
    // A size still waiting must not be read, or give a message, once the dialog is closing.
    m_knownDetails->stop();
    // The previews belong to the organizer and close with it.
    ClosePreview(PreviewSide::Known);
    ClosePreview(PreviewSide::Used);
    platform::Dialog::done(result);
}

}  // namespace morvek2
