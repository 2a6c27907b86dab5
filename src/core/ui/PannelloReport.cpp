#include "core/ui/PannelloReport.h"

#include <QTextEdit>

#include "core/ui/frmTorneo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

PannelloReport::PannelloReport(frmTorneo &f) : PannelloTorneo(f) {
    txtTesto_ = new QTextEdit(f.corpo());
    txtTesto_->setObjectName(QStringLiteral("txtTesto"));
    txtTesto_->setReadOnly(true);
    txtTesto_->setAlignment(Qt::AlignCenter);
    posizionaTwips(txtTesto_, 0, 0, 4000, 670);
    txtTesto_->hide();

    msgStampe_ = new FlexGrid(f.corpo());
    msgStampe_->setObjectName(QStringLiteral("msgStampe"));
    msgStampe_->hide();
}

}  // namespace talmor
