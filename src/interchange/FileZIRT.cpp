/*
 * Converts a tournament between the program's own records and the ZIRT text family, in both
 * directions. Going out, the state, the current round's pairs and the player records are gathered
 * into one TorneoZIRT, from which the three files are then printed. Coming in, a family is read
 * into the same structure and each player string, with its rating triple, becomes a record, either
 * for a tournament import or for the chooser's conversion. One position table drives both
 * directions, so moving an entry moves what is written and what is read. Strings and ratings are
 * matched by index, so the two lists must stay equally long.
 */
#include "interchange/FileZIRT.h"

#include <QFileInfo>

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "interchange/FileDt2.h"
#include "interchange/ImportaTorneo.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

const QString kMezzo = QStringLiteral("\u00BD");
const QChar kMezzoZIRT(0x00AB);  // byte 171 in Windows-1252

// The player record's fields in the player string: position, width, and whether the import and the
// chooser's conversion read the field back. The export writes every one (the field's first `larghezza`
// characters). The town fills 26-38 of its 25 positions.
struct CampoZirt {
    const char *campo;
    int posizione;
    int larghezza;
    bool importazione;
    bool selettore;
};
// Entries may not overlap the ranges handled apart from this table: the small numbers at 95-99,
// the opponents at 131-160 and the results at 161-190. The colours fill 101-130 right before the
// opponents, and the last entry ends at 241 + 15 - 1 = 255, the full length of the string.
constexpr CampoZirt kCampiZirt[] = {
    {"CognomeNome", 1, 25, true, true},      {"Citta", 26, 13, true, true},
    {"Categoria", 51, 2, true, true},        {"FasciaGiovanile", 53, 2, true, true},
    {"Sesso", 55, 1, true, true},            {"FasciaEta", 56, 1, true, true},
    {"Circolo", 57, 2, true, false},         {"ClassImportata", 72, 4, true, true},
    {"EloItalia", 76, 4, true, true},        {"KappaEloItalia", 80, 2, true, false},
    {"NumeroSquadra", 82, 2, true, true},    {"RiservatoConversione", 84, 1, true, false},
    {"Ritirato", 93, 1, true, true},         {"PromozioneOttenuta", 94, 1, true, true},
    {"Colore", 101, 30, true, true},         {"Indirizzo", 191, 25, true, true},
    {"CodicePostale", 216, 5, true, true},   {"SiglaProvincia", 221, 2, true, true},
    {"Telefono", 223, 12, true, true},       {"DataNascita", 235, 6, true, true},
    {"ScacchieraTurno", 241, 15, true, true},
};
constexpr int kPosizioneAvversari = 130;  // + r
constexpr int kPosizioneRisultati = 161;

// The small numbers at 95 to 99 that the chooser's conversion reads, with their divisor.
struct ValoreZirt {
    const char *campo;
    int posizione;
    int divisore;
};
// Halves and quarters survive as whole numbers because they are stored multiplied: the character
// "4" has code 52, so it is the small number 7, which gives 3.5 points with divisor 2.
constexpr ValoreZirt kValoriSelettore[] = {
    {"TotalePunti", 95, 2}, {"Buholz", 96, 4}, {"Scarto", 97, 2}, {"NumeroVittorie", 98, 1}, {"PosizioneClassifica", 99, 1},
};

QByteArray righe(const QStringList &l) {
    QByteArray b;
    for (const QString &r : l) b += aCp1252(r) + "\r\n";
    return b;
}

// Text that does not start with a number counts as 0, while a number beyond 16 bits raises error
// 6.
int numeroRiga(FileTestoLettura &f) { return CInt(Val(f.leggiRiga())); }

// The pairs of the current round from its round file, read leniently: what is missing is 0.
std::vector<Scacchiera> coppieTurnoInCorso(const Installazione &inst, const Stato &s, int scacchiere) {
    // The list has its full length from the start, so a round file that ends early leaves the
    // remaining boards at 0, and one that ends after a White leaves just that Black at 0. An error
    // in mid-file likewise keeps the pairs read before it.
    std::vector<Scacchiera> coppie(scacchiere);
    try {
        FileTestoLettura f(FileDelTorneo::corrente(inst, s).turno(s.TurnoInCorso));
        for (Scacchiera &c : coppie) {
            if (f.eof()) break;
            c.bianco = numeroRiga(f);
            if (f.eof()) break;
            c.nero = numeroRiga(f);
        }
    } catch (const ErroreBasic &) {
        // A missing round file (as for round 0) leaves the pairs at 0.
    }
    return coppie;
}

// 210 is the highest pairing number a single character can carry, since 210 + 45 = 255 is the last
// code of a byte.
void controllaLimiti(int giocatori, int scacchiere) {
    if (giocatori > kMassimoGiocatoriZIRT || scacchiere > kMassimoScacchiereZIRT)
        throw ErroreBasic(errn::SubscriptOutOfRange);
}

QString conMezzo(QString risultati, int turni) {
    // The bound by size is needed because Mid returns fewer characters when the player string is
    // short.
    for (int r = 0; r < std::min<int>(turni, risultati.size()); ++r)
        if (risultati[r] == kMezzoZIRT) risultati[r] = kMezzo[0];
    return risultati;
}

}  // namespace

void scriviFileZIRT(const QString &percorso, const QByteArray &testo) {
    FileTestoScrittura f(percorso);
    f.scrivi(daCp1252(testo));
    f.chiudi();
}

QString numeroZIRT(long long n) { return Str(n) + u' '; }

QChar carattereZIRT(int n) { return Chr(n + 45).at(0); }

// The filler "." has code 46 and therefore reads as 1, not as 0: a position without a value cannot
// be told from the number 1, so a caller has to know which positions are filled.
int numeroDaCarattereZIRT(const QString &c) { return c.isEmpty() ? 0 : Asc(c) - 45; }

QString nomeFileTurnoZIRT(const QString &base, int turno) { return base + u'.' + Chr(48 + turno); }

QString stringaGiocatoreZirt(const Record &g, int turnoAttivo) {
    QString s = String(kLunghezzaStringaZirt, u'.');
    // Left keeps a long field from running into its neighbour, as with the town, which has room
    // for 13 characters here.
    for (const CampoZirt &c : kCampiZirt) assegnaMid(s, c.posizione, Left(g.get(c.campo), c.larghezza));
    assegnaMid(s, kPosizioneRisultati, Replace(g.get("Risultato"), kMezzo, QString(kMezzoZIRT)));
    const QString avversari = g.get("SorteggioAvversario");
    // Opponents take three digits a round in the record, so round 4 is at characters 10 to 12;
    // "057" there becomes code 102, the letter "f", at position 134. A number above 210 raises
    // error 5.
    for (int r = 1; r <= std::min(turnoAttivo, kMassimoTurni); ++r)
        assegnaMid(s, kPosizioneAvversari + r, QString(carattereZIRT(CInt(Val(Mid(avversari, 3 * r - 2, 3))))));
    // This has to follow all the assignments, because the zero bytes arrive with the fields copied
    // from the record.
    s.replace(QChar(0), u'.');
    return s;
}

// `riga` counts from 1, and a line that is not in the list gives an empty text and so 0.
int TorneoZIRT::numero(int riga) const { return CInt(Val(testa.value(riga - 1))); }

// Rounded to a long integer instead of going through CInt, so a type code beyond 16 bits does not
// raise error 6.
long long TorneoZIRT::codiceTipo() const { return arrotonda(Val(testa.value(1))); }

QByteArray testoTorZIRT(const TorneoZIRT &t) {
    QStringList l = t.testa + t.titoli + t.stringhe;
    for (const Scacchiera &c : t.coppie) l << numeroZIRT(c.bianco) << numeroZIRT(c.nero);
    l << t.archivio << t.modo;
    return righe(l);
}

QByteArray testoEloZIRT(const TorneoZIRT &t) {
    QStringList l;
    for (const EloZIRT &e : t.elo) l << numeroZIRT(e.elo) << numeroZIRT(e.kappa) << numeroZIRT(e.codice);
    return righe(l);
}

QByteArray testoTurnoZIRT(const TorneoZIRT &t) {
    QStringList l{t.testa.value(1)};
    for (const Scacchiera &c : t.coppie) l << numeroZIRT(c.bianco) << numeroZIRT(c.nero);
    return righe(l);
}

QByteArray testoPraZIRT(int giocatori) {
    QStringList l;
    for (int i = 0; i < 2 * giocatori; ++i) l << numeroZIRT(0);
    return righe(l);
}

QString percorsoEloZIRT(const QString &percorsoTor) {
    // For "gara.tor" this looks for "gara.ELO" and so also finds "gara.elo". A path shorter than
    // four characters is cut to nothing instead of giving Left a negative length.
    const QFileInfo elo(Left(percorsoTor, std::max(0, Len(percorsoTor) - 4)) + QStringLiteral(".ELO"));
    return percorsoSenzaCaso(elo.path(), elo.fileName());
}

TorneoZIRT leggiFamigliaZIRT(const QString &percorsoTor, const QString &percorsoElo) {
    TorneoZIRT t;
    {
        FileTestoLettura f(percorsoTor);
        for (int i = 0; i < 6; ++i) t.testa << f.leggiRiga();
        for (int i = 0; i < 3; ++i) t.titoli << f.leggiRiga();
        for (int i = 0; i < t.numero(3); ++i) t.stringhe << f.leggiRiga();
        // A negative count would turn into a huge unsigned size in resize; as 0 it means no pairs,
        // just as a negative player count skips the loop above.
        t.coppie.resize(std::max(0, t.numero(4)));
        for (Scacchiera &c : t.coppie) {
            c.bianco = numeroRiga(f);
            c.nero = numeroRiga(f);
        }
        t.archivio = f.leggiRiga();
        t.modo = f.leggiRiga();
        f.chiudi();
    }
    FileTestoLettura f(percorsoElo);
    // Sized by the strings read, which is what lets later code use one index for both lists.
    t.elo.resize(t.stringhe.size());
    for (EloZIRT &e : t.elo) {
        e.elo = numeroRiga(f);
        e.kappa = numeroRiga(f);
        e.codice = numeroRiga(f);
    }
    f.chiudi();
    return t;
}

void esportaZIRT(const Installazione &inst, const Stato &s, const QString &base) {
    const int n = s.NumeroGiocatori;
    // An odd player count gets a board of its own for the last player: 7 players give 4 boards.
    const int b = (n + 1) / 2;
    controllaLimiti(n, b);
    TorneoZIRT t;
    t.coppie = coppieTurnoInCorso(inst, s, b);
    const int bianco = b >= 1 ? t.coppie[b - 1].bianco : 0;
    t.testa = QStringList{numeroZIRT(s.TurnoInCorso), numeroZIRT(bianco), numeroZIRT(n),
                          numeroZIRT(b),             numeroZIRT(s.NumeroTurni), numeroZIRT(s.TurnoInCorso)};
    t.titoli = QStringList{s.Titolo1, s.Titolo2, s.Titolo3};
    {
        FileCasuale fg = FileDelTorneo::corrente(inst, s).apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
        for (int i = 1; i <= n; ++i) {
            const Record g = fg.leggiRecord(i, layoutRecordGiocatore());
            t.stringhe << stringaGiocatoreZirt(g, s.TurnoAttivo);
            // A rating, K factor or code beyond 16 bits stops the export here, before the first of
            // the three files is written.
            t.elo.push_back({CInt(g.val("EloCorrente")), CInt(g.val("KappaCorrente")), CInt(g.val("CodiceIndividuale"))});
        }
        fg.chiudi();
    }
    t.archivio = s.NomeArchivioElo;
    t.modo = s.TipoTabellaElo;
    scriviFileZIRT(base + QStringLiteral(".TOR"), testoTorZIRT(t));
    scriviFileZIRT(base + QStringLiteral(".ELO"), testoEloZIRT(t));
    scriviFileZIRT(nomeFileTurnoZIRT(base, s.TurnoInCorso), testoTurnoZIRT(t));
}

TorneoZIRT leggiTorneoDaImportareZIRT(const QString &percorsoTor) {
    // The count and the limits are checked on the head before the players are read. With no players
    // the file holds, after the titles, only the pairs, the archive id and the mode line.
    {
        FileTestoLettura f(percorsoTor);
        QStringList testa;
        for (int i = 0; i < 4; ++i) testa << f.leggiRiga();
        // Skips the rest of the head and the titles, then counts the lines that are not blank. A
        // file without players has two lines a board plus two more, so with 3 boards a ninth line
        // shows that players follow although the count reads 0. It uses up the reader, so it runs
        // just for a count of 0, and the family is read afresh from the start afterwards.
        const auto altreRighe = [&f, &testa] {
            for (int i = 4; i < 9 && !f.eof(); ++i) f.leggiRiga();
            int righe = 0;
            while (!f.eof()) righe += !f.leggiRiga().trimmed().isEmpty();
            return righe > 2 * std::max<int>(0, CInt(Val(testa[3]))) + 2;
        };
        numeroGiocatoriSorgente(testa[2], Val(testa[2]) == 0 && altreRighe(), percorsoTor, 3);
        controllaLimiti(CInt(Val(testa[2])), CInt(Val(testa[3])));
    }
    return leggiFamigliaZIRT(percorsoTor, percorsoEloZIRT(percorsoTor));
}

Record recordDaZirt(const QString &z, const EloZIRT &elo, VarianteZIRT variante, int turnoInCorso) {
    const bool selettore = variante == VarianteZIRT::Selettore;
    Record g(layoutRecordGiocatore());
    for (const CampoZirt &c : kCampiZirt)
        if (selettore ? c.selettore : c.importazione) g.set(c.campo, Mid(z, c.posizione, c.larghezza));
    if (selettore) {
        for (const ValoreZirt &v : kValoriSelettore)
            g.setCifre(v.campo, double(numeroDaCarattereZIRT(Mid(z, v.posizione, 1))) / v.divisore);
    } else {
        g.setCifre("PosizioneClassifica", numeroDaCarattereZIRT(Mid(z, 99, 1)));
    }
    // The import stops at the current round because the fillers of later rounds would read as
    // opponent 1.
    const int turni = selettore ? kMassimoTurni : std::clamp(turnoInCorso, 0, kMassimoTurni);
    QString avversari;
    for (int r = 1; r <= turni; ++r) {
        const int a = numeroDaCarattereZIRT(Mid(z, kPosizioneAvversari + r, 1));
        // Three columns a round, the layout stringaGiocatoreZirt reads: opponent 7 becomes "007"
        // in the import and "  7" in the chooser's conversion, and Val gives 7 for both.
        avversari += QStringLiteral("%1").arg(a, 3, 10, selettore ? QLatin1Char(' ') : QLatin1Char('0'));
    }
    g.set("SorteggioAvversario", avversari);
    g.set("Risultato", conMezzo(Mid(z, kPosizioneRisultati, kMassimoTurni), turni));
    // The player string has no place for these three values, so they come from the rating file.
    g.setCifre("EloCorrente", elo.elo);
    g.setCifre("KappaCorrente", elo.kappa);
    g.setCifre("CodiceIndividuale", elo.codice);
    if (!selettore) g.set("NazioneFIDE", QStringLiteral("ITA"));
    return g;
}

void scriviTorneoDaZIRT(const Installazione &inst, Stato &s, const QString &nome, const TorneoZIRT &t) {
    const int n = int(t.stringhe.size());
    s.Titolo1 = t.titoli.value(0);
    s.Titolo2 = t.titoli.value(1);
    s.Titolo3 = t.titoli.value(2);
    s.NumeroGiocatori = intero16(n);
    s.NumeroTurni = intero16(t.numero(5));
    s.TurnoInCorso = intero16(t.numero(6));
    s.TurnoAttivo = intero16(t.numero(1));
    s.TipoTabellaElo = cifre(CInt(Val(t.modo)));
    s.NomeArchivioElo = t.archivio;
    s.TipoAccoppiamento = tipoDaCodice(t.codiceTipo());
    {
        FileCasuale rec(FileDelTorneo::corrente(inst, s).record(), 512);
        // Only an empty file gets a blank first record; an existing one is kept.
        if (rec.numeroRecord() < 1) rec.scriviRecord(1, Record(layoutRecordTorneo()));
        rec.chiudi();
    }
    salvaDatiDt2(inst, s);
    const FileDelTorneo file(inst, nome);
    // A family may list a board for the odd player, which is dropped here: with 7 players and 4
    // pairs, 3 boards are kept. The other bound covers a family with fewer pairs than that.
    std::vector<Scacchiera> tavole(t.coppie.begin(), t.coppie.begin() + std::min<qsizetype>(n / 2, t.coppie.size()));
    scriviFileTurno(inst, nome, s.TurnoInCorso, tavole);
    FileCasuale fg(file.giocatori(), 512);
    // Without emptying the file first, importing 12 players over a tournament of 40 would leave
    // records 13 to 40 behind.
    fg.tronca(0);
    for (int i = 1; i <= n; ++i)
        fg.scriviRecord(i, recordDaZirt(t.stringhe[i - 1], t.elo[i - 1], VarianteZIRT::Importazione, s.TurnoInCorso));
    fg.chiudi();
}

void convertiRecordDaZrtAMorvel(FileCasuale &file, int interessato, const QString &datiZirt, const EloZIRT &elo) {
    file.scriviRecord(interessato, recordDaZirt(datiZirt, elo, VarianteZIRT::Selettore));
}

void convertiDaZrtAMorvel(const Installazione &inst, Stato &s, std::int16_t &interessato) {
    const FileDelTorneo torneo = FileDelTorneo::corrente(inst, s);
    auto inCartella = [&](const char *estensione) {
        return FileDelTorneo::percorsoInCartella(inst, torneo.nome() + QString::fromLatin1(estensione));
    };
    const TorneoZIRT t = leggiFamigliaZIRT(inCartella(".tor"), inCartella(".elo"));
    s.NumeroGiocatori = intero16(t.stringhe.size());
    s.NomeArchivioElo = t.archivio;
    s.TipoTabellaElo = t.modo;
    {
        FileCasuale zr2(inCartella(".ZR2"), 512);
        // The caller's variable is itself the counter, so after an error it still holds the number
        // of the player being converted.
        for (interessato = 1; interessato <= s.NumeroGiocatori; ++interessato)
            convertiRecordDaZrtAMorvel(zr2, interessato, t.stringhe[interessato - 1], t.elo[interessato - 1]);
        zr2.chiudi();
    }
    // The header copy with an eleventh line 0; the mode's caption, or the mode line itself for a
    // mode outside 0 to 3.
    Stato copia;
    // Titles, rounds and pairing type go into this copy alone; the caller's state keeps its own
    // values for them.
    copia.NumeroGiocatori = s.NumeroGiocatori;
    copia.NumeroTurni = intero16(t.numero(5));
    copia.TurnoInCorso = intero16(t.numero(6));
    copia.TurnoAttivo = intero16(t.numero(1));
    copia.Titolo1 = t.titoli.value(0);
    copia.Titolo2 = t.titoli.value(1);
    copia.Titolo3 = t.titoli.value(2);
    copia.TipoAccoppiamento = tipoDaCodice(t.codiceTipo());
    copia.NomeArchivioElo = t.archivio;
    const int modo = CInt(Val(t.modo));
    // The range check comes first because `at` must not be given an index outside the list of
    // captions.
    copia.TipoTabellaElo = modo >= 0 && modo <= 3 ? testiTipoTabellaElo().at(modo) : t.modo;
    scriviFileZIRT(inCartella(".dt2"), testoFileDt2(copia) + aCp1252(Str(0)) + "\r\n");
}

}  // namespace talmor
