/*
 * Lays out and prints the table slips, the personal-data questionnaire and the player sheet at
 * fixed coordinates on one printer object. For each form, an outer function reads the tournament's
 * files and sets up the printer, and an inner one places the text of data already read. The outer
 * functions open the player file before a document begins and print through inUnDocumento, which
 * closes the document on success and on failure. The questionnaire and the sheet share their
 * personal rows through righeAnagrafiche and their drawing through stampaRighe. Font and
 * orientation are state of the printer, so they are set before the pages that need them.
 */
#include "reports/ModuliStampa.h"

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Stampante.h"

namespace talmor {

using namespace basic;

namespace {

// The text at (x, y), ending its line.
void testoA(Stampante &s, double x, double y, const QString &testo) {
    // Printing moves the current position, so both coordinates are set for each text and no call
    // depends on where the last one stopped.
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.stampa(testo);
}

// A number printed on its own: the sign blank, the digits and a blank.
QString numeroStampato(int n) {
    return Str(n) + QStringLiteral(" ");
}

TitoliStampa titoliDi(const Stato &stato) {
    return {stato.Titolo1, stato.Titolo2, stato.Titolo3};
}

void stampaTitoli(Stampante &s, const TitoliStampa &t, double alto) {
    testoA(s, 300, alto + 300, t.titolo1);
    testoA(s, 300, alto + 600, t.titolo2);
    testoA(s, 300, alto + 900, t.titolo3);
}

FileCasuale apriGiocatori(const Installazione &inst, const Stato &stato) {
    // The record length comes from the same layout that later decodes the records, so record n is
    // found at its right place in the file.
    return FileDelTorneo::corrente(inst, stato)
        .apriEsistente(FileDelTorneo::Tipo::Giocatori, layoutRecordGiocatore().lunghezza());
}

// One player's block of a slip, at the White (0) or Black (5000) offset.
void stampaGiocatoreReferto(Stampante &s, double alto, double scarto, int numero, const Record &g) {
    // For Black on the second slip of a page, alto is 5400 and scarto 5000, so this line stands at
    // x 5300, y 7400. The number brings its own trailing blank, which leaves two blanks before the
    // name.
    testoA(s, 300 + scarto, alto + 2000, numeroStampato(numero) + QStringLiteral(" ") + g.get("CognomeNome"));
    testoA(s, 300 + scarto, alto + 2300, g.get("Categoria"));
    testoA(s, 1300 + scarto, alto + 2300, g.get("NazioneFIDE"));
    testoA(s, 2300 + scarto, alto + 2300,
           Trim(g.get("Citta")) + QStringLiteral(" (") + g.get("SiglaProvincia") + QStringLiteral(")"));
    if (Val(g.get("KappaCorrente")) > 0)
        testoA(s, 300 + scarto, alto + 2600, QStringLiteral("Elo Italia    ") + g.get("EloCorrente"));
    // The position is set by hand because two prints may share it. The false argument keeps the
    // line open, so the points continue after the FIDE rating; without that rating they start at
    // this same x.
    s.setCurrentX(2300 + scarto);
    s.setCurrentY(alto + 2600);
    // The points follow the FIDE rating on its line, or stand in its place.
    if (Val(g.get("EloFide")) > 0) s.stampa(QStringLiteral("Elo FIDE    ") + g.get("EloFide"), false);
    s.stampa(g.get("TotalePunti") + QStringLiteral("   Punti  "));
}

// Runs `stampa` and ends the printer's document afterwards, also when it fails.
template <class F>
void inUnDocumento(Stampante &s, F &&stampa) {
    // The error is thrown again only after the document is closed, so the next printout does not
    // continue a half-finished one.
    try {
        stampa();
    } catch (...) {
        s.fineDocumento();
        throw;
    }
    s.fineDocumento();
}

}  // namespace

std::vector<ScacchieraReferto> leggiScacchiereReferti(const Installazione &inst, const Stato &stato) {
    FileTestoLettura file(FileDelTorneo::corrente(inst, stato).turno(stato.TurnoInCorso));
    std::vector<ScacchieraReferto> scacchiere;
    // With 9 players this gives 4 boards, so eight items are read and whatever follows them in the
    // file is left alone.
    const int quante = std::max<int>(stato.NumeroGiocatori, 0) / 2;
    for (int k = 1; k <= quante; ++k) {
        ScacchieraReferto b{.k = k};
        // Two separate statements fix the reading order, White first; swapping them would swap the
        // colours of every board.
        b.bianco = CInt(Val(file.leggiVoce()));
        b.nero = CInt(Val(file.leggiVoce()));
        scacchiere.push_back(b);
    }
    return scacchiere;
}

QString testoVoceReferto(int k, const QString &nomeBianco, const QString &nomeNero) {
    return Str(k) + QStringLiteral("  ") + nomeBianco + QStringLiteral(" - ") + nomeNero;
}

QStringList vociRefertiTavolo(const Installazione &inst, const Stato &stato) {
    const std::vector<ScacchieraReferto> scacchiere = leggiScacchiereReferti(inst, stato);
    FileCasuale giocatori = apriGiocatori(inst, stato);
    // Number 0 stands for nobody and has no record, as records count from 1, so it must not reach
    // leggiRecord.
    auto nome = [&giocatori](int n) {
        return n != 0 ? giocatori.leggiRecord(n, layoutRecordGiocatore()).get("CognomeNome") : QString();
    };
    QStringList voci;
    // A board with a missing side still gets its item. That keeps item k - 1 on board k, which the
    // ticks passed to stampaRefertiTavolo rely on.
    for (const ScacchieraReferto &b : scacchiere) voci << testoVoceReferto(b.k, nome(b.bianco), nome(b.nero));
    return voci;
}

void stampaRefertiTavolo(Stampante &s, const TitoliStampa &titoli, int turno,
                         const std::vector<ScacchieraReferto> &scelte,
                         const std::function<Record(int)> &giocatore) {
    for (std::size_t i = 0; i < scelte.size(); ++i) {
        const ScacchieraReferto &b = scelte[i];
        // The remainder picks one of three places on the page: the slip with i = 4 has remainder 1
        // and starts at 5400, as the second slip of the second page.
        const double alto = 5400.0 * static_cast<double>(i % 3);
        // Breaking before a slip and not after one avoids an empty page at either end: three slips
        // need no break, four need one.
        if (i > 0 && i % 3 == 0) s.nuovaPagina();
        stampaTitoli(s, titoli, alto);
        testoA(s, 300, alto + 1500, QStringLiteral("Turno n.") + numeroStampato(turno));
        testoA(s, 3300, alto + 1500, QStringLiteral("Scacchiera n. ") + numeroStampato(b.k));
        stampaGiocatoreReferto(s, alto, 0, b.bianco, giocatore(b.bianco));
        stampaGiocatoreReferto(s, alto, 5000, b.nero, giocatore(b.nero));
        testoA(s, 3300, alto + 3400, QStringLiteral("risultato __________ - __________"));
        testoA(s, 300, alto + 4000, QStringLiteral("Firma Bianco"));
        testoA(s, 5300, alto + 4000, QStringLiteral("Firma Nero"));
        const QString firma = String(28, u'_');
        testoA(s, 300, alto + 4500, firma);
        testoA(s, 5300, alto + 4500, firma);
    }
}

int stampaRefertiTavolo(Stampante &s, const Installazione &inst, const Stato &stato,
                        const std::vector<bool> &spuntate) {
    std::vector<ScacchieraReferto> scelte;
    for (const ScacchieraReferto &b : leggiScacchiereReferti(inst, stato)) {
        // Boards count from 1 and ticks from 0. When spuntate is shorter than the board list, the
        // boards beyond its end count as not ticked.
        const auto i = static_cast<std::size_t>(b.k - 1);
        // A board without a player on one side has no slip; the next board takes its place.
        if (i < spuntate.size() && spuntate[i] && b.bianco != 0 && b.nero != 0) scelte.push_back(b);
    }
    // Set before the test for an empty choice, so the printer keeps these settings even when the
    // function returns 0.
    s.setOrientamento(Orientamento::Verticale);
    s.setFont(kFontModuli, 11);
    if (scelte.empty()) return 0;
    // Opened outside inUnDocumento, so a missing player file raises its error before any document
    // is begun. The lambda below holds a reference to this file, which therefore has to outlive
    // the printing.
    FileCasuale giocatori = apriGiocatori(inst, stato);
    inUnDocumento(s, [&] {
        stampaRefertiTavolo(s, titoliDi(stato), stato.TurnoInCorso, scelte, [&giocatori](int n) {
            return giocatori.leggiRecord(n, layoutRecordGiocatore());
        });
    });
    return static_cast<int>(scelte.size());
}

std::vector<VoceQuestionario> vociQuestionario(const Installazione &inst, const Stato &stato) {
    FileCasuale giocatori = apriGiocatori(inst, stato);
    std::vector<VoceQuestionario> voci;
    // Record numbers start at 1 and the last one is included. The number travels with the name, so
    // a chosen item leads back to its record even when two players share a name.
    for (int n = 1; n <= giocatori.numeroRecord(); ++n)
        voci.push_back({giocatori.leggiRecord(n, layoutRecordGiocatore()).get("CognomeNome"), n});
    return voci;
}

DatiModulo leggiDatiModulo(const Installazione &inst, FileCasuale &giocatori, int numero) {
    DatiModulo d{.numero = numero,
                 .giocatore = giocatori.leggiRecord(numero, layoutRecordGiocatore()),
                 .circolo = {},
                 .scuola = {}};
    QString circolo = d.giocatore.get("Circolo");
    d.circolo = funNomeCircolo(inst, circolo);
    // Fills d.scuola in place; it starts with empty values, which stand when nothing is found.
    subCaricaDatiScuola(inst, d.giocatore.get("CodiceScuola"), d.scuola);
    return d;
}

QString dataNascitaModulo(const QString &d) {
    // Mid counts from 1, so "150387" becomes "15/03/87". An empty field still yields the two
    // slashes.
    return Mid(d, 1, 2) + QStringLiteral("/") + Mid(d, 3, 2) + QStringLiteral("/") + Mid(d, 5, 2);
}

QString scuolaModulo(const DatiScuola &scuola) {
    return scuola.TipoScuola + QStringLiteral(" ") + scuola.Denominazione;
}

QString cittaScuolaModulo(const DatiScuola &scuola) {
    return scuola.Citta + QStringLiteral("  ") + scuola.Provincia;
}

namespace {

// A row of the forms: its caption at x 300, the value held at x 5000 and, on the questionnaire, the
// line for the correction at x 9000.
struct RigaModulo {
    // The row's own flag is not enough for a correction line: stampaRighe draws one only when
    // conCorrezioni is true as well. The birth date keeps its flag false and so has no line even
    // on the questionnaire.
    int y;
    QString didascalia;
    QString valore;
    bool correzione;
};

void stampaRighe(Stampante &s, const TitoliStampa &titoli, const QString &intestazione,
                 const std::vector<RigaModulo> &righe, bool conCorrezioni) {
    stampaTitoli(s, titoli, 0);
    testoA(s, 300, 1500, intestazione);
    testoA(s, 300, 2000, QStringLiteral("Descrizione"));
    testoA(s, 5000, 2000, QStringLiteral("Dato in archivio"));
    if (conCorrezioni) testoA(s, 9000, 2000, QStringLiteral("Correzione"));
    const QString lineaCorrezione = String(29, u'_');
    // Each row carries its own height, so the order in the vector does not move anything on the
    // page, but two rows with equal y would print over each other.
    for (const RigaModulo &r : righe) {
        testoA(s, 300, r.y, r.didascalia);
        testoA(s, 5000, r.y, r.valore);
        if (conCorrezioni && r.correzione) testoA(s, 9000, r.y, lineaCorrezione);
    }
}

}  // namespace

namespace {

// The rows both forms share, in the order of the page: the personal data from "Cognome e Nome" at
// 2500 to "Telefono" at 4300, then the club, the school and its town from `altoCircolo` on, 300
// apart. With `correzioni` each row but the birth date has a correction line.
std::vector<RigaModulo> righeAnagrafiche(const DatiModulo &d, int altoCircolo, bool correzioni) {
    // stampaPaginaQuestionario inserts by position and counts on seven personal rows standing
    // before the club. With altoCircolo 4900 the last three rows stand at 4900, 5200 and 5500;
    // with 4600 they end at 5200.
    const Record &g = d.giocatore;
    return {
        {2500, QStringLiteral("Cognome e Nome"), g.get("CognomeNome"), correzioni},
        {2800, QStringLiteral("Indirizzo"), g.get("Indirizzo"), correzioni},
        {3100, QStringLiteral("Codice Postale"), g.get("CodicePostale"), correzioni},
        {3400, QStringLiteral("Citta di residenza"), g.get("Citta"), correzioni},
        {3700, QStringLiteral("Provincia"), g.get("SiglaProvincia"), correzioni},
        {4000, QStringLiteral("Data di nascita"), dataNascitaModulo(g.get("DataNascita")), false},
        {4300, QStringLiteral("Telefono"), g.get("Telefono"), correzioni},
        {altoCircolo, QStringLiteral("Circolo di appartenenza"), d.circolo, correzioni},
        {altoCircolo + 300, QStringLiteral("Scuola di appartenenza"), scuolaModulo(d.scuola), correzioni},
        {altoCircolo + 600, QStringLiteral("Città scuola di appartenenza"), cittaScuolaModulo(d.scuola),
         correzioni},
    };
}

// "MS Serif" 12; then, unless nobody is chosen, `pagine` with the player file open.
template <class F>
void perGiocatoriScelti(Stampante &s, const Installazione &inst, const Stato &stato,
                        const std::vector<int> &numeri, F &&pagine) {
    // The font is set even when nobody is chosen. The player file is local to this function, so
    // pagine must finish all its reading before it returns.
    s.setFont(kFontModuli, 12);
    if (numeri.empty()) return;
    FileCasuale giocatori = apriGiocatori(inst, stato);
    pagine(giocatori, titoliDi(stato));
}

}  // namespace

void stampaPaginaQuestionario(Stampante &s, const TitoliStampa &titoli, const DatiModulo &d) {
    // Two rows ask for an e-mail address that the archive does not hold: one before the club, one last.
    std::vector<RigaModulo> righe = righeAnagrafiche(d, 4900, true);
    const QString email = QStringLiteral("Indirizzo email");
    // Index 7 is the place just after "Telefono". Height 4600 fills the gap between 4300 and the
    // club at 4900, and 5800 follows the school's town at 5500. A row added to righeAnagrafiche
    // means adjusting the index and these heights together.
    righe.insert(righe.begin() + 7, {4600, email, QString(), true});
    righe.push_back({5800, email, QString(), true});
    stampaRighe(s, titoli,
                QStringLiteral("Preghiamo di voler controllare i dati anagrafici indicati e di indicare le "
                               "eventuali correzioni."),
                righe, true);
}

void stampaPaginaScheda(Stampante &s, const TitoliStampa &titoli, const DatiModulo &d) {
    const Record &g = d.giocatore;
    // Without the e-mail row the club moves up to 4600, so the shared rows end at 5200 and the
    // tournament rows go on from 5500 at the same spacing.
    std::vector<RigaModulo> righe = righeAnagrafiche(d, 4600, false);
    righe.insert(righe.end(),
                 {
                     {5500, QStringLiteral("Avversari"), g.get("SorteggioAvversario"), false},
                     {5800, QStringLiteral("Risultati"), g.get("Risultato"), false},
                     {6100, QStringLiteral("Colori"), g.get("Colore"), false},
                     {6400, QStringLiteral("Punti - Buholz - Scarto"),
                      g.get("TotalePunti") + QStringLiteral(" ") + g.get("Buholz") + QStringLiteral(" ") +
                          g.get("Scarto"),
                      false},
                     {6700, QStringLiteral("Posizione classifica"), g.get("PosizioneClassifica"), false},
                 });
    stampaRighe(s, titoli,
                QStringLiteral("Scheda individuale giocatore sorteggio n. ") + numeroStampato(d.numero),
                righe, false);
}

void stampaQuestionari(Stampante &s, const Installazione &inst, const Stato &stato,
                       const std::vector<int> &numeri) {
    perGiocatoriScelti(s, inst, stato, numeri, [&](FileCasuale &giocatori, const TitoliStampa &titoli) {
        // One document spans all the players, so an error at a later player ends it with the
        // earlier pages already printed.
        inUnDocumento(s, [&] {
            for (std::size_t i = 0; i < numeri.size(); ++i) {
                // The first player uses the page the document starts with; a break there would
                // leave it blank.
                if (i > 0) s.nuovaPagina();
                s.setOrientamento(Orientamento::Orizzontale);
                stampaPaginaQuestionario(s, titoli, leggiDatiModulo(inst, giocatori, numeri[i]));
            }
        });
    });
}

void stampaSchedeGiocatori(Stampante &s, const Installazione &inst, const Stato &stato,
                           const std::vector<int> &numeri) {
    perGiocatoriScelti(s, inst, stato, numeri, [&](FileCasuale &giocatori, const TitoliStampa &titoli) {
        for (int n : numeri) {
            // Read before the document begins, so a player whose data cannot be read starts none,
            // and the sheets of the players before him are already closed documents.
            const DatiModulo d = leggiDatiModulo(inst, giocatori, n);
            inUnDocumento(s, [&] { stampaPaginaScheda(s, titoli, d); });
        }
    });
}

}  // namespace talmor
