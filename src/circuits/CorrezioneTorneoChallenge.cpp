/*
 * Maps the rows of the tournament correction grid onto the fields of a Record. One table gives
 * each row its label, field name and prompt; the value, the prompt and the typed answer find their
 * row there through riga(), so a row number is a position in that table. The correcting functions
 * change the record in place and return the text for the cell; writing the record to disk is left
 * to the caller.
 */
#include "circuits/CorrezioneTorneoChallenge.h"

#include "circuits/TorneiChallenge.h"
#include "platform/Basic.h"

namespace talmor {

using namespace basic;

// The blanks after each heading set the column's width: "<" aligns to the left and "|" starts the
// next column.
const QString kFormatoCorrezioneTorneo = QStringLiteral("<Descrizione") + Space(30) + QStringLiteral("|<Dato") +
                                         Space(50);

// The order is fixed: rows 6, 7, 11 and 22 are addressed by number elsewhere, so an entry inserted
// above them moves those constants too. Row 22 has no prompt because its value comes from a file
// dialog.
const std::array<RigaCorrezioneTorneo, kRigheCorrezioneTorneo> &righeCorrezioneTorneo() {
    static const std::array<RigaCorrezioneTorneo, kRigheCorrezioneTorneo> r = {{
        {"Codice Torneo", "idTorneo", "Codice Torneo"},
        {"Data Inizio Torneo", "DataInizio", "Data inizio Torneo"},
        {"Data Fine Torneo", "DataFine", "Data fine Torneo"},
        {"Orario inizio Torneo", "OrarioInizio", "Orario inizio Torneo"},
        {"Localita Torneo", "Localita", "Località svolgimento Torneo"},
        {"Sigla Provincia", "Provincia", "Sigla provincia località svolgimento Torneo"},
        {"Circolo Organizzatore", "CircoloOrganizzatore", "Circolo organizzatore Torneo"},
        {"Denominazione Torneo", "Denominazione", "Denominazione Torneo"},
        {"Responsabile Torneo", "Responsabile", "Responsabile Torneo"},
        {"Telefono responsabile", "TelResponsabile", "Telefono Responsabile Torneo"},
        {"Arbitro Torneo", "Arbitro", "Arbitro del Torneo: "},
        {"Status Aggiornamento Torneo", "Status", "Stato aggiornamento Torneo"},
        {"Numero Partecipanti", "NumPartecipanti", "Numero partecipanti Torneo"},
        {"Media Elo Torneo", "MediaElo", "Media Elo Torneo"},
        {"Tipo Gara", "TipoGara", "Tipo di gara Torneo"},
        {"Validità torneo", "Validita", "Validità del Torneo"},
        {"Vincitore Torneo", "Vincitore", "Vincitore assoluto del Torneo"},
        {"Primo Pulcini", "VincitoreP", "Vincitore fascia Pulcini"},
        {"Primo Giovanissimi", "VincitoreG", "Vincitore fascia Giovanissimi"},
        {"Primo Cadetti", "VincitoreC", "Vincitore fascia Cadetti"},
        {"Primo Allievi", "VincitoreA", "Vincitore fascia Allievi"},
        {"Nome File Torneo", "NomeFile", nullptr},
        {"Numero turni", "NumeroTurni", "Numero turni disputati"},
        {"Tempo di riflessione", "TempoDiRiflessione", "Tempo di riflessione"},
        {"Regolamento applicato", "Regolamento", "Tipo regolamento adottato"},
        {"Valido Elo Italia si/no", "EloItalia", "Validità Elo Italia si/no"},
        {"Data omologazione", "DataOmologazione", "Data omologazione torneo"},
    }};
    return r;
}

namespace {
constexpr int kRigaProvincia = 6, kRigaCircolo = 7, kRigaArbitro = 11;
// Removes zero characters wherever they stand but keeps blanks, so the padding of a field
// survives.
QString senzaZeri(const QString &s) { return QString(s).remove(QChar(0)); }
// Rows count from 1. Row 0 wraps to a huge index, and at() throws for it as it does for row 28.
const RigaCorrezioneTorneo &riga(int r) { return righeCorrezioneTorneo().at(size_t(r - 1)); }
}  // namespace

QString valoreCorrezioneTorneo(const Record &torneo, int r) { return senzaZeri(torneo.get(riga(r).campo)); }

QString promptCorrezioneTorneo(const Record &torneo, int r) {
    QString p = QStringLiteral("Correzione Dati Torneo Protocollo n. ") + senzaZeri(torneo.get("idTorneo")) +
                QStringLiteral("\r\n") + QString::fromUtf8(riga(r).prompt ? riga(r).prompt : "");
    // This prompt ends in a colon, so the stored arbiter is shown after it.
    if (r == kRigaArbitro) p += Trim(senzaZeri(torneo.get("Arbitro")));
    return p;
}

std::optional<QString> correggiCampoTorneo(Record &torneo, int r, const QString &risposta,
                                           const std::function<QString(const QString &)> &nomeCircolo) {
    // An empty answer leaves the record untouched, so it can't clear a field; a single blank does
    // get through and is stored.
    if (risposta.isEmpty()) return std::nullopt;
    const char *campo = riga(r).campo;
    // Only the code goes into the record, the club's name just into the cell: "mi123" stores "MI"
    // and shows "MI-" and the name.
    if (r == kRigaCircolo) {
        const QString codice = UCase(Left(risposta, 2));
        torneo.set(campo, codice);
        return codice + u'-' + nomeCircolo(codice);
    }
    const QString testo = r == kRigaProvincia ? UCase(risposta) : risposta;
    torneo.set(campo, testo);
    return testo;
}

QString correggiNomeFileTorneo(Record &torneo, const QString &scelto) {
    const QString stem = stemDaFileScelto(scelto);
    torneo.set("NomeFile", stem);
    return Trim(stem);
}

}  // namespace talmor
