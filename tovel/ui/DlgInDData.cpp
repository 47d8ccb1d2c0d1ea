/*
 * Asks for the feature digits and exchanges them with m_strData. Non-binary text is not refused
 * here: the caller checks it with IsBinary after OK and shows the dialog again.
 */
#include "DlgInDData.h"

#include "TestDialogs.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace tovel {

CDlgInDData::CDlgInDData(QWidget* parent) : platform::Dialog(tovel::FeatureTemplate(), parent)
{
    // Esc still cancels; there is no close box.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    if (auto* edit = Item<QLineEdit>(tovel::IDC_FEATURE)) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The model holds 64 feature digits, so no more can be typed.
        edit->setMaxLength(tovel::kFeatureMaxLength);
    }
}

int CDlgInDData::IsBinary(const QString& text)
{
    for (const QChar c : text)
        if (c != u'0' && c != u'1')
            return -1;
    return 0;
}

void CDlgInDData::DoDataExchange(platform::DataExchange& dx) { dx.Text(tovel::IDC_FEATURE, m_strData); }

void CDlgInDData::OnInitDialog()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame includes the title bar, and move places the frame's corner, so the whole
        // window is centred, not just its contents.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace tovel
