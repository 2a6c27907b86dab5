/*
 * Posts a tournament's rating figures into the archive database. giocatoriNonCollegati() finds the
 * players without an archive row and domandaNonCollegati() words the question about them.
 * marcaTorneoAggiornato() marks the tournament's own record and returns the earlier mark, which
 * registraTorneoInArchivio() takes and puts back if the posting fails: the mark lives in a file,
 * where the database transaction cannot undo it. The posting itself joins three sources: the
 * tournament's record, its players file and the report grid.
 */
#include "rating/ArchivioEloLocale.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

#include "core/DatabaseTorneo.h"
#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"

namespace talmor {

using namespace basic;

namespace {

using Tipo = FileDelTorneo::Tipo;

// An archive code or a K factor as the posting takes it from the record: the field read leniently.
long long numeroCampo(const Record &r, std::string_view campo) { return static_cast<long long>(Val(r.get(campo))); }

// The code must be present in this very list: a row with the same idCodice under another
// idArchivio does not count.
bool haRigaElo(const Database &archivio, long long codice, const QString &lista) {
    return !archivio
                .apriRecordset(QStringLiteral("SELECT idCodice FROM ArchivioElo WHERE idCodice = ? AND idArchivio = ?"),
                               {codice, lista})
                .Eof();
}

// Records count from 1 and the vector from 0, so player n ends up at index n - 1; giocatore() in
// scriviPosting() relies on this.
std::vector<Record> leggiTuttiGiocatori(FileCasuale &file) {
    std::vector<Record> giocatori;
    const int n = file.numeroRecord();
    giocatori.reserve(n);
    for (int i = 1; i <= n; ++i) giocatori.push_back(file.leggiRecord(i, layoutRecordGiocatore()));
    return giocatori;
}

// An invalid value from the database counts as 0.
long long intero(const QVariant &v) { return v.isValid() ? v.toLongLong() : 0; }

}  // namespace

// Reads the players file in record order and returns, with their record numbers, those whose code
// is 0 or has no row in the list stato.NomeArchivioElo.
std::vector<GiocatoreNonCollegato> giocatoriNonCollegati(const Installazione &inst, const Stato &stato,
                                                         const Database &archivio) {
    FileCasuale file = FileDelTorneo::corrente(inst, stato).apriEsistente(Tipo::Giocatori, 512);
    std::vector<GiocatoreNonCollegato> elenco;
    const int n = file.numeroRecord();
    for (int i = 1; i <= n; ++i) {
        const Record r = file.leggiRecord(i, layoutRecordGiocatore());
        const long long codice = numeroCampo(r, "CodiceIndividuale");
        // The test for 0 comes first and spares the query for a player who has no code.
        if (codice == 0 || !haRigaElo(archivio, codice, stato.NomeArchivioElo))
            elenco.push_back({i, r.get("CognomeNome")});
    }
    return elenco;
}

// Builds one line per player, number and name, between the heading and the question. An empty list
// still gives both, so whether to ask at all is for the caller to decide.
QString domandaNonCollegati(const std::vector<GiocatoreNonCollegato> &giocatori) {
    QString righe;
    for (const GiocatoreNonCollegato &g : giocatori) righe += Str(g.numero) + QStringLiteral(" ") + g.cognomeNome + QStringLiteral("\r\n");
    return QStringLiteral("Attenzione: i seguenti giocatori sono senza corrispondenza con l'archivio\r\n") + righe +
           QStringLiteral("\r\nProseguo?");
}

// Reads one grid row by column position, so a column moved in the report has to be moved here too.
// The points stay text because they are read in two ways later: aggiornaRigaArchivioElo() stops at
// the decimal comma, while scriviPosting() turns it into a point.
FigureReport figureReport(const GridData &g, int riga) {
    FigureReport f;
    f.numero = static_cast<int>(Val(g.TextMatrix(riga, 1)));
    f.giocate = static_cast<long>(Val(g.TextMatrix(riga, 7)));
    f.punti = g.TextMatrix(riga, 8);
    f.variazione = g.TextMatrix(riga, 11);
    f.media = g.TextMatrix(riga, 12);
    f.performance = g.TextMatrix(riga, 13);
    f.nuovoElo = g.TextMatrix(riga, 15);
    return f;
}

// Works out the archive row after the tournament from the row before it and the report's figures,
// without touching the database. g is the number of games just played, n the number already behind
// the average.
RigaArchivioElo aggiornaRigaArchivioElo(const RigaArchivioElo &prima, const FigureReport &f) {
    RigaArchivioElo dopo = prima;
    const long g = f.giocate, n = prima.partiteMedia;
    dopo.valutazioni += g;
    dopo.valutazioniPeriodo += g;
    // Without games the rating stays as it was. With games it is at least 1, even if the report's
    // figure reads as 0 or less.
    if (g != 0) dopo.elo = std::max(1L, static_cast<long>(Val(f.nuovoElo)));
    // The average is weighted by games and rounded to the nearest whole: 4 games at 1600 after 6
    // at 1500 give (6400 + 9000) / 10 = 1540. The test keeps the divisor from being 0 when there
    // are no games, old or new.
    if (g + n != 0) dopo.mediaAvversari = static_cast<long>(Int((g * Val(f.media) + double(n) * prima.mediaAvversari) / (g + n) + 0.5));
    // The count stops at 50, which limits the weight of the past in the next average: 48 games
    // plus 5 are stored as 50, not 53.
    dopo.partiteMedia = std::min(g + n, 50L);
    // The lenient reading stops at the decimal comma: half points are not added here.
    dopo.puntiMedia += intero16(static_cast<long long>(Val(f.punti)));
    return dopo;
}

// Picks the names in the first three places. A place nobody holds stays unset, and when two
// records carry the same place the later one wins.
Classificati classificati(const std::vector<Record> &giocatori) {
    Classificati c;
    for (const Record &r : giocatori) {
        switch (static_cast<int>(Val(r.get("PosizioneClassifica")))) {
            case 1: c.primo = r.get("CognomeNome"); break;
            case 2: c.secondo = r.get("CognomeNome"); break;
            case 3: c.terzo = r.get("CognomeNome"); break;
            default: break;
        }
    }
    return c;
}

// Takes hours and minutes with optional seconds, and blanks around them: "9:30" gives 09:30:00.
// "25:00" fits the pattern but fails QTime's own range check, so it gives nullopt, as "9.30" does.
std::optional<QTime> leggiOrario(const QString &testo) {
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*$"));
    const QRegularExpressionMatch m = forma.match(testo);
    if (!m.hasMatch()) return std::nullopt;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!t.isValid()) return std::nullopt;
    return t;
}

// Pairs each column of the tournament's row with its value. A date or time that cannot be read, or
// a place without a holder, leaves its column out of the list, so nothing is stored there in its
// stead.
std::vector<std::pair<QString, QVariant>> colonneTorneoAggiornato(const Record &t, const Classificati &c) {
    std::vector<std::pair<QString, QVariant>> colonne;
    auto testo = [&](const char *colonna, const char *campo) {
        colonne.emplace_back(QString::fromLatin1(colonna), t.get(campo));
    };
    // These go over as text, under the same name in the record and in the table.
    for (const char *campo : {"Localita", "Provincia", "Denominazione", "Responsabile", "TelResponsabile", "Arbitro",
                              "TipoGara", "Validita", "Regolamento", "Titolo1", "Titolo2", "Titolo3", "TipoTorneo",
                              "NomeArchivioElo", "TipoTabellaElo", "TipoAccoppiamento"})
        testo(campo, campo);
    // In these three the column's name differs from the field's.
    testo("CircoloOrg", "CircoloOrganizzatore");
    testo("NomeFileTorneo", "NomeFile");
    testo("TempoRiflessione", "TempoDiRiflessione");
    // These are stored as numbers, so the text of the field passes through Val first.
    for (const char *campo : {"MediaElo", "NumeroTurni", "NumeroGiocatori", "TurnoInCorso", "TurnoAttivo"})
        colonne.emplace_back(QString::fromLatin1(campo), Val(t.get(campo)));
    for (const char *campo : {"DataInizio", "DataFine"})
        if (const std::optional<QDate> d = leggiData(t.get(campo))) colonne.emplace_back(QString::fromLatin1(campo), *d);
    if (const std::optional<QTime> o = leggiOrario(t.get("OrarioInizio")))
        colonne.emplace_back(QStringLiteral("OrarioInizio"), *o);
    // Only "SI", in any case, writes the column; with another value it is left out, not set to
    // false.
    if (UCase(t.get("EloItalia")) == QLatin1String("SI")) colonne.emplace_back(QStringLiteral("EloItalia"), true);
    if (c.primo) colonne.emplace_back(QStringLiteral("PrimoClassificato"), *c.primo);
    if (c.secondo) colonne.emplace_back(QStringLiteral("SecondoClassificato"), *c.secondo);
    if (c.terzo) colonne.emplace_back(QStringLiteral("TerzoClassificato"), *c.terzo);
    return colonne;
}

// Sets the mark to "S" and returns the one it replaces, to be handed to
// registraTorneoInArchivio(). nullopt means that the mark was "S" already, and then nothing is
// written.
std::optional<QString> marcaTorneoAggiornato(const Installazione &inst, const Stato &stato) {
    FileCasuale f = FileDelTorneo::corrente(inst, stato).apriEsistente(Tipo::Record, 512);
    Record r = f.leggiRecord(1, layoutRecordTorneo());
    const QString precedente = r.get("StatusAggiornamentoElo");
    if (precedente == QLatin1String("S")) return std::nullopt;
    r.set("StatusAggiornamentoElo", QStringLiteral("S"));
    f.scriviRecord(1, r);
    return precedente;
}

// Puts a given mark in the tournament's record; the failure path of registraTorneoInArchivio()
// uses it to restore the earlier one.
void scriviMarcaAggiornamento(const Installazione &inst, const Stato &stato, const QString &marca) {
    FileCasuale f = FileDelTorneo::corrente(inst, stato).apriEsistente(Tipo::Record, 512);
    // The record is read first and written back whole, so that only the mark changes.
    Record r = f.leggiRecord(1, layoutRecordTorneo());
    r.set("StatusAggiornamentoElo", marca);
    f.scriviRecord(1, r);
}

namespace {

// Steps of the posting, inside the caller's transaction.
void scriviPosting(const Installazione &inst, const Stato &stato, const GridData &griglia, Database &archivio,
                   const Orologio &orologio) {
    const FileDelTorneo torneo = FileDelTorneo::corrente(inst, stato);
    const Record datiTorneo = torneo.apriEsistente(Tipo::Record, 512).leggiRecord(1, layoutRecordTorneo());
    // The players are held in memory because the games below look up opponents by number, in no
    // fixed order.
    const std::vector<Record> giocatori = [&] {
        FileCasuale file = torneo.apriEsistente(Tipo::Giocatori, 512);
        return leggiTuttiGiocatori(file);
    }();
    // Finds a player by tournament number, from 1 up. A number outside the file throws, and that
    // ends the whole posting, not just the row at hand.
    auto giocatore = [&](int n) -> const Record & {
        if (n < 1 || n > int(giocatori.size())) throw ErroreBasic(errn::InputPastEnd);
        return giocatori[n - 1];
    };
    const QString &lista = stato.NomeArchivioElo;

    // The tournament's row; its counter is read before the row is stored.
    QVariant idTorneo;
    {
        Recordset rs = archivio.apriRecordset(QStringLiteral("TorneiAggiornati"));
        rs.AddNew();
        for (const auto &[colonna, valore] : colonneTorneoAggiornato(datiTorneo, classificati(giocatori)))
            rs.setCampo(colonna, valore);
        rs.setCampo(QStringLiteral("DataAggiornamento"), orologio.adesso());
        // The same id goes into the Aggiornamenti and RisultatiIndividuali rows below and ties
        // them to this tournament.
        idTorneo = rs.campo(QStringLiteral("IDTorneo"));
        rs.Update();
    }

    // The posted players, in the report's order.
    for (int riga = griglia.FixedRows(); riga < griglia.Rows(); ++riga) {
        const FigureReport f = figureReport(griglia, riga);
        const Record &r = giocatore(f.numero);
        const long long codice = numeroCampo(r, "CodiceIndividuale");
        // This passes over the rating update only: the loop on the games has its own test, a code
        // other than 0.
        if (codice <= 0 || numeroCampo(r, "KappaCorrente") <= 0) continue;

        RigaArchivioElo prima;
        {
            // The block ends the recordset's life before the UPDATE below writes to the same row.
            Recordset rs = archivio.apriRecordset(
                QStringLiteral("SELECT * FROM ArchivioElo WHERE idCodice = ? AND idArchivio = ?"), {codice, lista});
            if (rs.Eof()) {
                // A player new to the list starts from the rating in the tournament's record. The
                // row goes in with its counts at 0, and the UPDATE below then brings it up to date
                // like any other.
                prima.elo = static_cast<long>(Val(r.get("EloCorrente")));
                archivio.esegui(QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente, "
                                               "KappaCorrente, DataAggiornamento, NumeroValutazioni, "
                                               "NumeroValutazioniPeriodo, MediaEloAvversari, NumeroPartiteMedia, "
                                               "NumeroPuntiMedia) VALUES (?, ?, ?, 45, ?, 0, 0, 0, 0, 0)"),
                                {codice, lista, qlonglong(prima.elo), orologio.adesso()});
            } else {
                prima.elo = intero(rs.campo(QStringLiteral("EloCorrente")));
                prima.valutazioni = intero(rs.campo(QStringLiteral("NumeroValutazioni")));
                prima.valutazioniPeriodo = intero(rs.campo(QStringLiteral("NumeroValutazioniPeriodo")));
                prima.mediaAvversari = intero(rs.campo(QStringLiteral("MediaEloAvversari")));
                prima.partiteMedia = intero(rs.campo(QStringLiteral("NumeroPartiteMedia")));
                prima.puntiMedia = intero(rs.campo(QStringLiteral("NumeroPuntiMedia")));
            }
        }
        const RigaArchivioElo dopo = aggiornaRigaArchivioElo(prima, f);
        // This also runs for a player with no games: the rating stays the same, but the dates
        // move.
        archivio.esegui(QStringLiteral("UPDATE ArchivioElo SET NumeroValutazioni = ?, NumeroValutazioniPeriodo = ?, "
                                       "EloCorrente = ?, DataAggiornamento = ?, MediaEloAvversari = ?, "
                                       "NumeroPartiteMedia = ?, NumeroPuntiMedia = ? "
                                       "WHERE idCodice = ? AND idArchivio = ?"),
                        {qlonglong(dopo.valutazioni), qlonglong(dopo.valutazioniPeriodo), qlonglong(dopo.elo),
                         orologio.adesso(), qlonglong(dopo.mediaAvversari), qlonglong(dopo.partiteMedia),
                         qlonglong(dopo.puntiMedia), codice, lista});
        archivio.esegui(QStringLiteral("UPDATE Anagrafe SET DataAggiornamento = ? WHERE idCodice = ?"),
                        {orologio.adesso(), codice});
        // The history takes dopo.elo, the rating just stored, and not the report's text, so the
        // two tables agree. Here half points count: "3,5" becomes 3.5.
        archivio.esegui(QStringLiteral("INSERT INTO Aggiornamenti (DataAggiornamento, IDTorneo, IDGiocatore, "
                                       "PartiteGiocate, VariazioneElo, NuovoElo, MediaAvversari, Performance, "
                                       "PosizioneClassifica, PuntiFatti) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {orologio.adesso(), idTorneo, codice, qlonglong(f.giocate), Val(f.variazione),
                         qlonglong(dopo.elo), Val(f.media), Val(f.performance), r.get("PosizioneClassifica"),
                         Val(Replace(f.punti, QStringLiteral(","), QStringLiteral(".")))});
    }

    // The games between archive players, one row per side, whatever the K factor or the result.
    for (const Record &r : giocatori) {
        const long long codice = numeroCampo(r, "CodiceIndividuale");
        if (codice == 0) continue;
        const QString avversari = r.get("SorteggioAvversario");
        for (int turno = 1; turno <= stato.NumeroTurni; ++turno) {
            // Each round takes three characters: round 1 reads from position 1, round 4 from 3 * 4
            // - 2 = 10. A number that reads as 0 means there is no opponent to record for that
            // round.
            const int numero = static_cast<int>(Val(Mid(avversari, 3 * turno - 2, 3)));
            if (numero == 0) continue;
            const Record &a = giocatore(numero);
            const long long codiceAvversario = numeroCampo(a, "CodiceIndividuale");
            if (codiceAvversario == 0) continue;
            // The opponent's rating comes from the tournament's record, not from the archive row
            // updated above, and loses its sign. Result and colour take one character per round.
            archivio.esegui(QStringLiteral("INSERT INTO RisultatiIndividuali (IDTorneo, idGiocatore, Turno, "
                                           "IdAvversario, EloAvversario, Risultato, Colore) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            {idTorneo, codice, turno, codiceAvversario, qlonglong(std::llabs(numeroCampo(a, "EloCorrente"))),
                             Mid(r.get("Risultato"), turno, 1), Mid(r.get("Colore"), turno, 1)});
        }
    }
}

}  // namespace

// Does the posting as a whole or not at all. marcaPrecedente is the mark that
// marcaTorneoAggiornato() returned, so that function has to run first.
void registraTorneoInArchivio(const Installazione &inst, const Stato &stato, const GridData &griglia,
                              Database &archivio, const Orologio &orologio, const QString &marcaPrecedente) {
    try {
        Transazione transazione(archivio);
        scriviPosting(inst, stato, griglia, archivio, orologio);
        // Reached only when each step has gone through; an exception before it leaves the
        // transaction unconfirmed.
        transazione.conferma();
    } catch (...) {
        // The transaction is rolled back by now: the archive is as it was, so the mark goes back too.
        scriviMarcaAggiornamento(inst, stato, marcaPrecedente);
        // The caller still gets the error that stopped the posting.
        throw;
    }
}

}  // namespace talmor
