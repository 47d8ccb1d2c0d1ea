/*
 * Shows a dialog for picking files to open or a name to save under, one folder at a time. Show
 * reads a folder into m_entries, and Relist filters that copy by the typed pattern or the chosen
 * type, so a new filter needs no new read. The list shows readable forms of names, while the real
 * names travel in the item data and m_pickedNames. accept turns names into full paths: a single
 * folder or pattern changes the list, and other choices must pass ConfirmChoice before they are
 * stored in m_chosen and the dialog closes.
 */
#include "platform/FileDialog.h"
#include "platform/FileNames.h"
#include "platform/Ids.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace platform {

namespace {

// Holds the entry's real name, since the item's text is the readable form and may differ from it.
constexpr int kNameRole = Qt::UserRole;
constexpr int kFolderRole = Qt::UserRole + 1;

// The patterns of one file type, "Матрицы (*.bit *.msk)": those in its last
// parentheses, or the whole text when it has none.
std::vector<QRegularExpression> PatternsOf(const QString& type)
{
    QString patterns = type;
    const qsizetype open = type.lastIndexOf(QLatin1Char('('));
    const qsizetype close = type.lastIndexOf(QLatin1Char(')'));
    if (open >= 0 && close > open)
        patterns = type.mid(open + 1, close - open - 1);
    std::vector<QRegularExpression> out;
    // fromWildcard anchors the expression to the whole name, so "*.bit" does not match
    // "a.bit.bak".
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        // Without regard to case, as the programs' own files are often "FRAME.BIT".
        out.push_back(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
    return out;
}

bool IsPattern(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) || name.contains(QLatin1Char('['));
}

// Tells a bare name from one with a path. Outside Windows a backslash or a colon is an ordinary
// character in a file name, so only the slash counts there.
bool HasFolder(const QString& name)
{
#ifdef _WIN32
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':'));
#else
    return name.contains(QLatin1Char('/'));
#endif
}

QString Shown(const QString& path) { return ReadableFileName(QDir::toNativeSeparators(path)); }

}  // namespace

FileDialog::FileDialog(FileDialogMode mode, const FileDialogRequest& request, QWidget* parent)
    : QDialog(parent), m_mode(mode)
{
    setObjectName(QStringLiteral("FileDialog"));
    setWindowTitle(request.caption);
    // Must come before Show below, which fills the widgets made here.
    Build(request.filter);

    // A proposed name with a folder in it ("lists/objects.lst") starts in that folder.
    QString name = request.initialName;
    // The folders to try, best first. For "lists/objects.lst" and the base "/work" the path is
    // "/work/lists/objects.lst": its folder goes in first and the name becomes "objects.lst".
    QStringList starts;
    const QString base = request.folder.isEmpty() ? CurrentFolder() : request.folder;
    if (HasFolder(name)) {
        const QString path = QDir::isAbsolutePath(name) ? name : base + QLatin1Char('/') + name;
        starts << ParentFolder(path);
        name = LastName(path);
    }
    // Where the folder asked for is gone or cannot be read: the current one, then home.
    starts << base << CurrentFolder() << QDir::homePath() << QDir::rootPath();
    // Uses Show, not GoTo, so that a folder that cannot be read leads to the next one without a
    // message.
    for (const QString& start : starts) {
        if (start.isEmpty())
            continue;
        const QString absolute = QDir::isAbsolutePath(start) ? start : CurrentFolder() + QLatin1Char('/') + start;
        if (Show(QDir::cleanPath(absolute)))
            break;
    }

    // "objects.lst" gives the suffix "lst", which ConfirmChoice adds to a name typed without a
    // dot. A proposed pattern such as "*.lst" gives none.
    if (m_mode == FileDialogMode::Save && !IsPattern(name) && name.contains(QLatin1Char('.')))
        m_defaultSuffix = name.section(QLatin1Char('.'), -1);
    m_name->setText(ReadableFileName(name));
    // The readable form has lost the real name, so the two are remembered as if picked from the
    // list; accepting the text unchanged then yields the real name.
    if (m_name->text() != name) {
        m_pickedNames = QStringList{name};
        m_pickedText = m_name->text();
    }
    // Set now, before the dialog shows: the field has the name and the focus at once,
    // so nothing typed or proposed is lost to a late selection.
    m_name->selectAll();
    m_name->setFocus();
}

void FileDialog::Build(const QString& filter)
{
    auto* grid = new QGridLayout(this);
    auto* lookInLabel = new QLabel(QStringLiteral("Перейти к:"), this);
    lookInLabel->setObjectName(QStringLiteral("lookInLabel"));
    m_lookIn = new QComboBox(this);
    m_lookIn->setObjectName(QStringLiteral("lookInCombo"));
    m_lookIn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_lookIn->setMinimumContentsLength(20);
    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("toParentButton"));
    m_up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent, nullptr, this));
    m_up->setToolTip(QStringLiteral("Родительский каталог"));
    m_up->setAutoRaise(true);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("entryList"));
    m_list->setSelectionMode(m_mode == FileDialogMode::OpenSeveral ? QAbstractItemView::ExtendedSelection
                                                                   : QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);

    auto* nameLabel = new QLabel(QStringLiteral("&Имя файла:"), this);
    nameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("fileNameEdit"));
    nameLabel->setBuddy(m_name);
    auto* typeLabel = new QLabel(QStringLiteral("Типы файлов:"), this);
    typeLabel->setObjectName(QStringLiteral("fileTypeLabel"));
    m_types = new QComboBox(this);
    m_types->setObjectName(QStringLiteral("fileTypeCombo"));
    typeLabel->setBuddy(m_types);
    // Both lists grow together, so the combo box's index is also the index into m_typePatterns.
    for (const QString& type : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        m_types->addItem(type);
        m_typePatterns.push_back(PatternsOf(type));
    }

    auto* acceptButton = new QPushButton(
        m_mode == FileDialogMode::Save ? QStringLiteral("&Сохранить") : QStringLiteral("&Открыть"), this);
    acceptButton->setObjectName(QStringLiteral("acceptButton"));
    acceptButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton->setObjectName(QStringLiteral("rejectButton"));
    // With auto-default on, Enter would press this button while it has the focus; now it goes to
    // the accept button.
    cancelButton->setAutoDefault(false);

    grid->addWidget(lookInLabel, 0, 0);
    grid->addWidget(m_lookIn, 0, 1);
    grid->addWidget(m_up, 0, 2);
    grid->addWidget(m_list, 1, 0, 1, 3);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(m_name, 2, 1);
    grid->addWidget(acceptButton, 2, 2);
    grid->addWidget(typeLabel, 3, 0);
    grid->addWidget(m_types, 3, 1);
    grid->addWidget(cancelButton, 3, 2);
    grid->setColumnStretch(1, 1);
    setTabOrder(m_name, m_types);
    setTabOrder(m_types, acceptButton);
    setTabOrder(acceptButton, cancelButton);
    setTabOrder(cancelButton, m_list);
    setTabOrder(m_list, m_lookIn);
    setTabOrder(m_lookIn, m_up);
    resize(620, 400);

    connect(acceptButton, &QPushButton::clicked, this, &FileDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &FileDialog::reject);
    connect(m_up, &QToolButton::clicked, this, [this] { GoTo(ParentFolder(m_folder)); });
    // activated comes from the user's choice alone, so the setCurrentIndex call in FillLookIn does
    // not lead back into GoTo.
    connect(m_lookIn, &QComboBox::activated, this, [this](int index) { GoTo(m_lookIn->itemData(index).toString()); });
    connect(m_list, &QListWidget::itemSelectionChanged, this, &FileDialog::OnSelectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &FileDialog::OnItemActivated);
    // Connected after the types are added: the first addItem changes the current index, which
    // would call OnTypeChosen before a folder has been read.
    connect(m_types, &QComboBox::currentIndexChanged, this, &FileDialog::OnTypeChosen);
}

// The way the user moves about: a folder that cannot be read brings a message, and the dialog
// stays where it was.
bool FileDialog::GoTo(const QString& folder)
{
    if (Show(QDir::cleanPath(folder)))
        return true;
    Modal::MessageBox(QStringLiteral("Нет доступа к папке %1.").arg(Shown(folder)), windowTitle(),
                      MsgIcon::Exclamation);
    return false;
}

bool FileDialog::Show(const QString& folder)
{
    std::optional<std::vector<FolderEntry>> entries = ListFolder(folder);
    if (!entries)
        return false;
    // Folder and entries change only after the read has succeeded, so the two keep matching and a
    // failure leaves the old list in place.
    m_folder = folder;
    m_entries = std::move(*entries);
    FillLookIn();
    Relist();
    return true;
}

void FileDialog::FillLookIn()
{
    const QSignalBlocker blocker(m_lookIn);
    m_lookIn->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon, nullptr, this);
    // Climbs from the current folder until a folder is its own parent, which is the root. For
    // "/a/b" the items are "/a/b", "/a" and "/".
    for (QString folder = m_folder;;) {
        m_lookIn->addItem(icon, Shown(folder), folder);
        const QString parent = ParentFolder(folder);
        if (parent == folder)
            break;
        folder = parent;
    }
#ifdef _WIN32
    // The other drives, to go over to one.
    const QString root = m_lookIn->itemData(m_lookIn->count() - 1).toString();
    // The root of the current folder is already the last item, so its drive is left out here.
    for (const QFileInfo& drive : QDir::drives())
        if (QDir::cleanPath(drive.absoluteFilePath()).compare(root, Qt::CaseInsensitive) != 0)
            m_lookIn->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon, nullptr, this),
                              Shown(drive.absoluteFilePath()), QDir::cleanPath(drive.absoluteFilePath()));
#endif
    m_lookIn->setCurrentIndex(0);
    m_up->setEnabled(ParentFolder(m_folder) != m_folder);
}

bool FileDialog::Accepts(const QString& name) const
{
    const QString shown = ReadableFileName(name);
    const int type = m_types->currentIndex();
    // A typed pattern goes before the chosen type. With neither, the reference binds to the empty
    // m_typedPatterns, and an empty list accepts every name.
    const std::vector<QRegularExpression>& patterns =
        !m_typedPatterns.empty() ? m_typedPatterns
                                 : (type >= 0 && static_cast<size_t>(type) < m_typePatterns.size()
                                        ? m_typePatterns[static_cast<size_t>(type)]
                                        : m_typedPatterns);
    if (patterns.empty())
        return true;
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const QRegularExpression& p) { return p.match(shown).hasMatch(); });
}

void FileDialog::Relist()
{
    // Keeps the refill from reaching OnSelectionChanged.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    // Pointers into m_entries, which must not change while the list is being built.
    std::vector<const FolderEntry*> shown;
    for (const FolderEntry& entry : m_entries)
        if (entry.isFolder || Accepts(entry.name))
            shown.push_back(&entry);
    std::sort(shown.begin(), shown.end(), [](const FolderEntry* a, const FolderEntry* b) {
        if (a->isFolder != b->isFolder)
            return a->isFolder;
        const int order = QString::compare(ReadableFileName(a->name), ReadableFileName(b->name), Qt::CaseInsensitive);
        // Names that differ only in case, or look the same when readable, fall back to the real
        // name, so their order does not depend on the order in which the folder was read.
        return order != 0 ? order < 0 : a->name < b->name;
    });
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon, nullptr, this);
    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon, nullptr, this);
    for (const FolderEntry* entry : shown) {
        auto* item =
            new QListWidgetItem(entry->isFolder ? folderIcon : fileIcon, ReadableFileName(entry->name), m_list);
        item->setData(kNameRole, entry->name);
        item->setData(kFolderRole, entry->isFolder);
    }
}

void FileDialog::OnSelectionChanged()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    QStringList names;
    QStringList shown;
    // A single selection may be a folder, which accept then enters; among several, folders are
    // left out.
    if (selected.size() == 1) {
        names << selected.front()->data(kNameRole).toString();
        shown << selected.front()->text();
    } else {
        // Several: the files among them, each quoted, in the list's order.
        for (int row = 0; row < m_list->count(); ++row)
            if (QListWidgetItem* item = m_list->item(row); item->isSelected() && !item->data(kFolderRole).toBool()) {
                names << item->data(kNameRole).toString();
                shown << QLatin1Char('"') + item->text() + QLatin1Char('"');
            }
    }
    // An empty selection, or several folders and no file, leaves the name field as it was.
    if (names.isEmpty())
        return;
    m_pickedNames = names;
    m_pickedText = shown.join(QLatin1Char(' '));
    m_name->setText(m_pickedText);
}

void FileDialog::OnItemActivated(QListWidgetItem* item)
{
    // Set afresh from this item, so text typed since or a wider selection does not count. accept
    // then enters the folder or takes the file.
    m_pickedNames = QStringList{item->data(kNameRole).toString()};
    m_pickedText = item->text();
    m_name->setText(m_pickedText);
    accept();
}

void FileDialog::OnTypeChosen()
{
    // Without this the typed pattern would go on overriding the type just chosen. It is kept when
    // the folder changes, so a pattern can be carried from folder to folder.
    m_typedPatterns.clear();
    Relist();
}

QStringList FileDialog::TypedNames() const
{
    const QString text = m_name->text();
    // The picked names hold as long as the field still has the text made from them; one edited
    // character and the text itself is read instead.
    if (!m_pickedNames.isEmpty() && text == m_pickedText)
        return m_pickedNames;
    if (text.trimmed().isEmpty())
        return {};
    QStringList typed;
    if (m_mode == FileDialogMode::OpenSeveral && text.trimmed().startsWith(QLatin1Char('"'))) {
        // Splitting at the quotes puts the names at odd indexes: "a b" "c" gives an empty part, a
        // b, a space, c and an empty part, so 1 and 3 are taken.
        const QStringList parts = text.split(QLatin1Char('"'));
        for (qsizetype i = 1; i < parts.size(); i += 2)
            if (!parts[i].isEmpty())
                typed << parts[i];
    } else {
        // Taken whole, with its spaces, as a file name may contain them; only the test for an
        // empty field trims.
        typed << text;
    }
    // A name typed as the list shows it means the entry shown so, when no entry has
    // that very name.
    for (QString& name : typed) {
        const auto exact = [&](const FolderEntry& e) { return e.name == name; };
        // m_entries covers the current folder alone, so a name with a path in it cannot be looked
        // up there.
        if (HasFolder(name) || std::any_of(m_entries.begin(), m_entries.end(), exact))
            continue;
        for (const FolderEntry& entry : m_entries)
            if (ReadableFileName(entry.name) == name) {
                name = entry.name;
                break;
            }
    }
    return typed;
}

QString FileDialog::Resolve(const QString& name) const
{
    QString path = name;
#ifdef _WIN32
    // "D:" alone is that drive's root.
    if (path.size() == 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        path += QLatin1Char('/');
#else
    // Drops the tilde and keeps the rest, so "~/x.bit" becomes the home folder plus "/x.bit". A
    // name such as "~x" stays an ordinary file name.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
#endif
    if (!QDir::isAbsolutePath(path))
        path = m_folder + QLatin1Char('/') + path;
    return QDir::cleanPath(path);
}

void FileDialog::accept()
{
    const QStringList names = TypedNames();
    if (names.isEmpty())
        return;
    // Folders and patterns are acted on only when they are the sole name. With several names,
    // ConfirmChoice refuses any that is a folder.
    if (names.size() == 1) {
        const QString path = Resolve(names.front());
        if (PathIsFolder(path)) {
            if (GoTo(path))
                m_name->clear();
            return;
        }
        // A pattern shows the files it matches, unless a file has that very name.
        if (IsPattern(names.front()) && !PathExists(path)) {
            m_typedPatterns = PatternsOf(LastName(names.front()));
            if (HasFolder(names.front()) && !GoTo(ParentFolder(path)))
                return;
            m_name->setText(LastName(names.front()));
            // Needed for a pattern without a folder, where GoTo has not run and the list still
            // follows the old filter.
            Relist();
            return;
        }
    }
    QStringList paths;
    for (const QString& name : names)
        paths << Resolve(name);
    if (!ConfirmChoice(paths))
        return;
    m_chosen = paths;
    QDialog::accept();
}

// False keeps the dialog open. The paths come by reference because saving may add a suffix to the
// name that accept then stores.
bool FileDialog::ConfirmChoice(QStringList& paths)
{
    if (m_mode != FileDialogMode::Save) {
        for (const QString& path : paths)
            if (!PathExists(path) || PathIsFolder(path)) {
                Modal::MessageBox(QStringLiteral("Файл %1 не найден.").arg(Shown(LastName(path))), windowTitle(),
                                  MsgIcon::Exclamation);
                return false;
            }
        return true;
    }
    // Saving has exactly one path: the list allows a single selection there, and TypedNames splits
    // text only in the OpenSeveral mode.
    QString& path = paths.front();
    // Comes before the checks, so that they concern the final name: with the suffix "lst",
    // "objects" becomes "objects.lst", while "objects.txt" stays.
    if (!m_defaultSuffix.isEmpty() && !LastName(path).contains(QLatin1Char('.')))
        path += QLatin1Char('.') + m_defaultSuffix;
    // accept has tested the path as typed, but with the suffix added it may now name a folder.
    if (PathIsFolder(path)) {
        if (GoTo(path))
            m_name->clear();
        return false;
    }
    if (!PathIsFolder(ParentFolder(path))) {
        Modal::MessageBox(QStringLiteral("Папка %1 не найдена.").arg(Shown(ParentFolder(path))), windowTitle(),
                          MsgIcon::Exclamation);
        return false;
    }
    if (PathExists(path))
        return Modal::MessageBox(QStringLiteral("%1 уже существует.\nЗаменить его?").arg(Shown(LastName(path))),
                                 windowTitle(), MsgIcon::Exclamation, MsgButtons::YesNo) == IDYES;
    return true;
}

}  // namespace platform
