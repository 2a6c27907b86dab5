/*
 * Builds the text of a player card from one record and turns typed answers back into fields of
 * that record. schedaChallenge only reads the record and gets the names of provinces, clubs and
 * schools through the functions in RicercheScheda, so the lookups can be replaced without touching
 * the card. correggiCellaScheda goes the other way: it writes one cell into a copy of the record
 * and then runs the merge of the best results. Neither of them saves anything; a record reaches
 * the disk only through scriviRecordChallenge, under the number it was read with.
 */
#include "circuits/SchedaChallenge.h"

#include <cmath>

#include "circuits/RisultatiMigliori.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"

namespace talmor {

using namespace basic;

// Six bars divide the seven columns counted by kColonneScheda; the first column has blanks for a
// heading because it holds the row labels.
const QString kFormatoSchedaChallenge = Space(44) + QStringLiteral("|<Dati anagrafici variabili") + Space(4) +
                                        QStringLiteral("|<Dettaglio") + Space(24) +
                                        QStringLiteral("|<Perform.|<Torneo|<Posiz.|<Vitt.");

namespace {

// The field of each row of column 1 (row 4 has none).
constexpr const char *kCampiScheda[kRigheValoriScheda] = {
    "CognomeNome",    "Citta",           "ProvinciaResidenza", nullptr,
    "Categoria",      "FasciaGiovanile", "CodiceIndividuale",  "AnnoNascita",
    "FasciaEta",      "Sesso",           "SiglaCircolo",       "EloGiovanile",
    "PunteggioGrandPrix", "NumeroGareDisputate", "NumeroRisultatiValidi", "NumeroVittorie",
    "NumeroVittorieFascia", "FlagAmmissione", "CodiceScuola",
};
// Rows are counted from 1 as on the card, so each array is read at row - 1. These numbers follow
// the order of kCampiScheda: moving a field there means changing them here, together with the
// plain 16 and 17 used in schedaChallenge.
constexpr int kRigaProvincia = 3, kRigaRegione = 4, kRigaFascia = 9, kRigaSesso = 10, kRigaCircolo = 11,
              kRigaGare = 14, kRigaValidi = 15, kRigaAmmissione = 18, kRigaScuola = 19;

// A field never written holds zero characters, which would spoil both the display and the
// comparisons with letters such as "X". Blanks are left in place.
QString senzaZeri(const QString &s) { return QString(s).remove(QChar(0)); }

// The letter must match exactly, capitals included; any other text, an empty field too, leaves the
// detail cell empty.
QString dettaglioFascia(const QString &f) {
    if (f == QLatin1String("A")) return QStringLiteral("Allievi");
    if (f == QLatin1String("C")) return QStringLiteral("Cadetti");
    if (f == QLatin1String("G")) return QStringLiteral("Giovanissimi");
    if (f == QLatin1String("P")) return QStringLiteral("Pulcini");
    return {};
}

QString dettaglioSesso(const QString &s) {
    if (s == QLatin1String("M")) return QStringLiteral("Maschile");
    if (s == QLatin1String("F")) return QStringLiteral("Femminile");
    return {};
}

}  // namespace

// The labels keep the same row order as kCampiScheda. The array is built at the first call and
// lives until the program ends, so the reference stays valid.
const std::array<QString, kRigheValoriScheda> &etichetteSchedaChallenge() {
    static const std::array<QString, kRigheValoriScheda> e = {
        QStringLiteral("Cognome e nome"),        QString::fromUtf8("Città"),
        QStringLiteral("Provincia Residenza"),   QStringLiteral("Regione Residenza"),
        QStringLiteral("Categoria"),             QStringLiteral("FasciaGiovanile"),
        QStringLiteral("Codice individuale"),    QStringLiteral("Anno di nascita"),
        QStringLiteral("FasciaEta"),             QStringLiteral("Sesso"),
        QStringLiteral("SiglaCircolo"),          QStringLiteral("Elo Giovanile"),
        QStringLiteral("Punteggio Grand Prix"),  QStringLiteral("Numero Gare Disputate"),
        QStringLiteral("NumeroRisultatiValidi"), QStringLiteral("Numero Vittorie"),
        QStringLiteral("Numero Vittorie Fascia"), QStringLiteral("FlagAmmissione"),
        QStringLiteral("Codice Scuola"),
    };
    return e;
}

// The functions hold inst by reference, so the installation must outlive the RicercheScheda
// returned here.
RicercheScheda ricercheSchedaArchivio(const Installazione &inst) {
    RicercheScheda r;
    r.nomeProvincia = [&inst](const QString &c) { return funNomeProvincia(inst, c); };
    r.regioneProvincia = [&inst](const QString &c) { return funRegioneProvincia(inst, c); };
    r.nomeCircolo = [&inst](const QString &c) {
        // funNomeCircolo may change the code it is given, so it works on a copy and the card goes
        // on showing the code as stored.
        QString codice = c;
        return funNomeCircolo(inst, codice);
    };
    r.scuola = [&inst](const QString &c) {
        DatiScuola d;
        subCaricaDatiScuola(inst, c, d);
        return d;
    };
    return r;
}

SchedaChallenge schedaChallenge(const Record &g, int numeroRecord, const RicercheScheda &ricerche) {
    SchedaChallenge s;
    s.numero = cifre(numeroRecord);
    auto campo = [&g](const char *nome) { return senzaZeri(g.get(nome)); };
    for (int riga = 1; riga <= kRigheValoriScheda; ++riga)
        if (const char *nome = kCampiScheda[riga - 1]) s.valori[riga - 1] = campo(nome);
    // The region has no field of its own: the value column gets dashes and the name, found from
    // the province code, goes into the detail column further down.
    s.valori[kRigaRegione - 1] = QStringLiteral("-------------");
    for (int riga : {kRigaGare, 16, 17}) s.valori[riga - 1] = LTrim(s.valori[riga - 1]);
    // A blank or never-written school code reads as 0, which also skips the school lookup at the
    // end.
    const double codiceScuola = Val(campo("CodiceScuola"));
    s.valori[kRigaScuola - 1] = cifre(codiceScuola);

    auto &d = s.dettagli;
    d[kRigaAmmissione - 1] = campo("FlagAmmissione") == QLatin1String("X") ? QStringLiteral("Ammesso") : QString();
    d[kRigaFascia - 1] = dettaglioFascia(campo("FasciaEta"));
    d[kRigaSesso - 1] = dettaglioSesso(campo("Sesso"));

    // The results up to the first empty entry; the average counts only performances above 0.
    int quanti = 0;
    double somma = 0;
    for (int k = 1; k <= kRisultatiGara; ++k) {
        const RisultatoGara r = risultatoGara(g, k);
        if (r.vuotoPerPerformance()) break;
        // An entry holds the performance in characters 1 to 4, the tournament code in 5 to 7, the
        // position in 8 to 10 and the class won in 11. For example "1850012  3X" gives 1850,
        // "012", "  3" and "X". The padding to 11 keeps every part at its full width.
        const QString t = senzaZeri(r.testo().left(11)).leftJustified(11, u' ');
        const double performance = Val(r.testo().left(4));
        s.risultati.push_back({cifre(performance), t.mid(4, 3), t.mid(7, 3), t.mid(10, 1)});
        if (performance > 0) {
            ++quanti;
            somma += performance;
        }
    }
    const double punteggio = Val(campo("PunteggioGrandPrix"));
    if (punteggio > 0) {
        const double validi = Val(campo("NumeroRisultatiValidi"));
        // Adding 0.5 before Int rounds to the nearest whole number: a score of 7403 over 4 valid
        // results is 1850.75 and shows 1851. This average covers the results that make up the
        // score.
        if (validi != 0) d[kRigaValidi - 1] = QStringLiteral("Media: ") + Str(Int(punteggio / validi + 0.5));
        // This average covers the listed results with a performance above 0, whether or not they
        // count for the score, so the two can differ.
        if (quanti > 0)
            d[kRigaGare - 1] = QStringLiteral("Media: ") + Str(Int(somma / quanti + 0.5)) + QStringLiteral(" su") +
                               Str(quanti) + QStringLiteral(" gare.");
    }

    d[kRigaCircolo - 1] = ricerche.nomeCircolo(s.valori[kRigaCircolo - 1]);
    d[kRigaProvincia - 1] = ricerche.nomeProvincia(s.valori[kRigaProvincia - 1]);
    // The key is the province code of row 3, since row 4 holds only dashes.
    d[kRigaRegione - 1] = ricerche.regioneProvincia(s.valori[kRigaProvincia - 1]);
    if (codiceScuola != 0) {
        const DatiScuola scuola = ricerche.scuola(s.valori[kRigaScuola - 1]);
        d[kRigaScuola - 1] = scuola.TipoScuola + u' ' + scuola.Denominazione;
    }
    return s;
}

// A result of 0 means either a match on the first line or no match at all, and it is also returned
// for an empty list. An empty text matches the first line.
int rigaCercata(const QStringList &righe, const QString &testo) {
    for (int i = 0; i < righe.size(); ++i)
        if (righe[i].startsWith(testo)) return i;
    return 0;
}

// Only the lower limit of the row is checked here; correggiCellaScheda applies the upper ones when
// it writes.
std::optional<QString> didascaliaCellaScheda(int riga, int colonna, const QString &etichetta) {
    if (riga <= 0) return std::nullopt;
    switch (colonna) {
    case 0:
    case 1: return etichetta;
    case 3: return QStringLiteral("Performance n. ") + Str(riga);
    case 4: return QStringLiteral("Codice torneo n. ") + Str(riga);
    case 5: return QStringLiteral("Posizione torneo n. ") + Str(riga);
    case 6: return QStringLiteral("Vittoria torneo n. ") + Str(riga);
    default: return std::nullopt;
    }
}

// All changes go to the copy g, which replaces the caller's record in the last step. An error
// thrown by the merge therefore leaves the caller's record untouched.
void correggiCellaScheda(Record &giocatore, int riga, int colonna, const QString &risposta, int numeroGareValide) {
    Record g = giocatore;
    if (colonna == 1 && riga >= 1 && riga <= kRigheValoriScheda) {
        if (const char *nome = kCampiScheda[riga - 1]) g.set(nome, risposta);
    } else if (colonna >= 3 && colonna <= 6 && riga >= 1 && riga <= kRisultatiGara) {
        QString t = risultatoGara(g, riga).testo();
        switch (colonna) {
        // Numbers are filled with zeros on the left and keep their last characters: "950" becomes
        // "0950" and "12345" becomes "2345". The position below is filled with blanks on the right
        // instead, so "3" becomes "3  ".
        case 3: assegnaMid(t, 1, 4, Right(QStringLiteral("0000") + risposta, 4)); break;
        case 4: assegnaMid(t, 5, 3, Right(QStringLiteral("000") + risposta, 3)); break;
        case 5: assegnaMid(t, 8, 3, Left(risposta + QStringLiteral("   "), 3)); break;
        case 6: assegnaMid(t, 11, 1, Left(risposta, 1)); break;
        }
        setRisultatoGara(g, riga, RisultatoGara(t));
    }
    // The merge runs after every call, even one that wrote no cell. It can move the corrected
    // entry to another row, and it computes the score and the count of valid results again,
    // replacing whatever was typed into rows 13 and 15.
    subRiordinaRisultatiGara(g, numeroGareValide);
    giocatore = g;
}

std::optional<Record> giocatoreInseritoAMano(const QString &nome, const QString &codice) {
    // Half to even, as a whole-number conversion in the default rounding mode does.
    const double numero = std::nearbyint(Val(codice));
    // The limits are tested after rounding: 99999.4 becomes 99999 and passes, while 99999.5
    // becomes 100000 and is refused. Text without a number reads as 0 and is accepted.
    if (numero < 0 || numero > 99999) return std::nullopt;
    Record g(layoutGiocatoreChallenge());
    g.set("CognomeNome", UCase(nome));
    g.setCifre("CodiceIndividuale", static_cast<long long>(numero));
    return g;
}

void scriviRecordChallenge(const FileChallenge &fc, FileChallenge::Tipo tipo, int numero, const Record &record) {
    // The player file is never made here: a missing one is error 53.
    FileCasuale f(fc.percorso(tipo), kLunghezzaRecordChallenge,
                  tipo == FileChallenge::Tipo::Giocatori ? FileCasuale::Apertura::SoloEsistente
                                                         : FileCasuale::Apertura::CreaSeManca);
    f.scriviRecord(numero, record);
    f.chiudi();
}

// The result is a copy in memory, so changes to it are not saved until it is written back under
// the same number.
Record leggiGiocatoreChallenge(const FileChallenge &fc, int numero) {
    FileCasuale f = fc.apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
    Record g = f.leggiRecord(numero, layoutGiocatoreChallenge());
    f.chiudi();
    return g;
}

}  // namespace talmor
