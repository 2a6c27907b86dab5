/*
 * Builds tournament files for tests by filling records through the real layouts and writing their
 * bytes into a temporary installation. A tournament is one .dt3 record plus a .plr file of player
 * records laid end to end. Writing and reading players go through the same path function, so both
 * reach the same file.
 */
#include "support/Tornei.h"

#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/RecordGiocatore.h"
#include "support/InstallazioneTemp.h"

namespace talmor::test {

void scriviTorneo(const InstallazioneTemp &inst, const TorneoProva &t, bool puntatore) {
    Record r(layoutRecordTorneo());
    r.set("NomeFile", t.nome);
    r.set("Titolo1", t.titolo1);
    r.set("Titolo2", t.titolo2);
    r.set("Titolo3", t.titolo3);
    r.setNumero("NumeroGiocatori", t.giocatori);
    r.setCifre("NumeroTurni", t.turni);
    r.setCifre("TurnoInCorso", t.turnoInCorso);
    r.setCifre("TurnoAttivo", t.turnoAttivo);
    r.set("TipoAccoppiamento", t.tipo);
    r.set("TipoTabellaElo", t.modoElo);
    r.set("NomeArchivioElo", t.archivioElo);
    inst.scrivi(QStringLiteral("tornei\\") + t.nome + QStringLiteral(".dt3"), r.byte());
    // The pointer file holds the bare tournament name and a line end, without folder or extension.
    if (puntatore) inst.scrivi(QStringLiteral("basi\\Ultimo.plr"), t.nome.toUtf8() + "\r\n");
}

void scriviTorneoUnTurno(const InstallazioneTemp &inst, const QString &nome, const std::function<void(Record &)> &riempi,
                         const QStringList &giocatori, const QList<int> &codici) {
    Record r(layoutRecordTorneo());
    r.set("NomeFile", nome);
    r.set("TipoAccoppiamento", QStringLiteral("S"));
    r.set("Titolo1", nome.toUpper());
    r.setNumero("NumeroGiocatori", 4LL);
    r.setCifre("TurnoInCorso", 1LL);
    r.setCifre("TurnoAttivo", 1LL);
    r.set("TipoTabellaElo", QStringLiteral("0 "));
    // Runs after the defaults, so the caller can override them; the player file still gets four
    // players.
    if (riempi) riempi(r);
    inst.scrivi(QStringLiteral("tornei\\") + nome + QStringLiteral(".dt3"), r.byte());
    // The three tables are read by player index: player 1 has "0" against 002 as Black's opponent,
    // player 2 has "1" against 001.
    const char *risultati[] = {"0", "1", "1", "0"};
    const char *avversari[] = {"002", "001", "004", "003"};
    const char *colori[] = {"b", "n", "b", "n"};
    std::vector<Record> g;
    // A list of names shorter than four gives empty names, because value() returns a default past
    // the end.
    for (int i = 0; i < 4; ++i)
        g.push_back(giocatore(giocatori.value(i), [&](Record &p) {
            p.set("EloCorrente", QString::number(1500 + 100 * i).rightJustified(5));
            p.set("Colore", QString::fromLatin1(colori[i]));
            p.set("Risultato", QString::fromLatin1(risultati[i]) + QString(29, u'.'));
            // Three digits a round: 3 + 87 characters fill thirty rounds, matching the thirty
            // results.
            p.set("SorteggioAvversario", QString::fromLatin1(avversari[i]) + QString(87, u'0'));
            if (!codici.isEmpty()) p.set("CodiceIndividuale", QString::number(codici.value(i)));
        }));
    scriviGiocatori(inst, nome, g);
}

Record giocatore(const QString &nome, const std::function<void(Record &)> &riempi) {
    Record r(layoutRecordGiocatore());
    r.set("CognomeNome", nome);
    r.set("Risultato", QString(30, QLatin1Char('.')));
    if (riempi) riempi(r);
    return r;
}

QString fileGiocatori(const InstallazioneTemp &inst, const QString &nome) {
    return FileDelTorneo(Installazione(inst.cartella()), nome).scritto(FileDelTorneo::Tipo::Giocatori);
}

void scriviGiocatori(const InstallazioneTemp &inst, const QString &nome, const std::vector<Record> &giocatori) {
    QByteArray b;
    for (const Record &g : giocatori) b += g.byte();
    inst.scrivi(fileGiocatori(inst, nome), b);
}

std::vector<Record> leggiGiocatori(const InstallazioneTemp &inst, const QString &nome) {
    QByteArray b = inst.leggi(fileGiocatori(inst, nome));
    std::vector<Record> r;
    // Records are 512 bytes; an incomplete tail is dropped, so 1100 bytes give two records.
    for (int i = 0; i + 512 <= b.size(); i += 512) r.emplace_back(layoutRecordGiocatore(), b.mid(i, 512));
    return r;
}

}  // namespace talmor::test
