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
    if (puntatore) inst.scrivi(QStringLiteral("basi\\Ultimo.plr"), t.nome.toUtf8() + "\r\n");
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
    for (int i = 0; i + 512 <= b.size(); i += 512) r.emplace_back(layoutRecordGiocatore(), b.mid(i, 512));
    return r;
}

}  // namespace talmor::test
