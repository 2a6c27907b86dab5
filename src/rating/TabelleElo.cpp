/*
 * Prints one card per player, fifteen to a page, in an FSI or a FIDE form. stampaTabelleElo builds
 * a Stampa, whose esegui walks pages, blocks and cards: intestazione writes the page heading,
 * blocco draws the empty frames of five cards, and carta fills one of them. Lines and texts are
 * placed separately from the same formulas, so a change of spacing in blocco has to be repeated in
 * carta. The player file stays open for the whole run, because a card also looks up the records of
 * the opponents.
 */
#include "rating/TabelleElo.h"

#include <cmath>
#include <optional>

#include "core/DatabaseTorneo.h"
#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/Record.h"
#include "platform/Stampante.h"

namespace talmor {

using namespace basic;

namespace {

constexpr int kCartePerBlocco = 5, kBlocchiPerPagina = 3;
constexpr int kGiocatoriPerPagina = kCartePerBlocco * kBlocchiPerPagina;
constexpr int kSpessoreLinee = 6;  // printer pixels

// What changes between the two tables.
struct Variante {
    const char *fontTitoli;
    double dimensioneTitoli;
    // Set at size 8 after the heading, and used for the page number and for the cards.
    const char *fontCarte;
    const char *titoloPagina;
};

// The two variants are static, so the reference that Stampa keeps stays valid.
const Variante &variante(TabellaEloStampata t) {
    static const Variante fsi{"Times New Roman", 14, "Times New Roman", "Report Elo-FSI. Pagina "};
    static const Variante fide{"Arial", 12, "Arial", "Report Elo-FIDE. Pagina "};
    return t == TabellaEloStampata::FSI ? fsi : fide;
}

// A field as printed: every character as stored, a never-written one as a blank.
QString campo(const Record &r, const char *nome) {
    QString v = r.get(nome);
    v.replace(QChar(0), QChar(u' '));
    return v;
}

// A number as the printer prints it: the sign blank, the digits with the regional decimal
// separator, a blank after.
QString numeroStampato(double v) {
    // Str leaves a blank in front of a number that isn't negative, so 2.5 comes out as " 2,5 "
    // where the decimal separator is a comma.
    QString t = Str(v);
    t.replace(QChar(u'.'), regionale().separatoreDecimale);
    return t + QStringLiteral(" ");
}

// A tournament date in the medium date form; a text that is no date as stored.
QString dataMedia(const QString &testo) {
    const std::optional<QDate> d = leggiData(testo);
    return d ? Format(*d, QStringLiteral("Medium Date")) : testo;
}

void testoA(Stampante &s, double x, double y, const QString &testo, bool aCapo = true) {
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.stampa(testo, aCapo);
}

// The same line, further right.
void testoX(Stampante &s, double x, const QString &testo, bool aCapo = true) {
    // Y is left where the last print put it: on the same line after aCapo false, on the next one
    // after true.
    s.setCurrentX(x);
    s.stampa(testo, aCapo);
}

// Leaves out the forfeit codes "a" and "b" along with any other code that is not a win, draw or
// loss.
bool partitaAllaScacchiera(const QString &codice) {
    return codice == QLatin1String("1") || codice == QStringLiteral("\u00BD") || codice == QLatin1String("0");
}

// Codes other than a win or a draw give 0, so a caller that must tell a loss from an unplayed game
// tests partitaAllaScacchiera first.
double puntiPartita(const QString &codice) {
    if (codice == QLatin1String("1")) return 1;
    if (codice == QStringLiteral("\u00BD")) return 0.5;
    return 0;
}

class Stampa {
public:
    // The members are initialised in the order of their declaration, and giocatori_ is opened
    // through porta_, so porta_ has to stay declared before it. A missing player file raises its
    // error here, before anything is printed.
    Stampa(Stampante &s, const Installazione &inst, const Stato &stato, TabellaEloStampata t)
        : s_(s),
          porta_(FileDelTorneo::corrente(inst, stato)),
          giocatori_(porta_.apriEsistente(FileDelTorneo::Tipo::Giocatori, layoutRecordGiocatore().lunghezza())),
          fide_(t == TabellaEloStampata::FIDE),
          v_(variante(t)),
          numero_(stato.NumeroGiocatori),
          turni_(std::max<int>(stato.NumeroTurni, 0)) {}

    void esegui() {
        // Rounds up: 31 players give (31 + 14) / 15 = 3 pages.
        const int pagine = numero_ > 0 ? (numero_ + kGiocatoriPerPagina - 1) / kGiocatoriPerPagina : 0;
        s_.setOrientamento(Orientamento::Verticale);
        for (int p = 1; p <= pagine; ++p) {
            intestazione(p, pagine);
            for (int i = 1; i <= kBlocchiPerPagina; ++i) {
                blocco(i);
                for (int l = 1; l <= kCartePerBlocco; ++l) {
                    // Page 2, block 3, card 4 is player 15 + 10 + 4 = 29.
                    const int k = kGiocatoriPerPagina * (p - 1) + kCartePerBlocco * (i - 1) + l;
                    // The players run out inside a page: the document is closed here without a
                    // further page, and the remaining frames of the block stay empty.
                    if (k > numero_) {
                        s_.fineDocumento();
                        return;
                    }
                    carta(k, i, l);
                }
            }
            s_.nuovaPagina();
        }
        // Reached when the players fill the last page exactly, or straight away when there are
        // none.
        s_.fineDocumento();
    }

private:
    Record giocatore(int n) {
        // A number outside the file gives a blank record, so an unusual opponent number leaves its
        // cell without a rating instead of stopping the print.
        if (n < 1 || n > giocatori_.numeroRecord()) return Record(layoutRecordGiocatore());
        return giocatori_.leggiRecord(n, layoutRecordGiocatore());
    }

    void intestazione(int p, int pagine) {
        FileCasuale file = porta_.apriEsistente(FileDelTorneo::Tipo::Record, layoutRecordTorneo().lunghezza());
        const Record t = file.leggiRecord(1, layoutRecordTorneo());
        file.chiudi();

        s_.setFont(QString::fromUtf8(v_.fontTitoli), v_.dimensioneTitoli);
        testoA(s_, 500, 500, QStringLiteral("Nome del Torneo: ") + campo(t, "Denominazione"));
        // Printed without a line end so that the place, written next at 6000, shares the line with
        // the dates.
        testoX(s_, 500,
               QStringLiteral("Inizio il: ") + dataMedia(campo(t, "DataInizio")) + QStringLiteral("       Fine il: ") +
                   dataMedia(campo(t, "DataFine")),
               false);
        const QString provincia = QStringLiteral("(") + campo(t, "Provincia") + QStringLiteral(")");
        // The FIDE form trims the place; the FSI form prints the field at its stored width, so the
        // province comes after any padding.
        testoX(s_, 6000,
               QStringLiteral("Luogo: ") +
                   (fide_ ? Trim(campo(t, "Localita")) + QStringLiteral(" ") : campo(t, "Localita")) + provincia);
        testoX(s_, 500,
               QStringLiteral("Arbitro principale: ") + campo(t, "QualificaArbitro") + QStringLiteral(" ") +
                   campo(t, "Arbitro"));

        s_.setSpessoreLinea(kSpessoreLinee);
        s_.setFont(QString::fromUtf8(v_.fontCarte), 8);
        testoA(s_, 7500, 1500,
               QString::fromUtf8(v_.titoloPagina) + numeroStampato(p) + QStringLiteral(" di ") + numeroStampato(pagine));
    }

    void blocco(int i) const {
        // Blocks repeat every 4800 units: the first runs from 1700 to 6200, the second from 6500
        // to 11000. The top 1000 units of each are for the player's data, and the rows of the
        // rounds start at testate.
        const double alto = 4800 * i - 3100, basso = 4800 * i + 1400, testate = 4800 * i - 2100;
        // Bottom of the last round's row. The inner column lines stop here, which leaves the space
        // below free for the summary.
        const double b = testate + 250 * turni_;
        s_.linea(500, alto, 10000, basso, true);
        s_.linea(500, testate, 10000, testate);
        for (int l = 1; l <= kCartePerBlocco; ++l) {
            // Cards are 1900 wide, so the fifth ends at 500 + 9500 = 10000, the right edge of the
            // frame.
            const double x = 500 + 1900 * l, sinistra = 500 + 1900 * (l - 1);
            s_.linea(x, alto, x, basso);
            // The columns of a card: round, opponent's number, opponent's rating and, from 1500
            // on, the result.
            for (double dx : {300, 700, 1500}) s_.linea(sinistra + dx, testate, sinistra + dx, b);
        }
        for (int r = 1; r <= turni_; ++r) s_.linea(500, testate + 250 * r, 10000, testate + 250 * r);
    }

    void carta(int k, int i, int l) {
        const Record g = giocatore(k);
        const double sinistra = 500 + 1900 * (l - 1);
        // Has to equal the b of blocco, since the summary lines are placed below it.
        const double b = 4800 * i - 2100 + 250 * turni_;
        // Cut to 18 characters to keep the name within its card.
        testoA(s_, sinistra + 100, 4800 * i - 3050, Left(campo(g, "CognomeNome"), 18));
        testoA(s_, sinistra + 100, 4800 * i - 2850,
               numeroStampato(k) + QStringLiteral("  ") + campo(g, fide_ ? "NazioneFIDE" : "SiglaProvincia") +
                   QStringLiteral("   ") + campo(g, "Categoria"));
        testoA(s_, sinistra + 100, 4800 * i - 2650,
               (fide_ ? campo(g, "PosizioneClassifica") + QStringLiteral(" ") + campo(g, "EloFide")
                      : campo(g, "EloCorrente")) +
                   QStringLiteral(" ") + campo(g, "TotalePunti"));

        // The counts of the summary lines, started anew for every card.
        int contati = 0, vinteForfait = 0, partiteFide = 0;
        double sommaFide = 0, puntiFide = 0, kappa = 0;
        const QString avversari = campo(g, "SorteggioAvversario"), risultati = campo(g, "Risultato");
        for (int r = 1; r <= turni_; ++r) {
            // Puts the text 50 units below the line above its row: round 1 of the first block is
            // at 2750, under the line at 2700.
            const double y = 4800 * i - 2300 + 250 * r;
            // Round 3 takes characters 7 to 9 of the opponents and character 3 of the results.
            const QString cifre = Mid(avversari, 3 * r - 2, 3), codice = Mid(risultati, r, 1);
            testoA(s_, sinistra + 100, y, numeroStampato(r));
            testoA(s_, sinistra + 400, y, cifre);
            QString stampato = codice;
            // Forfeits are stored as letters and printed as signs; the tests further down still
            // use the stored code.
            if (codice == QLatin1String("a")) stampato = QStringLiteral("+");
            else if (codice == QLatin1String("b")) stampato = QStringLiteral("-");
            // The step is 1860, not the card width of 1900, so the distance from the card's left
            // edge shrinks from 1700 on the first card to 1540 on the fifth, still inside the
            // result column.
            testoA(s_, 2200 + 1860 * (l - 1), y, stampato);

            const int avversario = int(Val(cifre));
            if (fide_) {
                if (avversario != 0 && partitaAllaScacchiera(codice)) {
                    const QString elo = campo(giocatore(avversario), "EloFide");
                    // An opponent without a positive EloFide is left out of the games, the rating
                    // sum and the points alike, so the three summary figures cover the same games.
                    if (Val(elo) > 0) {
                        testoA(s_, sinistra + 1000, y, elo);
                        ++partiteFide;
                        sommaFide += Val(elo);
                        puntiFide += puntiPartita(codice);
                    }
                }
            } else {
                // Printed as stored, so an estimated rating shows its minus sign. Forfeited rounds
                // show the opponent's rating too.
                if (avversario != 0) testoA(s_, sinistra + 1000, y, campo(giocatore(avversario), "EloCorrente"));
                if (codice != QLatin1String("a") && codice != QLatin1String("b")) ++contati;
                if (codice == QLatin1String("a")) ++vinteForfait;
                // Doesn't depend on the round; it stays 0 when the tournament has no rounds.
                kappa = std::floor(Val(campo(g, "KappaCorrente")));
            }
        }

        if (fide_) {
            // Without a rated game there is no average to divide for, and the label stands alone.
            if (partiteFide == 0) {
                testoA(s_, sinistra + 100, b + 300, QStringLiteral("Rc - "));
            } else {
                testoA(s_, sinistra + 100, b + 300, QStringLiteral("Rc - "), false);
                testoX(s_, sinistra + 500, numeroStampato(partiteFide), false);
                // The average is rounded half up: 4001 over 2 games is 2000.5 and prints as 2001.
                testoX(s_, sinistra + 1000, numeroStampato(std::floor(sommaFide / partiteFide + 0.5)), false);
                testoX(s_, sinistra + 1500, numeroStampato(puntiFide));
            }
            testoA(s_, sinistra + 100, b + 500, QStringLiteral("Co - ") + Trim(campo(g, "CodiceFIDE")));
            testoA(s_, sinistra + 100, b + 700, QStringLiteral("Bd - ") + campo(g, "DataNascita"));
            return;
        }
        testoA(s_, sinistra + 100, b + 300, QStringLiteral("Vz"), false);
        testoX(s_, sinistra + 500, numeroStampato(contati), false);
        s_.setCurrentX(sinistra + 1000);
        const double variazione = Val(campo(g, "VariazioneEloIntera"));
        // The sign is printed on its own and the number always passed as positive, so Str adds a
        // blank and not a second minus: 12 prints as "+ 12 " and -12 as "- 12 ".
        if (variazione > 0) {
            s_.stampa(QStringLiteral("+"), false);
            s_.stampa(numeroStampato(variazione), false);
        } else if (variazione < 0) {
            s_.stampa(QStringLiteral("-"), false);
            s_.stampa(numeroStampato(-variazione), false);
        } else {
            s_.stampa(QStringLiteral("0"), false);
        }
        // Forfeit wins are taken off the total: 5.5 points with one "a" print as 4.5.
        testoX(s_, sinistra + 1500, numeroStampato(Val(campo(g, "TotalePunti")) - vinteForfait));
        testoA(s_, sinistra + 100, b + 500, QStringLiteral("K"), false);
        testoX(s_, sinistra + 400, numeroStampato(kappa));
    }

    // Borrowed from the caller, so the printer must outlive this object.
    Stampante &s_;
    FileDelTorneo porta_;
    FileCasuale giocatori_;
    bool fide_;
    const Variante &v_;
    int numero_, turni_;
};

}  // namespace

void stampaTabelleElo(Stampante &stampante, const Installazione &inst, const Stato &stato,
                      TabellaEloStampata tabella) {
    // The temporary lives until esegui returns, and the player file with it.
    Stampa(stampante, inst, stato, tabella).esegui();
}

}  // namespace talmor
