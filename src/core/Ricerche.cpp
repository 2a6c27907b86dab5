#include "core/Ricerche.h"

// Placeholder bodies; the lookups are being written.
namespace talmor {
QString funNomeCircolo(const Installazione &, QString &codice) {
    (void)codice;
    return QStringLiteral("------------");
}
std::optional<QString> funNomeNazioneFIDE(const Installazione &, const QString &) { return std::nullopt; }
QString funNomeProvincia(const Installazione &, const QString &) { return QStringLiteral("Nome Inesistente"); }
QString funRegioneProvincia(const Installazione &, const QString &) { return QStringLiteral("Nome Inesistente"); }
std::optional<QString> funProvinciaCircoloTabella(const Installazione &, const QString &) { return std::nullopt; }
int funContaProvince(const Installazione &) { return 0; }
std::optional<double> funPopolazioneProvincia(const Installazione &, const QString &) { return std::nullopt; }
double funPopolazioneRegione(const Installazione &, const QString &) { return 0; }
std::optional<QString> funDescrizioneTipoTorneo(const QString &) { return std::nullopt; }
QString funRisultatoTurno(const Installazione &, const Stato &, int, int) { return {}; }
void subCaricaDatiScuola(const Installazione &, const QString &, DatiScuola &d) { d = {}; }
void subMessaggioFatto(Ui &) {}
void subStampaPiePagina(Stampante &, const Orologio &, const QString &) {}
std::optional<QString> funSpaziInSottolineature(const QString &) { return std::nullopt; }
std::optional<QString> funSottolineatureInSpazi(const QString &) { return std::nullopt; }
}  // namespace talmor
