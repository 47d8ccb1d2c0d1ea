#pragma once
#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

#include "MultiObjectCommands.h"
#include "ObjectPreviewWnd.h"
#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ObjectCatalogue.h"
#include "morvek2/io/ListFiles.h"
#include "platform/Dialog.h"

class QListWidget;
class QTimer;

namespace morvek2 {

// Dialog 139 "Организатор": picks the objects of multi-object work from the
// known objects of the list file of one type, names them and sets how many
// times each is placed. Run it with platform::Modal::Run; on OK Result() holds
// the used objects in list order.
class COrganizerDlg : public platform::Dialog {
    Q_OBJECT
public:
    explicit COrganizerDlg(EngineHost& host, QWidget* parent = nullptr);
    ~COrganizerDlg() override;

    const OrganizerResult& Result() const { return m_result; }

    // What the organizer holds now (for its own checks and for tests).
    const std::vector<KnownObject>& KnownObjects() const { return m_known; }
    const std::vector<ObjectEntry>& UsedObjects() const { return m_used; }
    int FileType() const { return m_nFileType; }
    const CObjectPreviewWnd* Preview(PreviewSide side) const;

    static constexpr int kMaxScale = 6;
    static constexpr int kNameLength = 25;

    void OnOK() override;
    void done(int result) override;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnInitDialog() override;

private:
    void LoadListFile(int fileType);
    void Refresh();
    void ShowKnown(int index);
    void ShowUsed(int index);
    QString SizeText(const KnownObject& object);

    void OnTypeChosen(int fileType);
    void OnNewKnown();
    void OnRemoveKnown();
    void OnRememberList();
    void OnKnownSelected();
    // The known entry's details, put off while the click that chose it may still
    // become a double click: a message box there would swallow the second click.
    void ShowChosenKnown();
    void ShowPendingKnown();
    void OnAddUsed();
    void OnRemoveUsed();
    void OnUsedSelected();
    void OnUsedDoubleClicked();
    void OnLocalizationsEdited();
    void OnNameEdited();
    void OnScaleEdited(PreviewSide side);
    void OnPreviewToggled(PreviewSide side);

    // What tells the known list from the used list in the routines they share.
    struct ListSide {
        QListWidget* list;
        size_t count;
        int previewBox;
        void (COrganizerDlg::*show)(int index);
        void (COrganizerDlg::*clear)();  // the details when the list has emptied
    };
    ListSide Side(PreviewSide side) const;
    int CurrentRow(PreviewSide side) const;
    // The details (and an open preview) of the chosen entry of a list.
    void ShowChosen(PreviewSide side);
    void ShowAfterRemoval(PreviewSide side);
    void ClearLists();
    void ClearKnown();
    void ClearUsed();

    int CurrentKnown() const;
    int CurrentUsed() const;
    void OpenPreview(PreviewSide side);
    void ClosePreview(PreviewSide side);
    std::unique_ptr<CObjectPreviewWnd>& PreviewSlot(PreviewSide side);
    void SetText(int id, const QString& text);
    QListWidget* KnownList() const;
    QListWidget* UsedList() const;

    // The host the size texts and previews tell their messages to: silent while a
    // double click adds an entry whose file has just said it cannot be read.
    EngineHost& Host();

    EngineHost& m_host;
    std::unique_ptr<EngineHost> m_silent;  // m_host without its messages
    bool m_bRepeatSilently = false;
    std::vector<KnownObject> m_known;
    std::vector<ObjectEntry> m_used;
    int m_nFileType = kBitmapObjects;
    int m_nKnownScale = 3;
    int m_nUsedScale = 3;
    int m_nLocalizations = 1;
    QString m_strName;
    bool m_bOpened = false;            // edits take effect only once the dialog is up
    QTimer* m_knownDetails = nullptr;  // child of the dialog
    bool m_knownPressed = false;       // a mouse button is down on the known list
    std::unique_ptr<CObjectPreviewWnd> m_knownPreview;
    std::unique_ptr<CObjectPreviewWnd> m_usedPreview;
    OrganizerResult m_result;
};

// "Файлы матриц-объектов (*.obj)|*.obj|Все файлы (*.*)|*.*||" in the form of
// the Qt file dialog; "*.*" there matches every file.
QString QtFileFilter(const QString& filter);

}  // namespace morvek2
