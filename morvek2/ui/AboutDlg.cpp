/*
 * Builds the about box from its template and fits the emblem into the label reserved for it.
 */
#include "AboutDlg.h"

#include <QLabel>
#include <QPixmap>

#include "MorvekResources.h"

namespace morvek2 {

CAboutDlg::CAboutDlg(QWidget* parent) : Dialog(AboutTemplate(), parent) {}

void CAboutDlg::OnInitDialog()
{
    if (auto* emblem = Item<QLabel>(IDC_EMBLEM)) {
        const QPixmap picture = QPixmap::fromImage(EmblemPicture());
        emblem->setPixmap(picture.scaled(emblem->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
        // Scaling keeps the proportions, so the picture may not fill the label.
        emblem->setAlignment(Qt::AlignCenter);
    }
}

}  // namespace morvek2
