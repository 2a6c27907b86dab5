/*
 * Turns tournament and player records into grid rows. The listings follow one pattern: size the
 * grid, apply the format string, write the rows, sort them with ordina, and only then fix the
 * cells that depend on the final order. A cell may therefore hold a sort key or a record number
 * for a while before it gets its display text. The individual card is not sorted and follows the
 * order of the player's results. aggiungiTessere works on a participant grid that is already
 * filled and sorted, and reports its progress through a callback whose two numbers suit
 * valoreControllo and didascaliaControllo.
 */
#include "circuits/reports/ElenchiChallenge.h"

#include <QColor>
#include <QHash>

#include "circuits/Challenge.h"
#include "core/DatabaseTorneo.h"
#include "core/RecordTorneo.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Record.h"

namespace talmor {

using namespace basic;

// Each "|" starts a column, so a caption's place in the string is the column index that the
// filling code writes to. Moving a caption here means moving the matching cell in
// riempiElencoTornei and checking the sort columns.
const QString kFormatoTorneiOmologati = QStringLiteral(
    "<n.   |<.Cod|<Data        |<.Località               |<.Pr.|<.Denominazione |<.Circolo org.              |"
    "<.Arbitro                      |<Part.|<Med.Elo|<.Vincitore                     |<Tur.|<Tempo |Data omol. |"
    "<Regione            ");
// The second caption is blank because column 1 receives the weekday, which is known only after the
// sort.
const QString kFormatoTorneiProgrammati = QStringLiteral(
    "<n.   |                 |<Data          |<Orario|<.Località               |<.Pr.|<.Denominazione             |"
    "<.Circolo org.                |<.Responsabile             |<Telefono           |<Tempo |<.Regolam.");
const QString kFormatoPartecipanti = QStringLiteral(
    "<n.      |<codice|<Giocatore                          |<Cat. |<Elo   |<AN. |<Eta|<S |<Circolo                 |"
    "<Scuola                        |<Citta                   |<Pr.  |<Regione         |<Ammissione");
const QString kFormatoQualificazioni = QStringLiteral(
    "|Codice|Giocatore                              |<ct.  |Citta                         |Prov.||Codice|"
    "Inizio       |Fine          |Citta Torneo               |Prov.");
const QString kFormatoScheda = QStringLiteral(
    "<         |<                                       |<        |<           |<                          |"
    "<                                    ");

namespace {

// The sort works on the grid's current selection, so the range is set first: from the first row
// after the fixed ones to the last, across the key columns. With no data rows there is nothing to
// select and the grid is left alone.
void ordina(GridData &g, int daColonna, int aColonna, Ordinamento o) {
    if (g.Rows() <= g.FixedRows()) return;
    g.setRow(g.FixedRows());
    g.setRowSel(g.Rows() - 1);
    g.setCol(daColonna);
    g.setColSel(aColonna);
    g.setSort(o);
}

// Writes from column 0 and stops at the end of the list; cells further right keep what they had.
void scriviRiga(GridData &g, int r, const QStringList &celle) {
    for (int c = 0; c < celle.size(); ++c) g.setTextMatrix(r, c, celle.at(c));
}

// Rows count from 0, so the old row count is the index of the new last row.
int accoda(GridData &g) {
    const int r = g.Rows();
    g.setRows(r + 1);
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

QString dataTorneoCostruita(const QString &dataInizio) {
    // Mid counts from 1, and the characters at positions 3 and 6 are skipped whatever they are:
    // "15-03-24" gives "15/03/24".
    return Mid(dataInizio, 1, 2) + u'/' + Mid(dataInizio, 4, 2) + u'/' + Mid(dataInizio, 7, 2);
}

// Year first makes the order of the keys the order of the dates: "15/03/24" becomes "20240315",
// which sorts after "20231231".
QString chiaveDataTorneo(const QString &dataInizio) {
    const std::optional<QDate> d = leggiData(dataTorneoCostruita(dataInizio));
    return d ? d->toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("0");
}

// Digits, blanks and common punctuation have codes up to 64 and are skipped, so "1) Rossi" gives
// "Rossi". Only the start is cut; such characters later in the name stay.
QString vincitoreTorneo(const QString &vincitore) {
    for (int i = 0; i < vincitore.size(); ++i)
        if (vincitore.at(i).unicode() > 64) return vincitore.mid(i);
    return {};
}

void riempiElencoTornei(GridData &griglia, const std::vector<Record> &tornei, bool programmati,
                        const Ricerca &nomeCircolo, const Ricerca &regione) {
    griglia.setRows(1);
    griglia.setFormatString(programmati ? kFormatoTorneiProgrammati : kFormatoTorneiOmologati);
    griglia.setFixedRows(1);
    griglia.setFixedCols(1);
    for (int n = 1; n <= int(tornei.size()); ++n) {
        const Record &t = tornei[n - 1];
        // A blank idTorneo marks a scheduled tournament, a filled one an approved tournament. The
        // test drops the record when its kind differs from the one asked for.
        if (Trim(t.get("idTorneo")).isEmpty() != programmati) continue;
        // The number is the record's place in the whole list, counting the skipped ones, because
        // the loop after the sort uses it to find the record again.
        const QString numero = QString::number(n);
        // Column 2 holds this key only for the sort; the loop at the end replaces it with the date
        // to display.
        const QString data = chiaveDataTorneo(t.get("DataInizio"));
        const QString circolo = nomeCircolo(t.get("CircoloOrganizzatore"));
        QStringList celle;
        if (programmati) {
            celle = {numero, QString(), data, t.get("OrarioInizio"), t.get("Localita"), t.get("Provincia"),
                     t.get("Denominazione"), circolo, t.get("Responsabile"), t.get("TelResponsabile"),
                     t.get("TempoDiRiflessione"), t.get("Regolamento")};
        } else {
            // This field has no separators, unlike DataInizio, so the pairs start at 1, 3 and 5:
            // "150324" gives "15/03/24".
            const QString omologazione = t.get("DataOmologazione");
            celle = {numero, t.get("idTorneo"), data, t.get("Localita"), t.get("Provincia"), t.get("Denominazione"),
                     circolo, t.get("Arbitro"), t.get("NumPartecipanti"), t.get("MediaElo"),
                     vincitoreTorneo(t.get("Vincitore")), t.get("NumeroTurni"), t.get("TempoDiRiflessione"),
                     Mid(omologazione, 1, 2) + u'/' + Mid(omologazione, 3, 2) + u'/' + Mid(omologazione, 5, 2),
                     regione(t.get("Provincia"))};
        }
        scriviRiga(griglia, accoda(griglia), celle);
    }
    if (griglia.Rows() <= 1) return;
    if (programmati)
        ordina(griglia, 2, 2, Ordinamento::GeneraleCrescente);
    else
        ordina(griglia, 2, 3, Ordinamento::GeneraleDecrescente);
    for (int r = 1; r < griglia.Rows(); ++r) {
        // Column 0 still holds the record number: the date is shown from the record's own text.
        const QString dataInizio = tornei[griglia.TextMatrix(r, 0).toInt() - 1].get("DataInizio");
        const QString costruita = dataTorneoCostruita(dataInizio);
        const std::optional<QDate> d = leggiData(costruita);
        // From here on the row has lost its link to the record, so everything needed from the
        // record must be read before this line.
        griglia.setTextMatrix(r, 0, QString::number(r));
        // A text that is no date is shown as rebuilt, slashes included, and the weekday cell stays
        // empty.
        griglia.setTextMatrix(r, 2, d ? Format(*d, QStringLiteral("Medium Date")) : costruita);
        if (programmati) griglia.setTextMatrix(r, 1, d ? Format(*d, QStringLiteral("dddd")) : QString());
    }
}

// ---------------------------------------------------------------------------------------------

void riempiElencoPartecipanti(GridData &griglia, const std::vector<Record> &giocatori, const Ricerca &nomeCircolo,
                              const Ricerca &regione, const Ricerca &scuola) {
    griglia.setRows(int(giocatori.size()) + 1);
    griglia.setFormatString(kFormatoPartecipanti);
    griglia.setFixedRows(1);
    griglia.setFixedCols(1);
    for (int r = 1; r <= int(giocatori.size()); ++r) {
        const Record &g = giocatori[r - 1];
        const QString codiceScuola = g.get("CodiceScuola");
        const QString flag = g.get("FlagAmmissione");
        // Code 48 is the digit "0", so an empty flag, a blank or "0" means not admitted, while "1"
        // means admitted.
        const bool ammesso = !flag.isEmpty() && flag.at(0).unicode() > 48;
        scriviRiga(griglia, r,
                   {QString(), g.get("CodiceIndividuale"), g.get("CognomeNome"), g.get("Categoria"),
                    g.get("EloGiovanile"), g.get("AnnoNascita"), g.get("FasciaEta"), g.get("Sesso"),
                    nomeCircolo(g.get("SiglaCircolo")), Val(codiceScuola) > 0 ? scuola(Trim(codiceScuola)) : QString(),
                    g.get("Citta"), g.get("ProvinciaResidenza"), regione(g.get("ProvinciaResidenza")),
                    ammesso ? QStringLiteral("Ammesso") : QString()});
    }
    ordina(griglia, kColonnaNomePartecipante, kColonnaNomePartecipante, Ordinamento::GeneraleCrescente);
    // The numbers are written after the sort, otherwise they would move with the rows and no
    // longer run in sequence.
    for (int r = 1; r < griglia.Rows(); ++r) griglia.setTextMatrix(r, 0, Str(r));
}

std::vector<Qualificazione> leggiQualificazioni(const Database &db) {
    std::vector<Qualificazione> righe;
    Recordset rs = db.apriRecordset(QStringLiteral("SELECT * FROM PerformancesIndividuali WHERE Qualificazione = True"));
    for (; !rs.Eof(); rs.MoveNext())
        righe.push_back({rs.campo(QStringLiteral("idGiocatore")).toString(), rs.campo(QStringLiteral("idTorneo")).toString()});
    return righe;
}

void riempiElencoQualificazioni(GridData &griglia, const std::vector<Qualificazione> &qualificazioni,
                                const std::vector<Record> &giocatori, const std::vector<Record> &tornei) {
    // Each file read once: the last record of a code wins, as a full scan would leave it.
    QHash<QString, const Record *> perCodice, perTorneo;
    // The tables hold pointers into the two vectors, which stay unchanged during this call.
    // Inserting an existing code replaces its pointer.
    for (const Record &g : giocatori) perCodice.insert(Trim(g.get("CodiceIndividuale")), &g);
    for (const Record &t : tornei) perTorneo.insert(Trim(t.get("idTorneo")), &t);
    griglia.setRows(1);
    griglia.setFormatString(kFormatoQualificazioni);
    griglia.setFixedRows(1);
    griglia.setFixedCols(1);
    for (const Qualificazione &q : qualificazioni) {
        const int r = accoda(griglia);
        // The code is written before the search, so a qualification whose player is not found
        // still shows a row with its code.
        griglia.setTextMatrix(r, 1, q.idGiocatore);
        if (const Record *g = perCodice.value(Trim(q.idGiocatore)))
            scriviRiga(griglia, r,
                       {QString(), q.idGiocatore, g->get("CognomeNome"), g->get("Categoria"), g->get("Citta"),
                        g->get("ProvinciaResidenza")});
        // Column 6 has a blank caption and stays empty as a gap between the player's half and the
        // tournament's half. As with the player, the code appears even without a matching record.
        griglia.setTextMatrix(r, 7, q.idTorneo);
        if (const Record *t = perTorneo.value(Trim(q.idTorneo))) {
            griglia.setTextMatrix(r, 8, t->get("DataInizio"));
            griglia.setTextMatrix(r, 9, t->get("DataFine"));
            griglia.setTextMatrix(r, 10, t->get("Localita"));
            griglia.setTextMatrix(r, 11, t->get("Provincia"));
        }
    }
    ordina(griglia, 2, 2, Ordinamento::GeneraleCrescente);
}

// ---------------------------------------------------------------------------------------------

QString etichettaScheda(const Record &giocatore) {
    return QStringLiteral("Scheda individuale ") + Trim(giocatore.get("CognomeNome"));
}

void riempiScheda(GridData &griglia, const Record &giocatore, const std::vector<Record> &tornei,
                  const QString &nomeCircolo) {
    griglia.setRows(2);
    griglia.setFormatString(kFormatoScheda);
    // The format string describes six columns and the card needs seven, so the count is raised
    // after it is applied.
    griglia.setCols(7);
    griglia.setFixedRows(1);
    griglia.setFixedCols(1);
    scriviRiga(griglia, 0,
               {giocatore.get("CodiceIndividuale"), giocatore.get("CognomeNome"), giocatore.get("Categoria"),
                Trim(giocatore.get("PosizioneChallenge")) + QStringLiteral("°"), giocatore.get("EloGiovanile"),
                giocatore.get("Citta"), nomeCircolo});
    scriviRiga(griglia, 1,
               {QStringLiteral("."), QStringLiteral("Località"), QStringLiteral("Prov."), QStringLiteral("Tor."),
                QStringLiteral("Perform."), QStringLiteral("Data"), QStringLiteral("Classifica")});
    // The colour goes to the current cell, so the row is fixed here and the loop moves the column.
    griglia.setRow(1);
    for (int c = 1; c <= 6; ++c) {
        griglia.setCol(c);
        griglia.setCellBackColor(QColor(255, 255, 0));
    }
    for (int i = 1; i <= kRisultatiGara; ++i) {
        const RisultatoGara e = risultatoGara(giocatore, i);
        // The first empty entry ends the card; any entry after it is not shown.
        if (e.vuotoPerPosizione()) break;
        const int r = accoda(griglia);
        griglia.setTextMatrix(r, 0, QString::number(i));
        griglia.setTextMatrix(r, 3, e.codiceTorneo());
        griglia.setTextMatrix(r, 4, e.testo().left(4));
        // The search does not stop at a match, so with a repeated code the last tournament fills
        // the cells. Without a match the row keeps only its number, code and the first four
        // characters of the entry.
        for (const Record &t : tornei) {
            if (t.get("idTorneo") != e.codiceTorneo()) continue;
            griglia.setTextMatrix(r, 1, t.get("Localita"));
            griglia.setTextMatrix(r, 2, t.get("Provincia"));
            griglia.setTextMatrix(r, 5, t.get("DataInizio"));
            // A position of 3 among 45 participants reads "3° / 45".
            griglia.setTextMatrix(r, 6, Trim(e.posizione()) + QStringLiteral("° / ") + t.get("NumPartecipanti"));
        }
    }
}

void copiaTesti(const GridData &da, GridData &a, bool formato) {
    // The format string comes first because it can itself change columns and captions; the sizes
    // and texts copied after it have the last word.
    if (formato) a.setFormatString(da.FormatString());
    a.setCols(da.Cols());
    a.setRows(da.Rows());
    for (int r = 0; r < da.Rows(); ++r)
        for (int c = 0; c < da.Cols(); ++c) a.setTextMatrix(r, c, da.TextMatrix(r, c));
}

// ---------------------------------------------------------------------------------------------

void ordinaGenerale(GridData &griglia, int colonna) {
    // A column the grid does not have is ignored, for example the card-number column before
    // aggiungiTessere has added it.
    if (colonna >= griglia.Cols()) return;
    ordina(griglia, colonna, colonna, Ordinamento::GeneraleCrescente);
}

// The division is done in double, since a bar narrower than the row count would otherwise give 0
// at each step. With i 50, totale 200 and larghezza 3000 the result is 750. totale must not be 0.
int valoreControllo(int i, int totale, int larghezza) {
    return int(Int(i * (double(larghezza) / totale)));
}

// The percentage is cut down, not rounded: 2 of 3 gives 66. Multiplying by 100.0 keeps the
// arithmetic out of integers.
QString didascaliaControllo(int i, int totale) {
    return QStringLiteral("Controllo tesseramenti = ") + Str(Int(i * 100.0 / totale)) + u'%';
}

void aggiungiTessere(GridData &partecipanti, const GridData &juniores, const std::function<void(int, int)> &avanza) {
    // The old column count is the index of the new column. Each call adds another column, so a
    // second call on the same grid would leave two.
    const int ultima = partecipanti.Cols();
    partecipanti.setCols(ultima + 1);
    partecipanti.setTextMatrix(0, ultima, kIntestazioneTessera);
    // Indexing the participants by name avoids a scan of them for each junior row. A name maps to
    // a list of rows, so namesakes all receive the same card number.
    QHash<QString, QList<int>> perNome;
    for (int r = 1; r < partecipanti.Rows(); ++r)
        perNome[Trim(partecipanti.TextMatrix(r, kColonnaNomePartecipante))].append(r);
    const int totale = juniores.Rows() - 1;
    // A junior list with fewer columns than expected reads as empty text there instead of asking
    // the grid for a cell outside it.
    const auto cella = [&juniores](int r, int c) { return c < juniores.Cols() ? juniores.TextMatrix(r, c) : QString(); };
    for (int i = 1; i <= totale; ++i) {
        const auto trovati = perNome.constFind(Trim(cella(i, 1) + u' ' + cella(i, 2)));
        if (trovati != perNome.constEnd()) {
            const QString tessera = cella(i, 5);
            for (int r : *trovati) partecipanti.setTextMatrix(r, ultima, tessera);
        }
        // Called for rows without a match too, so the progress reaches totale; with no junior rows
        // it is not called at all.
        if (avanza) avanza(i, totale);
    }
}

}  // namespace talmor
