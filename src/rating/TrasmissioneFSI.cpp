/*
 * Tidies the FIDE report grid and merges its figures with the tournament and player records into a
 * comma-separated transmission file. scriviFileTrasmissioneFSI drives the writing: the header
 * lines go out first, then each player record becomes one line whose FIDE fields are looked up in
 * the grid by record number. The grid must therefore be filled beforehand, with the record numbers
 * in its "Sort." column. The line builders do no file access themselves; the driver opens the
 * files and writes to a scratch file that finally replaces the destination.
 */
#include "rating/TrasmissioneFSI.h"

#include <QFile>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"

namespace talmor {

using namespace basic;

namespace {

const QString kTitoloDomande = QStringLiteral("Creazione FILE-Elo FSI.");
const QString kMezzo(QChar(0xBD));

// An empty code, as Mid gives for a round past the end of the results, belongs to no set; the size
// test also keeps codice[0] within the text.
bool inInsieme(const QString &codice, const QString &insieme) {
    return codice.size() == 1 && insieme.contains(codice[0]);
}

// A whole number as the file writes it: digits, "-" first when negative, no blank.
QString numero(double v) {
    return cifre(v);
}

// ddmm20yy from the stored dd/mm/yy.
QString data(const QString &memorizzata) {
    return Mid(memorizzata, 1, 2) + Mid(memorizzata, 4, 2) + QStringLiteral("20") + Mid(memorizzata, 7, 2);
}

// Field 5: the province for an Italian player (or one without a federation), else the federation.
QString provinciaOFederazione(const Record &g) {
    const QString nazione = Trim(g.get("NazioneFIDE"));
    // A field never written holds NUL bytes rather than blanks, so maiScritto is asked as well as
    // isEmpty.
    if (nazione == QLatin1String("ITA") || nazione.isEmpty() || g.maiScritto("NazioneFIDE"))
        return Trim(g.get("SiglaProvincia"));
    return nazione;
}

// A field never written reads as NUL bytes: the file holds blanks in their place.
QString senzaByteNulli(QString testo) {
    testo.replace(QChar(0), QLatin1Char(' '));
    return testo;
}

// Field 15, round r: played flag and opponent (or "0000"), then the result digit.
QString turno(const QString &risultati, const QString &avversari, int r) {
    const QString codice = Mid(risultati, r, 1);
    // Results take one character a round and opponents three, so round 4 reads opponent characters
    // 10 to 12. Result "1" against 12 gives "10121", "a" against 12 gives "00121" and "½" against
    // 7 gives "10073"; a code outside the two sets tested last ends in "3".
    const int avversario = int(Val(Mid(avversari, 3 * r - 2, 3)));
    QString s;
    if (avversario >= 1)
        s = (inInsieme(codice, QStringLiteral("1") + kMezzo + QStringLiteral("0")) ? QStringLiteral("1")
                                                                                   : QStringLiteral("0")) +
            QStringLiteral("%1").arg(avversario, 3, 10, QChar(u'0'));
    else
        s = QStringLiteral("0000");
    if (inInsieme(codice, QStringLiteral("1aA"))) return s + QStringLiteral("1");
    if (inInsieme(codice, QStringLiteral("0bB"))) return s + QStringLiteral("2");
    return s + QStringLiteral("3");
}

}  // namespace

QString titoloReportDatiFIDE() {
    return QStringLiteral("Report dati Elo FIDE");
}

void ordinaReportDatiFIDE(GridData &g) {
    namespace k = colonnaReportFIDE;
    if (g.Rows() <= g.FixedRows()) return;
    g.setCol(k::Giocatore);
    g.setRow(g.FixedRows());
    g.setRowSel(g.Rows() - 1);
    g.setSort(Ordinamento::GeneraleCrescente);
    const QString daTogliere = QStringLiteral("si");
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        // Blanking a zero rating first lets a row with nothing else in columns 4 to 14 count as
        // empty. Such a row is just marked here, in its rating cell, so the numbering still counts
        // it: with the second of three rows empty, the others read 1 and 3.
        if (Val(g.TextMatrix(r, k::Rating)) == 0) g.setTextMatrix(r, k::Rating, QString());
        bool vuota = true;
        for (int c = k::Rating; c <= k::Ultima && vuota; ++c) vuota = Trim(g.TextMatrix(r, c)).isEmpty();
        if (vuota) g.setTextMatrix(r, k::Rating, daTogliere);
        g.setTextMatrix(r, k::Numero, CStr(r - g.FixedRows() + 1));
    }
    // Going from the last row up, a removal does not shift the rows still to be tested.
    for (int r = g.Rows() - 1; r >= g.FixedRows(); --r)
        if (g.TextMatrix(r, k::Rating) == daTogliere) g.RemoveItem(r);
}

QString campiFIDETrasmissione(const GridData &g, bool nessunGiocatoreFIDE, int giocatore) {
    namespace k = colonnaReportFIDE;
    if (nessunGiocatoreFIDE) return QStringLiteral("0,0,0");
    int riga = -1;
    for (int r = g.FixedRows(); r < g.Rows() && riga < 0; ++r)
        if (Val(g.TextMatrix(r, k::Sort)) == giocatore) riga = r;
    if (riga < 0) return QStringLiteral("0,0,0.0");
    // Blank cells count as 0 through Val. With a decimal comma, 5 games, an average of 1850,
    // points "2,5" and blank tranche cells give "5,1850,2.5".
    const double partite = Val(g.TextMatrix(riga, k::Gioc)) + Val(g.TextMatrix(riga, k::PartTranche));
    const QString media = g.TextMatrix(riga, k::Media);
    QString punti = g.TextMatrix(riga, k::PO) + g.TextMatrix(riga, k::PuntiTranche);
    // Val takes only "." as the decimal sign, so without this step "2,5" would be read as 2.
    punti.replace(regionale().separatoreDecimale, QChar(u'.'));
    return numero(partite) + u',' + (media.isEmpty() ? QStringLiteral("0") : media) + u',' +
           QString::number(Val(punti), 'f', 1);
}

QStringList intestazioneTrasmissioneFSI(const Record &t) {
    QStringList righe{Trim(t.get("Denominazione")),
                      Trim(t.get("Localita")),
                      data(t.get("DataInizio")) + u',' + data(t.get("DataFine")),
                      Trim(t.get("Arbitro")),
                      Trim(t.get("NumeroTurni")),
                      Trim(t.get("NumeroGiocatori"))};
    for (QString &r : righe) r = senzaByteNulli(r);
    return righe;
}

QString rigaTrasmissioneFSI(const Record &g, int numeroTurni, const QString &campiFIDE) {
    const QString codiceFSI = Trim(g.get("CodiceIndividualeFSI"));
    const QString codiceFIDE = Trim(g.get("CodiceFIDE"));
    const double kappa = g.val("KappaCorrente"), eloFide = g.val("EloFide");
    const QString promozione = Trim(Right(g.get("PromozioneOttenuta"), 2));
    // Twelve entries make fourteen fields, because campiFIDE already carries three joined by
    // commas. The national code is padded to seven digits, "12345" becoming "0012345". The current
    // rating goes out when the K factor is not 0 and there is no positive FIDE rating; otherwise
    // its field is "0".
    QStringList campi{
        Val(codiceFSI) != 0 ? Right(QStringLiteral("0000000") + codiceFSI, 7) : QStringLiteral("0"),
        Val(codiceFIDE) != 0 ? codiceFIDE : QStringLiteral("0"),
        Trim(g.get("CognomeNome")),
        Trim(g.get("Categoria")),
        provinciaOFederazione(g),
        g.get("DataNascita"),
        kappa == 0 || eloFide > 0 ? QStringLiteral("0") : Trim(g.get("EloCorrente")),
        numero(kappa),
        numero(eloFide),
        numero(g.val("VariazioneEloTagliata")),
        campiFIDE,
        Val(promozione) != 0 ? promozione : QString(),
    };
    const QString risultati = g.get("Risultato"), avversari = g.get("SorteggioAvversario");
    QString turni;
    for (int r = 1; r <= numeroTurni; ++r) turni += turno(risultati, avversari, r);
    // NULs are replaced once over the finished line, which covers fields copied straight from the
    // record, such as the birth date.
    return senzaByteNulli(campi.join(u',') + u',' + turni);
}

void scriviFileTrasmissioneFSI(const Installazione &inst, const Stato &stato, const GridData &report,
                               bool nessunGiocatoreFIDE) {
    using Tipo = FileDelTorneo::Tipo;
    const FileDelTorneo torneo = FileDelTorneo::corrente(inst, stato);
    const QString destinazione = torneo.percorso(Tipo::TrasmissioneFSI);
    const QString appoggio = inst.killFile();
    QFile::remove(appoggio);
    try {
        FileTestoScrittura uscita(appoggio);
        const Record dati = torneo.apriEsistente(Tipo::Record, 512).leggiRecord(1, layoutRecordTorneo());
        for (const QString &riga : intestazioneTrasmissioneFSI(dati)) uscita.scriviRiga(riga);
        FileCasuale giocatori = torneo.apriEsistente(Tipo::Giocatori, 512);
        const int n = giocatori.numeroRecord();
        for (int i = 1; i <= n; ++i)
            uscita.scriviRiga(rigaTrasmissioneFSI(giocatori.leggiRecord(i, layoutRecordGiocatore()),
                                                  stato.NumeroTurni,
                                                  campiFIDETrasmissione(report, nessunGiocatoreFIDE, i)));
        giocatori.chiudi();
        // The scratch file is closed before the replacement, so that its lines are complete and no
        // open handle stands in the way of the rename.
        uscita.chiudi();
        sostituisciFile(appoggio, destinazione);
    } catch (...) {
        // Unwinding has already destroyed the file objects of the try block, so none of them still
        // holds the scratch file when it is deleted; the error then goes on to the caller.
        QFile::remove(appoggio);
        throw;
    }
    QFile::remove(appoggio);
}

Messaggio domandaRisultatiMancantiFSI() {
    return Messaggio{QStringLiteral("Attenzione: mancano uno o più risultati. Continuo?"), Pulsanti::OKCancel,
                     Icona::Nessuna, 1, kTitoloDomande};
}

Messaggio domandaTurnoNonUltimoFSI() {
    return Messaggio{QStringLiteral("Attenzione: turno attivo diverso da ultimo turno. Continuo?"),
                     Pulsanti::OKCancel, Icona::Nessuna, 1, kTitoloDomande};
}

}  // namespace talmor
