/*
 * Makes a tournament's database out of the template and later fills its base-data row, turning the
 * window's texts into dates and numbers on the way. subCreaDatabaseTorneo supplies the file that
 * scriviDatiBaseTorneo opens. Both read dates with leggiData but differ when a text is no date:
 * the calendar takes the day passed in, the base data a fixed day in 1901.
 */
#include "core/DatabaseTorneo.h"

#include <QRegularExpression>

#include "core/FileDelTorneo.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"

namespace talmor {

using namespace basic;

std::optional<QDate> leggiData(const QString &testo) {
    // The separators may be mixed and blanks around the date are allowed, so "1-2.26" reads as 1
    // February 2026. A year of three digits does not match.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})[/\\-.](\\d{1,2})[/\\-.](\\d{2}|\\d{4})\\s*$"));
    auto m = re.match(testo);
    if (!m.hasMatch()) return std::nullopt;
    int g = m.captured(1).toInt(), mese = m.captured(2).toInt(), a = m.captured(3).toInt();
    // Goes by the number of digits typed, not by the value: "29" becomes 2029 and "30" becomes
    // 1930, while "0026" stays the year 26.
    if (m.captured(3).size() == 2) a += a < 30 ? 2000 : 1900;
    QDate d(a, mese, g);
    // The pattern checks only the form. "00/00/00" and "31/02/2026" match it and are turned away
    // here.
    if (!d.isValid()) return std::nullopt;
    return d;
}

namespace {
// Val reads the leading number and ignores what follows, so "5 turni" gives 5 and a text without a
// number gives 0.
long long numero(const QString &t) { return arrotonda(Val(t)); }
}  // namespace

void subCreaDatabaseTorneo(const Installazione &inst, const QString &nome, const QString &numeroTurni,
                           const QString &dataInizio, const QDate &oggi) {
    QString destinazione = FileDelTorneo(inst, nome).database();
    // The copy has to be in place before the database is opened, so that the calendar rows go into
    // the new file.
    sostituisciFile(FileDelTorneo::percorsoInCartella(inst, QStringLiteral("master.mdb")), destinazione);
    Database db(destinazione);
    QDate data = leggiData(dataInizio).value_or(oggi);
    long long turni = numero(numeroTurni);
    // The rows are written in one transaction, confirmed after the last round. With 0 rounds or
    // fewer the loop does not run and no row is added.
    Transazione t(db);
    for (long long r = 1; r <= turni; ++r)
        db.esegui(QStringLiteral("INSERT INTO tblCalendario (Data, Orario) VALUES (?, ?)"),
                  {QVariant(data), QStringLiteral("15.00")});
    t.conferma();
}

void scriviDatiBaseTorneo(const Installazione &inst, const QString &nome, const DatiBaseTorneo &d) {
    Database db(FileDelTorneo(inst, nome).database());
    Recordset rs = db.apriRecordset(QStringLiteral("tblDatiBaseTorneo"));
    // An existing row is edited in place, so columns not set below keep their values.
    if (rs.Eof()) rs.AddNew();
    else rs.Edit();
    // The three choices with their defaults; a value the column refuses leaves it as it was.
    auto predefinito = [](const QString &t, const char *p) { return Trim(t).isEmpty() ? QString::fromUtf8(p) : t; };
    for (auto [col, val] : {std::pair{"Validita", predefinito(d.validita, "N")},
                            std::pair{"Composizione", predefinito(d.composizione, "X")},
                            std::pair{"Regolamento", predefinito(d.regolamento, "X")}}) {
        // Each choice has its own try, so a refused value does not keep the other two from being
        // set.
        try {
            rs.setCampo(QString::fromUtf8(col), val);
        } catch (const ErroreBasic &) {
        }
    }
    // A text that is no date is stored as 1 January 1901, so the date columns get a real date in
    // every case. From here on errors of setCampo are not caught: a refused value leaves the
    // method before Update.
    auto data = [](const QString &t) { return QVariant(leggiData(t).value_or(QDate(1901, 1, 1))); };
    rs.setCampo(QStringLiteral("NomeFile"), d.nomeFile);
    // The added blank means the column never receives an empty text: "Open" is stored as "Open "
    // and an empty title as one blank. Trimming first keeps a title that is read back and saved
    // again from growing.
    rs.setCampo(QStringLiteral("Titolo1"), Trim(d.titolo1) + QStringLiteral(" "));
    rs.setCampo(QStringLiteral("Titolo2"), Trim(d.titolo2) + QStringLiteral(" "));
    rs.setCampo(QStringLiteral("Titolo3"), Trim(d.titolo3) + QStringLiteral(" "));
    rs.setCampo(QStringLiteral("NumeroGiocatori"), numero(d.numeroGiocatori));
    rs.setCampo(QStringLiteral("NumeroTurni"), numero(d.numeroTurni));
    rs.setCampo(QStringLiteral("TurnoInCorso"), numero(d.turnoInCorso));
    rs.setCampo(QStringLiteral("TurnoAttivo"), numero(d.turnoInCorso));
    rs.setCampo(QStringLiteral("TipoAccoppiamento"), d.tipoAccoppiamento);
    rs.setCampo(QStringLiteral("NomeArchivioElo"), d.nomeArchivioElo);
    rs.setCampo(QStringLiteral("TipoTabellaElo"), d.tipoTabellaElo);
    rs.setCampo(QStringLiteral("DataInizio"), data(d.dataInizio));
    rs.setCampo(QStringLiteral("DataFine"), data(d.dataFine));
    rs.setCampo(QStringLiteral("Localita"), d.localita + QStringLiteral(" "));
    rs.setCampo(QStringLiteral("Provincia"), d.provincia);
    rs.setCampo(QStringLiteral("Arbitro"), d.arbitro + QStringLiteral(" "));
    rs.setCampo(QStringLiteral("QualificaArbitro"), d.qualificaArbitro);
    rs.setCampo(QStringLiteral("Denominazione"), d.denominazione + QStringLiteral(" "));
    rs.setCampo(QStringLiteral("ConfigurazioneClassificheSpeciali"), d.configurazione);
    // Not rounded, unlike the counts above, so a fraction in the text is passed on.
    rs.setCampo(QStringLiteral("NumeroRisultatiGruppo"), Val(d.numeroRisultatiGruppo));
    rs.setCampo(QStringLiteral("TempoDiRiflessione"), d.tempoDiRiflessione + QStringLiteral(" "));
    rs.setCampo(QStringLiteral("CircoloOrganizzatore"), d.circoloOrganizzatore);
    rs.setCampo(QStringLiteral("StatusAggiornamentoElo"), d.aggiornamentoElo ? 1 : 0);
    // Without this flag the team columns are not touched, and a row that already has team data
    // keeps it.
    if (d.scriviSquadre) {
        rs.setCampo(QStringLiteral("SquadreColoreScacchiera"), d.biancoPrima ? 1 : 0);
        rs.setCampo(QStringLiteral("SquadrePuntiSquadra"), d.puntiSquadra ? 1 : 0);
        rs.setCampo(QStringLiteral("SquadreElencoOrdinato"), d.elencoOrdinato ? 1 : 0);
        rs.setCampo(QStringLiteral("NumeroGiocatoriSquadra"), d.numeroGiocatoriSquadra);
    }
    rs.Update();
}

}  // namespace talmor
