#include "platform/ui/LunghezzaCampo.h"

namespace talmor {

QValidator::State LunghezzaCampo::validate(QString &testo, int &posizione) const {
    qsizetype troppi = testo.size() - larghezza_;
    while (troppi > 0 && testo.size() > posizione && testo.back() == u' ') {
        testo.chop(1);
        --troppi;
    }
    if (troppi > 0) {
        const qsizetype da = qMax<qsizetype>(0, posizione - troppi);
        testo.remove(da, posizione - da);
        posizione = int(da);
        if (testo.size() > larghezza_) testo.truncate(larghezza_);
        posizione = qMin(posizione, int(testo.size()));
    }
    return Acceptable;
}

void limitaAlCampo(QLineEdit *casella, int larghezza) {
    casella->setMaxLength(32767);
    casella->setValidator(new LunghezzaCampo(larghezza, casella));
}

}  // namespace talmor
