/*
 * Builds three tables in memory from the player records and lays them over the tables of the
 * tournament's database. The constant column lists drive both the headings and the row values, so
 * a value finds its column purely by position. The entry point reads the players, creates the
 * database if it is absent, then opens it and hands the tables one after another to the row
 * writer. No state is kept between exports: the old rows are simply overwritten in their stored
 * order.
 */
#include "interchange/EsportaDatabaseTorneo.h"

#include <QFileInfo>
#include <cmath>

#include "core/DatabaseTorneo.h"
#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "interchange/EsportaArchivio.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"

namespace talmor {

using namespace basic;

namespace {

// How a column takes its player field: as stored, as a whole number, or as a number with decimals.
enum class Lettura { Testo, Intero, Decimale };

// `nome` is at once the field name in the player record and the column name in the database, so
// renaming it on one side alone breaks the lookup on the other.
struct Colonna {
    const char *nome;
    Lettura lettura;
};

// Integer columns go through `arrotonda`, so a field holding decimals is rounded before it reaches
// the database; the empty value at the end is reached just for a `Lettura` outside the three
// cases.
QVariant valore(const Record &r, const Colonna &c) {
    switch (c.lettura) {
        case Lettura::Testo:
            return r.get(c.nome);
        case Lettura::Intero:
            return arrotonda(r.val(c.nome));
        case Lettura::Decimale:
            return r.val(c.nome);
    }
    return {};
}

// The columns of tblDatiClassificaIndividuali after Sorteggio, each the player field of its name.
const Colonna kClassifica[] = {
    {"PosizioneClassifica", Lettura::Intero},
    {"TotalePunti", Lettura::Decimale},
    {"NumeroVittorie", Lettura::Intero},
    {"Buholz", Lettura::Decimale},
    {"Scarto", Lettura::Decimale},
    {"PerformanceRatingIntera", Lettura::Intero},
    {"PerformanceRatingTagliata", Lettura::Intero},
    {"VariazioneEloIntera", Lettura::Intero},
    {"VariazioneEloTagliata", Lettura::Intero},
    {"NumeroPartiteVariazioneElo", Lettura::Intero},
    {"MediaEloAvversari", Lettura::Intero},
};

// The columns of tblDatiAnagrafici after Sorteggio up to Circolo, and after KappaCorrente: the
// player fields of their names. DataNascita, CodiceIndividualeFSI, EloCorrente, EloStimato and
// KappaCorrente come between them.
const Colonna kAnagraficiPrima[] = {
    {"CodiceIndividuale", Lettura::Intero},
    {"CognomeNome", Lettura::Testo},
    {"Indirizzo", Lettura::Testo},
    {"CodicePostale", Lettura::Testo},
    {"Citta", Lettura::Testo},
    {"SiglaProvincia", Lettura::Testo},
    {"Telefono", Lettura::Testo},
};
const Colonna kAnagraficiMezzo[] = {
    {"Sesso", Lettura::Testo},     {"CodiceScuola", Lettura::Intero},
    {"Categoria", Lettura::Testo}, {"FasciaEta", Lettura::Testo},
    {"Circolo", Lettura::Testo},   {"CodiceIndividualeFSI", Lettura::Testo},
};
const Colonna kAnagraficiDopo[] = {
    {"OpzioneElo", Lettura::Testo},       {"EloSecondario", Lettura::Intero},
    {"KappaSecondario", Lettura::Intero}, {"EloItalia", Lettura::Intero},
    {"KappaEloItalia", Lettura::Intero},  {"EloFide", Lettura::Intero},
    {"KappaEloFide", Lettura::Intero},
};

// The array's length is deduced from its type, so a column added to a table needs no count changed
// elsewhere. The overload below must be called with the same tables in the same order, or values
// land under the wrong headings.
template <std::size_t N>
void aggiungi(QStringList &colonne, const Colonna (&tabella)[N]) {
    for (const Colonna &c : tabella) colonne << QString::fromUtf8(c.nome);
}
template <std::size_t N>
void aggiungi(QVariantList &riga, const Record &r, const Colonna (&tabella)[N]) {
    for (const Colonna &c : tabella) riga << valore(r, c);
}

// The sequence of headings here is repeated by the sequence of values inside the loop. A column
// inserted in one must go to the same place in the other, since `scriviTabellaEsportata` pairs
// them by index.
TabellaEsportata datiAnagrafici(const std::vector<Record> &giocatori) {
    TabellaEsportata t{QStringLiteral("tblDatiAnagrafici"), {QStringLiteral("Sorteggio")}, {}};
    aggiungi(t.colonne, kAnagraficiPrima);
    t.colonne << QStringLiteral("DataNascita");
    aggiungi(t.colonne, kAnagraficiMezzo);
    t.colonne << QStringLiteral("EloCorrente") << QStringLiteral("EloStimato")
              << QStringLiteral("KappaCorrente");
    aggiungi(t.colonne, kAnagraficiDopo);
    for (int i = 0; i < int(giocatori.size()); ++i) {
        const Record &r = giocatori[i];
        const double elo = r.val("EloCorrente");
        // The braces matter: they make a list holding one value, the draw number, where
        // parentheses would make a list of i + 1 empty values.
        QVariantList riga{i + 1};
        aggiungi(riga, r, kAnagraficiPrima);
        riga << dataNascitaEsportata(r.get("DataNascita"));
        aggiungi(riga, r, kAnagraficiMezzo);
        // The sign of the stored rating becomes a separate column: -1500 is exported as
        // EloCorrente 1500 with EloStimato 6, while 1500 gives 1500 with 7. A rating of 0 also
        // gets 7.
        riga << arrotonda(std::fabs(elo)) << (elo < 0 ? 6 : 7) << arrotonda(r.val("KappaCorrente"));
        aggiungi(riga, r, kAnagraficiDopo);
        t.righe.push_back(riga);
    }
    return t;
}

TabellaEsportata datiClassifica(const std::vector<Record> &giocatori) {
    TabellaEsportata t{QStringLiteral("tblDatiClassificaIndividuali"), {QStringLiteral("Sorteggio")}, {}};
    aggiungi(t.colonne, kClassifica);
    for (int i = 0; i < int(giocatori.size()); ++i) {
        QVariantList riga{i + 1};
        aggiungi(riga, giocatori[i], kClassifica);
        t.righe.push_back(riga);
    }
    return t;
}

// Yields one row per recorded game rather than per player, so with `turnoAttivo` 0 the table has
// no rows and the writer empties what an earlier export left.
TabellaEsportata risultati(const std::vector<Record> &giocatori, int turnoAttivo) {
    TabellaEsportata t{QStringLiteral("tblRisultatiIndividuali"),
                       {QStringLiteral("Sorteggio"), QStringLiteral("Turno"), QStringLiteral("Colore"),
                        QStringLiteral("SorteggioAvversario"), QStringLiteral("Risultato")},
                       {}};
    for (int i = 0; i < int(giocatori.size()); ++i) {
        const Record &r = giocatori[i];
        const QString colore = r.get("Colore"), risultato = r.get("Risultato"),
                      avversari = r.get("SorteggioAvversario");
        for (int turno = 1; turno <= turnoAttivo; ++turno) {
            const QString codice = Mid(risultato, turno, 1);
            // Just the dot means no result; a blank result still makes a row.
            if (codice == QStringLiteral(".")) continue;
            // Opponents take three characters a round, counted from 1: round 4 starts at 3 * 4 - 2
            // = 10 and covers characters 10 to 12.
            t.righe.push_back({i + 1, turno, Mid(colore, turno, 1),
                               arrotonda(Val(Mid(avversari, 3 * turno - 2, 3))), codice});
        }
    }
    return t;
}

}  // namespace

QString dataNascitaEsportata(const QString &campo) {
    // Six ones are enough to fill the three cuts even for an empty field. The characters are not
    // checked as digits, and whatever follows the sixth is dropped.
    const QString t = Trim(campo) + QStringLiteral("111111");
    return Mid(t, 1, 2) + QStringLiteral("/") + Mid(t, 3, 2) + QStringLiteral("/") + Mid(t, 5, 2);
}

std::vector<TabellaEsportata> tabelleEsportazione(const std::vector<Record> &giocatori, int turnoAttivo) {
    return {datiAnagrafici(giocatori), datiClassifica(giocatori), risultati(giocatori, turnoAttivo)};
}

void scriviTabellaEsportata(Database &db, const TabellaEsportata &tabella) {
    Recordset rs = db.apriRecordset(tabella.nome);
    // Once this turns true it stays true, and the remaining rows are added. With 3 stored rows and
    // 5 to write, three are edited and two added; with 5 stored and 3 to write, the cursor ends on
    // the fourth and the closing loop deletes two.
    bool oltreLaFine = rs.Eof();
    for (const QVariantList &riga : tabella.righe) {
        if (oltreLaFine) {
            rs.AddNew();
        } else {
            rs.Edit();
        }
        for (int k = 0; k < tabella.colonne.size(); ++k) rs.setCampo(tabella.colonne[k], riga[k]);
        rs.Update();
        if (!oltreLaFine) {
            // The cursor advances just after a rewritten row; added rows leave it alone, as there
            // is nothing further to step over.
            rs.MoveNext();
            oltreLaFine = rs.Eof();
        }
    }
    // Rows of an earlier, longer export would name players and games no longer the tournament's.
    for (; !oltreLaFine && !rs.Eof(); rs.MoveNext()) rs.Delete();
}

void esportaDatabaseTorneo(const Installazione &inst, const Stato &stato, const QDate &oggi) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    // Read before the database is looked for, so a missing player file raises its error without
    // leaving a newly made database behind.
    const std::vector<Record> giocatori = tuttiIGiocatori(file);
    if (!QFileInfo(file.database()).isFile()) {
        // The tournament record is needed for its starting date alone, hence it is opened just
        // when the database has to be created.
        const Record torneo =
            file.apriEsistente(FileDelTorneo::Tipo::Record, layoutRecordTorneo().lunghezza())
                .leggiRecord(1, layoutRecordTorneo());
        subCreaDatabaseTorneo(inst, file.nome(), Str(stato.NumeroTurni), torneo.get("DataInizio"), oggi);
    }
    Database db(file.database());
    for (const TabellaEsportata &t : tabelleEsportazione(giocatori, stato.TurnoAttivo))
        scriviTabellaEsportata(db, t);
}

}  // namespace talmor
