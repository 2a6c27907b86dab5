/*
 * Lists a round's team matches and prints a form for each ticked one. Both entry points first test
 * for the round file, then read its pairs and the team file; printing also needs the tournament
 * record and the player file. stampaModuliGara puts the data common to the forms in one
 * ModuloGara, copies it for each chosen table, adds teams and rosters, and hands it to
 * stampaPaginaModuloGara. The page function knows nothing of files and leaves page changes and the
 * end of the document to its caller.
 */
#include "teams/ModuliGara.h"

#include <QFileInfo>

#include <map>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/Stampante.h"
#include "teams/RecordSquadra.h"
#include "teams/TestiSquadre.h"
#include "teams/TurniSquadre.h"

namespace talmor {

using namespace basic;

namespace {

// A board is one character from code 65 up, so board 99 is code 163.
constexpr int kLunghezzaRiga = 120, kUltimaScacchieraRosa = 99;
constexpr int kRigaNormale = 500, kScacchiereSenzaRiduzione = 11, kAltezzaGrigliaRidotta = 5600;

// A number printed on its own: the sign blank, the digits and a blank.
QString numeroStampato(int n) { return Str(n) + QStringLiteral(" "); }

// Moves the print position to x, y.
void a(Stampante &s, double x, double y) {
    s.setCurrentX(x);
    s.setCurrentY(y);
}

// Team n ends up at index n - 1, which nomeSquadra relies on.
std::vector<Record> leggiSquadre(const FileDelTorneo &file) {
    FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Squadre, 512);
    std::vector<Record> squadre;
    for (int n = 1; n <= f.numeroRecord(); ++n) squadre.push_back(f.leggiRecord(n, layoutRecordSquadra()));
    return squadre;
}

QString nomeSquadra(const std::vector<Record> &squadre, int numero) {
    if (numero < 1 || numero > int(squadre.size())) return QString();
    return testoCellaSquadre(squadre[std::size_t(numero - 1)].get("NomeSquadra"));
}

// The roster line of each board of each team: board b's member is the record of the team whose
// OrdineScacchiera is the character of code 64 + b, the later record when two share a board.
using Rose = std::map<int, std::map<int, QString>>;
// The inner map is sorted by board, so a roster comes out in board order whatever the order of the
// player file. Without a player file the rosters are empty and the forms are still printed.
Rose leggiRose(const FileDelTorneo &file) {
    Rose rose;
    if (!QFileInfo(file.giocatori()).isFile()) return rose;
    FileCasuale g = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, layoutRecordGiocatore().lunghezza());
    for (int n = 1; n <= g.numeroRecord(); ++n) {
        const Record r = g.leggiRecord(n, layoutRecordGiocatore());
        const int squadra = CInt(Val(r.get("NumeroSquadra")));
        // The unsigned cast keeps codes above 127 positive, as a signed char would make them
        // negative. "A" gives 1, while a blank (32 - 64 = -32) or a NUL byte (-64) falls below 1
        // and is skipped.
        const int scacchiera = static_cast<unsigned char>(r.getByte("OrdineScacchiera").at(0)) - 64;
        if (squadra < 1 || scacchiera < 1 || scacchiera > kUltimaScacchieraRosa) continue;
        auto campo = [&r](const char *nome) { return Trim(testoCellaSquadre(r.get(nome))); };
        rose[squadra][scacchiera] = campo("CognomeNome") + QStringLiteral(" (") + campo("Categoria") +
                                    QStringLiteral(" ") + campo("EloCorrente") + QStringLiteral(")");
    }
    return rose;
}

// A team without players gives an empty list; find is used because the map is const and must not
// gain an entry.
std::vector<std::pair<int, QString>> rosaDi(const Rose &rose, int squadra) {
    std::vector<std::pair<int, QString>> rosa;
    const auto t = rose.find(squadra);
    if (t != rose.end())
        for (const auto &[b, testo] : t->second) rosa.emplace_back(b, testo);
    return rosa;
}

void stampaRosa(Stampante &s, double xNumero, double xTesto, const std::vector<std::pair<int, QString>> &rosa) {
    // Setting y here starts both rosters at the same height, though they are printed one after the
    // other.
    s.setCurrentY(3600);
    for (const auto &[b, testo] : rosa) {
        s.setCurrentX(xNumero);
        // The number leaves the print position on its line, so the member's text lands beside it;
        // printing the text then moves down for the next board.
        s.stampa(numeroStampato(b), false);
        s.setCurrentX(xTesto);
        s.stampa(testo);
    }
}

}  // namespace

QString rigaModuloGara(int tavolo, int bianco, int nero, const QString &nomeBianco, const QString &nomeNero) {
    QString riga = Space(kLunghezzaRiga);
    assegnaMid(riga, 1, QString::number(tavolo));
    assegnaMid(riga, 11, QString::number(bianco));
    assegnaMid(riga, 36, QString::number(nero));
    // The names go in after the numbers. A white name of 22 characters runs from column 16 to 37
    // and replaces the first two characters of the black number at 36.
    assegnaMid(riga, 16, Trim(nomeBianco));
    assegnaMid(riga, 41, Trim(nomeNero));
    return riga;
}

std::optional<QStringList> righeModuliGara(const FileDelTorneo &file, int turno) {
    // Tested before opening, so that a round not yet stored gives no list instead of an error.
    if (!QFileInfo(file.turno(turno)).isFile()) return std::nullopt;
    const std::vector<Scacchiera> coppie = leggiTurnoSquadre(file, turno);
    const std::vector<Record> squadre = leggiSquadre(file);
    QStringList righe;
    for (std::size_t i = 0; i < coppie.size(); ++i)
        righe << rigaModuloGara(int(i + 1), coppie[i].bianco, coppie[i].nero, nomeSquadra(squadre, coppie[i].bianco),
                                nomeSquadra(squadre, coppie[i].nero));
    return righe;
}

int altezzaRigaModuloGara(int scacchiere) {
    // The division drops the remainder: 12 boards give 466, and 12 × 466 = 5592 stays within the
    // 5600 available. Zero boards take the first branch, so there is no division by zero.
    return scacchiere <= kScacchiereSenzaRiduzione ? kRigaNormale : kAltezzaGrigliaRidotta / scacchiere;
}

void stampaPaginaModuloGara(Stampante &s, const ModuloGara &m) {
    s.setOrientamento(Orientamento::Orizzontale);
    const int h = altezzaRigaModuloGara(m.scacchiere);
    // The rows start at y 3700 below the two heading bands, so 6 boards of 500 end at 6700.
    const double fondo = 3700.0 + double(h) * m.scacchiere;
    s.linea(3500, 2000, 12500, fondo, true);
    // The lines at x 4000 and 8000 start at 3000, below the team names, since they only separate
    // board numbers from players.
    s.linea(4000, 3000, 4000, fondo);
    s.linea(7500, 2000, 7500, fondo);
    s.linea(8000, 3000, 8000, fondo);
    s.linea(11000, 2000, 11000, fondo);
    s.linea(3500, 3700, 12500, 3700);
    s.linea(3500, 3000, 12500, 3000);
    s.linea(3500, 1000, 12500, 1900, true);
    s.linea(3500, 9500, 7000, 9500);
    s.linea(8000, 9500, 11500, 9500);
    // Stops one short of the board count because the frame already draws the bottom of the last
    // row.
    for (int b = 1; b < m.scacchiere; ++b) s.linea(3500, 3700.0 + h * b, 12500, 3700.0 + h * b);

    for (int b = 1; b <= m.scacchiere; ++b) {
        // Row b ends at 3700 + h * b, so the number starts 400 twips above that: with rows of 500,
        // board 1 is printed at 3800, 100 below the row's top.
        a(s, 3600, 3300.0 + h * b);
        s.stampa(numeroStampato(b), false);
        s.setCurrentX(7600);
        s.stampa(numeroStampato(b));
    }
    s.setFont(QStringLiteral("Arial"), 10);
    a(s, 3500, 650);
    s.stampa(m.titolo1 + QStringLiteral("  ") + m.titolo2 + QStringLiteral(" ") + m.titolo3);
    a(s, 3600, 3200);
    for (auto [x, testo] : {std::pair{3600, "Sc."}, std::pair{4400, "Giocatore"}, std::pair{7600, "Sc."},
                            std::pair{8400, "Giocatore"}}) {
        s.setCurrentX(x);
        s.stampa(QString::fromUtf8(testo), false);
    }
    s.setCurrentX(11100);
    s.stampa(QStringLiteral("Parziali"));
    // Both branches set y to 10000. With the notice the two lines below move down by one; without
    // it they start there.
    if (m.ordinato) {
        a(s, 3500, 10000);
        s.stampa(QStringLiteral(
            "ATTENZIONE: vige l'obbligo di rispetto dell'ordine di scacchiera cui all'elenco indicato"));
    } else {
        s.setCurrentY(10000);
    }
    s.setCurrentX(3500);
    s.stampa(QStringLiteral("Il presente documento deve essere compilato, sottoscritto dai responsabili delle squadre"));
    s.setCurrentX(3500);
    s.stampa(QStringLiteral("ed immediatamente consegnato alla direzione di gara."));

    s.setFont(QStringLiteral("Arial"), 16);
    a(s, 3700, 1400);
    s.stampa(QStringLiteral("Tavolo n. ") + numeroStampato(m.tavolo), false);
    s.setCurrentX(9000);
    s.stampa(QStringLiteral("Turno n. ") + numeroStampato(m.turno));

    s.setFont(QStringLiteral("Arial"), 12);
    a(s, 3700, 2500);
    s.stampa(numeroStampato(m.bianco) + QStringLiteral(" - ") + Trim(m.nomeBianco), false);
    a(s, 7800, 2500);
    s.stampa(numeroStampato(m.nero) + QStringLiteral(" - ") + Trim(m.nomeNero));

    s.setFont(QStringLiteral("Arial"), 8.25);
    a(s, 11100, 2100);
    s.stampa(QStringLiteral("Risultato Finale"));
    a(s, 250, 3000);
    s.stampa(QStringLiteral("Elenco squadra"), false);
    s.setCurrentX(13000);
    s.stampa(QStringLiteral("Elenco squadra"));
    // The names go on the line under the two headings, so y must not be set again here.
    s.setCurrentX(250);
    s.stampa(m.nomeBianco, false);
    s.setCurrentX(13000);
    s.stampa(m.nomeNero);
    // The rosters use the margins on either side of the grid, which spans x 3500 to 12500.
    stampaRosa(s, 250, 600, m.rosaBianco);
    stampaRosa(s, 13000, 13350, m.rosaNero);

    a(s, 3500, 9700);
    s.stampa(QStringLiteral("Firma resp. squadra bianca"));
    a(s, 8000, 9700);
    s.stampa(QStringLiteral("Firma resp. squadra nera"));
}

std::optional<int> stampaModuliGara(Stampante &s, const FileDelTorneo &file, int turno,
                                    const std::vector<bool> &spuntate) {
    if (!QFileInfo(file.turno(turno)).isFile()) return std::nullopt;
    ModuloGara base;
    base.turno = turno;
    {
        FileCasuale t = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        const Record torneo = t.leggiRecord(1, layoutRecordTorneo());
        // Read once, as boards, titles and the order flag are the same for each form of the round.
        base.scacchiere = scacchierePerIncontro(torneo);
        base.ordinato = Val(torneo.get("SquadreElencoOrdinato")) == 1;
        base.titolo1 = testoCellaSquadre(torneo.get("Titolo1"));
        base.titolo2 = testoCellaSquadre(torneo.get("Titolo2"));
        base.titolo3 = testoCellaSquadre(torneo.get("Titolo3"));
    }
    const std::vector<Scacchiera> coppie = leggiTurnoSquadre(file, turno);
    std::vector<std::size_t> scelti;
    // Ticks beyond the last pair are ignored, and pairs beyond the last tick count as not ticked.
    for (std::size_t i = 0; i < coppie.size(); ++i)
        if (i < spuntate.size() && spuntate[i]) scelti.push_back(i);
    // Leaves before the printer is touched, so there is no document to end.
    if (scelti.empty()) return 0;
    const std::vector<Record> squadre = leggiSquadre(file);
    const Rose rose = leggiRose(file);
    try {
        for (std::size_t j = 0; j < scelti.size(); ++j) {
            const Scacchiera &c = coppie[scelti[j]];
            ModuloGara m = base;
            // The table number comes from the place in the round file, not from the count of
            // forms: ticks on tables 1 and 3 print two pages, numbered 1 and 3.
            m.tavolo = int(scelti[j] + 1);
            m.bianco = c.bianco;
            m.nero = c.nero;
            m.nomeBianco = nomeSquadra(squadre, c.bianco);
            m.nomeNero = nomeSquadra(squadre, c.nero);
            // A number that names no team has no roster, as it has no name.
            auto esiste = [&](int n) { return n >= 1 && n <= int(squadre.size()); };
            // Player records can carry a team number beyond the team file, so the roster map alone
            // would not show that the team is absent.
            if (esiste(c.bianco)) m.rosaBianco = rosaDi(rose, c.bianco);
            if (esiste(c.nero)) m.rosaNero = rosaDi(rose, c.nero);
            if (j > 0) s.nuovaPagina();
            stampaPaginaModuloGara(s, m);
        }
    } catch (...) {
        // A failure on a later form still ends the document already begun; the error then goes on
        // to the caller.
        s.fineDocumento();
        throw;
    }
    s.fineDocumento();
    return int(scelti.size());
}

}  // namespace talmor
