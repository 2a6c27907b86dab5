/*
 * Converts a circuit from the older 128-byte player records and their companion data file into the
 * current circuit files. convertiChallengeVecchia drives it: both old files are read and converted
 * in memory first, and only then are the pointer, the base data and the player file written. Each
 * player passes through convertiGiocatoreVecchio, which copies the common fields and rebuilds the
 * results as 13-character entries.
 */
#include "circuits/ConversioneChallenge.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "core/Puntatori.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"

namespace talmor {

using namespace basic;

namespace {

constexpr int kPerformanceVecchie = 13;
constexpr int kOffsetRiservatoNuovo = 365;  // the one-character field after FasciaEta
// Nine characters that complete a four-character performance to the 13 of a RisultatoGara:
// tournament code "...", position "000", then dots for the class, the qualification and the last
// character, so the entry reads as not qualified.
const QString kCodaRisultatoVecchio = QStringLiteral("...000...");

// The old fields with a field of the new record, in the old order (the one-character field at
// 110 goes to the new record's unnamed field, by offset).
constexpr const char *kCampiCopiati[] = {
    "CognomeNome",     "Citta",        "CodiceIndividuale", "AnnoNascita",        "Sesso",
    "NumeroGareDisputate", "EloGiovanile", "ProvinciaResidenza", "Categoria",     "FasciaGiovanile",
    "SiglaCircolo",    "FasciaEta",    "FlagAmmissione",    "PosizioneChallenge", "PunteggioGrandPrix",
    "NumeroRisultatiValidi",
};

}  // namespace

// The widths add up to 128. Fields copied by name must keep the same width here and in
// layoutGiocatoreChallenge, since their bytes are moved without conversion.
const LayoutRecord &layoutGiocatoreChallengeVecchio() {
    static const LayoutRecord l("RecordGiocatoreChallengeVecchio",
                                {{"CognomeNome", 20},
                                 {"Citta", 12},
                                 {"CodiceIndividuale", 5},
                                 {"AnnoNascita", 2},
                                 {"Sesso", 1},
                                 {"NumeroGareDisputate", 4},
                                 {"Performance", kPerformanceVecchie * 4},
                                 {nullptr, 1},
                                 {"EloGiovanile", 4},
                                 {"ProvinciaResidenza", 2},
                                 {"Categoria", 2},
                                 {"FasciaGiovanile", 2},
                                 {"SiglaCircolo", 2},
                                 {"FasciaEta", 1},
                                 {"Riservato", 1},
                                 {"FlagAmmissione", 1},
                                 {"PosizioneChallenge", 4},
                                 {nullptr, 5},
                                 {"PunteggioGrandPrix", 5},
                                 {"NumeroRisultatiValidi", 2}},
                                kLunghezzaRecordChallengeVecchio);
    return l;
}

Record convertiGiocatoreVecchio(const Record &vecchio) {
    Record nuovo(layoutGiocatoreChallenge());
    for (const char *campo : kCampiCopiati) nuovo.setByte(campo, vecchio.getByte(campo));
    // An unnamed field cannot be set by name, so the record's bytes are taken out, one is changed
    // and all are put back. This has to follow the copying loop, whose fields are part of those
    // bytes.
    QByteArray byte = nuovo.byte();
    byte[kOffsetRiservatoNuovo] = vecchio.getByte("Riservato").at(0);
    nuovo.setByte(byte);

    const QString performance = vecchio.get("Performance");
    std::vector<RisultatoGara> risultati;
    for (int i = 0; i < kPerformanceVecchie; ++i)
        risultati.emplace_back(performance.mid(i * 4, 4) + kCodaRisultatoVecchio);
    // Best performance first, empty entries last: 1500, blank, 1720 becomes 1720, 1500, blank.
    // Equal performances keep their old order because the sort is stable.
    std::stable_sort(risultati.begin(), risultati.end(), [](const RisultatoGara &a, const RisultatoGara &b) {
        if (a.vuotoPerPerformance() != b.vuotoPerPerformance()) return b.vuotoPerPerformance();
        return a.performance() > b.performance();
    });
    // Thirteen entries fill 169 of the field's 312 characters, so entries 14 to 24 stay blank.
    QString campo;
    for (const RisultatoGara &r : risultati) campo += r.testo();
    nuovo.set("RisultatiGara", campo);  // blank-padded to the field's width
    return nuovo;
}

std::vector<Record> convertiArchivioVecchio(const QByteArray &archivio) {
    std::vector<Record> nuovi;
    // Whole records only: the division drops an incomplete tail, so 300 bytes give two players.
    const qsizetype n = archivio.size() / kLunghezzaRecordChallengeVecchio;
    nuovi.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i)
        nuovi.push_back(convertiGiocatoreVecchio(Record(
            layoutGiocatoreChallengeVecchio(),
            archivio.mid(i * kLunghezzaRecordChallengeVecchio, kLunghezzaRecordChallengeVecchio))));
    return nuovi;
}

// Puts "dat" in place of the three characters before a four-character extension: "coppagio.ch1"
// gives "coppadat.ch1". The max keeps the cut from going negative on a path shorter than seven
// characters.
QString percorsoDatiVecchi(const QString &archivio) {
    return archivio.left(std::max<qsizetype>(archivio.size() - 7, 0)) + QStringLiteral("dat") + archivio.right(4);
}

// The folder is cut after the last separator of either kind; with none, both searches give -1 and
// the cut starts at 0, keeping the whole name.
QString nomeChallengeConvertita(const QString &risposta) {
    const QString nome = risposta.endsWith(QStringLiteral(".ch2")) ? risposta : risposta + QStringLiteral(".ch2");
    return nome.mid(std::max(nome.lastIndexOf(u'\\'), nome.lastIndexOf(u'/')) + 1);
}

// All ten items are required here, unlike in datiBaseDaVoci, which would take missing ones as
// empty or 0.
DatiBaseChallenge datiBaseVecchi(const QStringList &voci) {
    if (voci.size() < kRigheDatiBase) throw ErroreBasic(errn::InputPastEnd);
    DatiBaseChallenge d = datiBaseDaVoci(voci);
    // The old file holds a number where the new one holds a text: 1 becomes the cut table,
    // anything else the full one. The intake compares "Tabella Tagliata" exactly, so the spelling
    // matters.
    d.TipoTabellaElo = Val(voci[9]) == 1 ? QStringLiteral("Tabella Tagliata") : QStringLiteral("Tabella Intera");
    return d;
}

DatiBaseChallenge convertiChallengeVecchia(const Installazione &inst, const QString &archivio,
                                           const QString &nomeChallenge) {
    // Built first, so an invalid name raises error 52 before any file is read or written.
    const FileChallenge fc(inst, nomeChallenge);
    const QString datiVecchi = percorsoDatiVecchi(archivio);
    const DatiBaseChallenge dati = [&] {
        try {
            return datiBaseVecchi(leggiVociDatiBase(datiVecchi));
        } catch (const ErroreBasic &e) {
            // An error that already names a file passes unchanged; those of datiBaseVecchi carry
            // no path, so the old data file is added.
            if (!e.percorso().isEmpty()) throw;
            throw ErroreBasic::suFile(e.numero(), e.descrizione(), datiVecchi);
        }
    }();
    QFile vecchio(archivio);
    if (!vecchio.open(QIODevice::ReadOnly)) throw ErroreBasic::suFile(errn::FileNotFound, archivio, archivio);
    const std::vector<Record> giocatori = convertiArchivioVecchio(vecchio.readAll());
    vecchio.close();

    scriviPuntatore(inst, kUltimaChallenge, nomeChallenge);
    scriviDatiBase(fc.percorso(FileChallenge::Tipo::DatiBase), dati.valori());
    // Written beside the target and put in place whole, so no older record stays behind.
    const QString giocatoriNuovi = fc.percorso(FileChallenge::Tipo::Giocatori);
    const QString accanto = giocatoriNuovi + QStringLiteral(".nuovo");
    // A leftover from an interrupted run could be longer than the new list, and its extra records
    // would remain at the end.
    QFile::remove(accanto);
    {
        FileCasuale f(accanto, kLunghezzaRecordChallenge);
        // Record numbers start at 1; the enclosing block closes the file before it is put in
        // place.
        for (size_t i = 0; i < giocatori.size(); ++i) f.scriviRecord(int(i + 1), giocatori[i]);
    }
    sostituisciFile(accanto, giocatoriNuovi);
    QFile::remove(accanto);
    return dati;
}

}  // namespace talmor
