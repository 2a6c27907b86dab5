/*
 * Writes the files of a challenge for a test and reads the players back, using the program's own
 * layouts and file classes so that both sides agree on the format. The record makers work in
 * memory only; scriviChallenge puts their records on disk. The name is passed without its
 * extension, and ".ch2" is added both when writing and when reading. Records are numbered from 1
 * in the files and from 0 in the vectors.
 */
#include "support/Challenges.h"

#include "circuits/Challenge.h"
#include "core/Puntatori.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "support/InstallazioneTemp.h"

namespace talmor::test {

Record giocatoreChallenge(const QString &nome, int codice, const std::function<void(Record &)> &riempi) {
    Record r(layoutGiocatoreChallenge());
    r.set("CognomeNome", nome);
    r.setCifre("CodiceIndividuale", codice);
    // Runs last, so it can replace the name and the code set above. An empty function is accepted.
    if (riempi) riempi(r);
    return r;
}

Record giocatoreChallengeCon(const QString &nome, int codice,
                             const std::vector<std::pair<const char *, QString>> &campi,
                             const QStringList &performance) {
    return giocatoreChallenge(nome, codice, [&](Record &r) {
        for (const auto &[campo, valore] : campi) r.set(campo, valore);
        // Entry i is the result of event i + 1, padded to four characters: "12" becomes "12" and
        // two blanks. A longer text is not cut here.
        for (int i = 0; i < performance.size(); ++i)
            setRisultatoGara(r, i + 1, RisultatoGara(performance.at(i).leftJustified(4)));
    });
}

void aggiungiCircoloArchivio(const InstallazioneTemp &inst, const QString &sigla, const QString &nome) {
    Database db = apriArchivioLocale(Installazione(inst.cartella()));
    db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES (?, ?)"), {sigla, nome});
}

void scriviChallenge(const InstallazioneTemp &inst, const ChallengeProva &c) {
    const Installazione i(inst.cartella());
    const FileChallenge file(i, c.nome + QStringLiteral(".ch2"));
    // Records given by the test win, and c.giocatori is then ignored. Without them players
    // "GIOCATORE 1", "GIOCATORE 2" and so on are made, with the codes 1, 2 and so on.
    std::vector<Record> giocatori = c.recordGiocatori;
    if (giocatori.empty())
        for (int n = 1; n <= c.giocatori; ++n) giocatori.push_back(giocatoreChallenge(QStringLiteral("GIOCATORE %1").arg(n), n));
    {
        FileCasuale f(file.percorso(FileChallenge::Tipo::Giocatori), kLunghezzaRecordChallenge);
        for (std::size_t n = 0; n < giocatori.size(); ++n) f.scriviRecord(int(n) + 1, giocatori[n]);
    }
    // Without tournaments nothing is written for them, not even an empty file.
    if (!c.tornei.empty()) {
        FileCasuale f(file.percorso(FileChallenge::Tipo::Tornei), kLunghezzaRecordChallenge);
        for (std::size_t n = 0; n < c.tornei.size(); ++n) f.scriviRecord(int(n) + 1, c.tornei[n]);
    }
    // Lines given by the test are written as they are, and the titles, counts and Elo settings of
    // `c` are not used. An empty list still counts as given and writes no lines.
    if (c.righeDatiBase) {
        FileTestoScrittura f(file.percorso(FileChallenge::Tipo::DatiBase));
        for (const QString &r : *c.righeDatiBase) f.scriviRiga(r);
        f.chiudi();
    } else {
        DatiBaseChallenge d;
        // Both counts come from the records really written, so they agree with the files. The
        // number of players must fit in 16 bits.
        d.NumeroPartecipanti = std::int16_t(giocatori.size());
        d.NumeroGareValide = std::int16_t(c.gareValide);
        d.NumeroGiocatoriUtiliCircolo = std::int16_t(c.giocatoriCircolo);
        d.Testo1 = c.titolo1;
        d.Testo2 = c.titolo2;
        d.Testo3 = c.titolo3;
        d.ArchivioElo = c.archivioElo;
        d.NumeroTorneiDisputati = std::int32_t(c.tornei.size());
        d.TipoTabellaElo = c.tipoTabellaElo;
        scriviDatiBase(file.percorso(FileChallenge::Tipo::DatiBase), d.valori());
    }
    // Records this challenge as the last one used, by its file name.
    if (c.puntatore) scriviPuntatore(i, kUltimaChallenge, file.nome());
    if (c.database) FileCopy(i.percorso(kModelloDatabaseChallenge), file.percorso(FileChallenge::Tipo::Database));
}

std::vector<Record> leggiGiocatoriChallenge(const InstallazioneTemp &inst, const QString &nome) {
    const FileChallenge file(Installazione(inst.cartella()), nome + QStringLiteral(".ch2"));
    FileCasuale f = file.apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
    std::vector<Record> r;
    // The number of players comes from the file itself and not from the base data, so the result
    // shows what is stored even when the two disagree.
    for (int n = 1; n <= f.numeroRecord(); ++n) r.push_back(f.leggiRecord(n, layoutGiocatoreChallenge()));
    return r;
}

// An entry of the tournament list uses the layout of a tournament record, with just these four
// fields set.
Record voceTorneoChallenge(const QString &codice, const QString &data, const QString &provincia, const QString &nome) {
    Record r(layoutRecordTorneo());
    r.set("idTorneo", codice);
    r.set("DataInizio", data);
    r.set("Provincia", provincia);
    r.set("NomeFile", nome);
    return r;
}

}  // namespace talmor::test
