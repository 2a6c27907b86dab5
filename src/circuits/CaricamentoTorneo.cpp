/*
 * Loads a played tournament into a circuit: one performance row per player with a code, the
 * updated circuit players, the closed tournament and the circuit's totals. The checks return a
 * message, a name or a list and change nothing. calcolaCaricamento then builds the whole result in
 * memory, and scriviCaricamento stores it in the database and three record files. The checks
 * belong before the calculation, which does not repeat them: a tournament loaded twice would have
 * its games counted twice.
 */
#include "circuits/CaricamentoTorneo.h"

#include <QFile>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "circuits/RisultatiMigliori.h"
#include "circuits/TorneiChallenge.h"
#include "core/DatabaseTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "pairing/Sorteggi.h"
#include "platform/FileCasuale.h"
#include "standings/CodiciRisultato.h"

namespace talmor {

using namespace basic;

const QString kTitoloAggiornamentoTornei = QStringLiteral("Aggiornamento tornei");
const QString kNonSiPuoProseguire = QStringLiteral("Non si può proseguire");

namespace {

constexpr int kLunghezzaMassimaNomeFile = 35;
constexpr long long kCodiceMassimo = 99999;  // the five characters of the circuit's code
// The position in this array is the class index used throughout the calculation:
// kCampiVincitoreFascia, migliore, capofila and codiceCapofila follow the same order, so a change
// here must be made there too.
constexpr std::array<QChar, 4> kFasce = {u'P', u'G', u'C', u'A'};
constexpr std::array<const char *, 4> kCampiVincitoreFascia = {"VincitoreP", "VincitoreG", "VincitoreC", "VincitoreA"};
const QString kNessunVincitoreFascia = QStringLiteral("---------");

QString rifiuto(const QString &testo) { return testo + u'\n' + kNonSiPuoProseguire; }

// A result of 0 is treated throughout as "no archive code": such a player gets no performance row
// and no circuit record.
long long codice(const Record &r) { return static_cast<long long>(r.val("CodiceIndividuale")); }

// A field for a text column: as stored, a field never written as the empty text.
QString testoCampo(const Record &r, const char *campo) { return r.get(campo).remove(QChar(0)); }

// The dummy of an odd field (pairing/Sorteggi.h) is no participant of the circuit.
bool fittizio(const Record &g) { return nomeFittizio(g.get("CognomeNome").remove(QChar(0))); }

// EloGiovanile holds four characters: a rating whose digits fit is stored as they are, a negative
// four-digit one (an estimate) as its magnitude.
QString eloGiovanile(const Record &g) {
    // 1450 is stored as it is; -1450 has five characters and becomes 1450. A shorter negative such
    // as -950 fits in four and keeps its sign.
    const long long elo = static_cast<long long>(g.val("EloCorrente"));
    const QString t = cifre(elo);
    return t.size() <= 4 ? t : cifre(std::llabs(elo)).left(4);
}

void conteggio(Record &r, const char *campo, int aggiunta) {
    r.setCifre(campo, static_cast<long long>(r.val(campo)) + aggiunta);
}

// Column names go into the SQL text and values are bound to placeholders: two columns A and B give
// "(A,B) VALUES (?,?)". Values are appended to parametri in the same order, so the list must be
// empty on entry.
QString inserimento(const QString &tabella, const RigaDatabase &riga, QVariantList &parametri) {
    QStringList nomi, segnaposti;
    for (const auto &[nome, valore] : riga.colonne) {
        nomi << nome;
        segnaposti << QStringLiteral("?");
        parametri << valore;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, nomi.join(u','), segnaposti.join(u','));
}

}  // namespace

// Status becomes V in calcolaCaricamento, so this recognises a tournament whose record has already
// been through a load.
std::optional<QString> rifiutoTorneoChiuso(const Record &torneo) {
    if (torneo.get("Status") == QLatin1String("V")) return rifiuto(QStringLiteral("Attenzione - Torneo già chiuso"));
    return std::nullopt;
}

// Looks for the same tournament in the table Tornei, whatever the Status in its record says. Both
// names pass through stemDelTorneo and are compared without regard to case, so a stored name with
// a folder or a .dt3 ending still matches.
std::optional<QString> rifiutoTorneoNelDatabase(const FileChallenge &fc, const Record &torneo) {
    const QString stem = stemDelTorneo(fileGiocatoriDelTorneo(torneo));
    Database db(fc.percorso(FileChallenge::Tipo::Database));
    Recordset righe = db.apriRecordset(QStringLiteral("Tornei"));
    for (; !righe.Eof(); righe.MoveNext()) {
        const QVariant nome = righe.campo(QStringLiteral("NomeFileTorneo"));
        if (nome.isValid() &&
            stemDelTorneo(Trim(nome.toString().remove(QChar(0))) + QStringLiteral(".plr")).compare(stem, Qt::CaseInsensitive) == 0)
            return rifiuto(QStringLiteral("Attenzione - Torneo già chiuso"));
    }
    return std::nullopt;
}

QString fileGiocatoriDelTorneo(const Record &torneo) { return Trim(torneo.get("NomeFile")) + QStringLiteral(".plr"); }

// The tournament number n counts from 1, and at() throws when it is out of range. A name of 35
// characters passes, one of 36 is refused. A blank code is refused at once; otherwise it is
// compared with the code of every other tournament, skipping n itself.
std::optional<QString> rifiutoDopoDomanda(const std::vector<Record> &tornei, int n) {
    const Record &t = tornei.at(size_t(n - 1));
    if (Trim(t.get("NomeFile")).size() > kLunghezzaMassimaNomeFile)
        return rifiuto(QStringLiteral("Attenzione - Lunghezza nome torneo irregolare"));
    const QString cod = t.get("idTorneo");
    bool doppio = cod == QLatin1String("   ");
    for (size_t i = 0; i < tornei.size() && !doppio; ++i)
        if (int(i) != n - 1 && tornei[i].get("idTorneo") == cod) doppio = true;
    if (doppio) return rifiuto(QStringLiteral("Attenzione - Codice torneo assegnato vuoto o già presente"));
    return std::nullopt;
}

// Drops the folder and then the endings, .plr before .dt3, so "C:\T\Open.dt3.plr" becomes "Open".
// Without a backslash lastIndexOf gives -1, and mid(0) keeps the whole name.
QString stemDelTorneo(const QString &fileGiocatori) {
    QString stem = fileGiocatori.mid(fileGiocatori.lastIndexOf(u'\\') + 1);
    for (const QLatin1String estensione : {QLatin1String(".plr"), QLatin1String(".dt3")})
        if (stem.endsWith(estensione, Qt::CaseInsensitive)) stem.chop(estensione.size());
    return stem;
}

// Gives the name of the first player whose code exceeds the limit: 99999 passes, 100000 is
// reported.
std::optional<QString> giocatoreConCodiceTroppoLungo(const std::vector<Record> &giocatoriTorneo) {
    for (const Record &g : giocatoriTorneo)
        if (codice(g) > kCodiceMassimo) return Trim(g.get("CognomeNome"));
    return std::nullopt;
}

// One recognised result character, in any round of any player, is enough to let the tournament
// through.
std::optional<QString> rifiutoTorneoSenzaTurni(const std::vector<Record> &giocatoriTorneo) {
    for (const Record &g : giocatoriTorneo)
        for (const QChar c : g.get("Risultato"))
            if (codiceRisultato(c)) return std::nullopt;
    return rifiuto(QStringLiteral("Attenzione - Nessun turno giocato nel torneo"));
}

// Lists the players that calcolaCaricamento will leave out of the circuit for want of a code. The
// dummy is skipped, since it is not a participant.
QStringList giocatoriSenzaCodice(const std::vector<Record> &giocatoriTorneo) {
    QStringList nomi;
    for (const Record &g : giocatoriTorneo)
        if (!fittizio(g) && codice(g) == 0) nomi << Trim(g.get("CognomeNome").remove(QChar(0)));
    return nomi;
}

// True only when there is at least one real participant and none has a code. A field that is empty
// or holds only dummies gives false.
bool nessunoDaCaricare(const std::vector<Record> &giocatoriTorneo) {
    bool partecipanti = false;
    for (const Record &g : giocatoriTorneo) {
        if (fittizio(g)) continue;
        if (codice(g) != 0) return false;
        partecipanti = true;
    }
    return partecipanti;
}

QString domandaSenzaCodice(int quanti) {
    return QString::number(quanti) + QStringLiteral(" giocatori senza codice di archivio non saranno caricati. Continuo?");
}

// Works on its own copies of the circuit players and base data, so an exception leaves the
// caller's values untouched. Leaders are found first, because the performance rows need them; the
// circuit records are updated next, and the totals and the tournament row come last, as they
// depend on both.
EsitoCaricamento calcolaCaricamento(const Record &torneo, const std::vector<Record> &tuttiGiocatori,
                                    std::vector<Record> giocatoriChallenge, DatiBaseChallenge dati,
                                    const QDateTime &adesso) {
    // The dummy of an odd field is no participant.
    std::vector<Record> giocatoriTorneo;
    giocatoriTorneo.reserve(tuttiGiocatori.size());
    for (const Record &g : tuttiGiocatori)
        if (!fittizio(g)) giocatoriTorneo.push_back(g);
    const QString codiceTorneo = torneo.get("idTorneo");
    const int numeroGiocatori = int(giocatoriTorneo.size());
    const bool tagliata = dati.TipoTabellaElo == QLatin1String("Tabella Tagliata");

    // The winner and the class leaders, by their place in the player file (-1: none).
    int vincitore = -1;
    std::array<int, 4> capofila = {-1, -1, -1, -1};
    // Starts above any expected place, so the first placed player of a class always gets in. With
    // places 0, 7 and 4 in one class, 0 is ignored as unplaced, 7 is taken and 4 replaces it. The
    // strict comparison keeps the earlier player on equal places. The indexes refer to
    // giocatoriTorneo, without the dummies.
    std::array<long long, 4> migliore = {99999, 99999, 99999, 99999};
    for (int i = 0; i < numeroGiocatori; ++i) {
        const Record &g = giocatoriTorneo[size_t(i)];
        const long long posizione = static_cast<long long>(g.val("PosizioneClassifica"));
        if (posizione == 1) vincitore = i;
        for (size_t f = 0; f < kFasce.size(); ++f)
            if (g.get("FasciaEta") == kFasce[f] && posizione != 0 && posizione < migliore[f]) {
                migliore[f] = posizione;
                capofila[f] = i;
            }
    }
    auto testoVincitore = [&](int i) {
        const Record &g = giocatoriTorneo[size_t(i)];
        return g.get("CodiceIndividuale") + u' ' + g.get("CognomeNome");
    };
    // A missing leader and a leader without a code both give 0 here. The circuit loop below passes
    // over code 0, so neither credits a win to anybody, though a leader without a code is still
    // named in the tournament record.
    const long long codiceVincitore = vincitore >= 0 ? codice(giocatoriTorneo[size_t(vincitore)]) : 0;
    std::array<long long, 4> codiceCapofila{};
    for (size_t f = 0; f < kFasce.size(); ++f)
        codiceCapofila[f] = capofila[f] >= 0 ? codice(giocatoriTorneo[size_t(capofila[f])]) : 0;

    EsitoCaricamento esito{{}, {}, torneo, {}, {}};
    // The circuit players by code: the first record of each code, built once.
    std::unordered_map<long long, size_t> perCodice;
    // emplace does not replace an existing key, so with a repeated code the first record is the
    // one updated. Records without a code are not entered.
    for (size_t k = 0; k < giocatoriChallenge.size(); ++k)
        if (const long long c = codice(giocatoriChallenge[k]); c != 0) perCodice.emplace(c, k);

    long long contaElo = 0, sommaElo = 0;
    for (int i = 0; i < numeroGiocatori; ++i) {
        const Record &g = giocatoriTorneo[size_t(i)];
        const bool qualificato = g.get("Qualificato") == QLatin1String("S");
        const QString performance = g.get(tagliata ? "PerformanceRatingTagliata" : "PerformanceRatingIntera");
        const QString posizione = g.get("PosizioneClassifica");
        // The entry is put together as one text and read back through voce, so the database row
        // and RisultatoInAttesa come from the same source.
        const RisultatoGara voce(performance + codiceTorneo + posizione + u' ' + (qualificato ? u'S' : u' ') + u' ');
        const long long elo = static_cast<long long>(g.val("EloCorrente"));
        // This stands before the test on the code, so players without one count towards the
        // average rating too. Those with a zero performance do not.
        if (voce.performance() != 0) {
            ++contaElo;
            sommaElo += std::llabs(elo);
        }
        const long long cod = codice(g);
        if (cod == 0) continue;

        RigaDatabase riga;
        riga.colonne = {{QStringLiteral("idGiocatore"), testoCampo(g, "CodiceIndividuale")},
                        {QStringLiteral("idTorneo"), codiceTorneo},
                        {QStringLiteral("Performance"), voce.performance()},
                        {QStringLiteral("Posizione"), qlonglong(Val(voce.posizione()))},
                        {QStringLiteral("EloIniziale"), qlonglong(std::llabs(elo))},
                        {QStringLiteral("VariazioneElo"), qlonglong(g.val("VariazioneEloIntera"))},
                        {QStringLiteral("Punti"), g.val("TotalePunti")},
                        {QStringLiteral("ST1"), g.val("Buholz")}};
        // EloIniziale holds the magnitude, so the minus sign of an estimated rating survives only
        // in this flag. A flag that does not apply is left out of the INSERT and takes the
        // column's default.
        if (elo < 0) riga.colonne.emplace_back(QStringLiteral("EloIngresso"), -1);
        if (qualificato) riga.colonne.emplace_back(QStringLiteral("Qualificazione"), -1);
        // A winner who also leads class G gets "WG"; a player who leads nothing gets Null.
        QString vittoria = i == vincitore ? QStringLiteral("W") : QString();
        for (size_t f = 0; f < kFasce.size(); ++f)
            if (capofila[f] == i) vittoria += kFasce[f];
        riga.colonne.emplace_back(QStringLiteral("DatoVittoria"), vittoria.isEmpty() ? QVariant() : QVariant(vittoria));
        esito.prestazioni.push_back(std::move(riga));

        // A known player keeps his registry data; only the game count, the pending result and, if
        // he qualified, the admission flag change. An existing flag is not cleared when he did not
        // qualify.
        if (auto trovato = perCodice.find(cod); trovato != perCodice.end()) {
            Record &c = giocatoriChallenge[trovato->second];
            conteggio(c, "NumeroGareDisputate", 1);
            c.set("RisultatoInAttesa", voce.testo());
            if (qualificato) c.set("FlagAmmissione", QStringLiteral("X"));
            continue;
        }
        // NumeroPartecipanti is a 16-bit count, so a new player is refused once the list holds
        // 32767.
        if (giocatoriChallenge.size() >= size_t(std::numeric_limits<std::int16_t>::max()))
            throw ErroreBasic(errn::Overflow);
        Record nuovo(layoutGiocatoreChallenge());
        nuovo.set("CognomeNome", g.get("CognomeNome").left(20));
        nuovo.set("Citta", g.get("Citta").left(12));
        nuovo.set("ProvinciaResidenza", g.get("SiglaProvincia"));
        nuovo.setCifre("CodiceIndividuale", cod);
        nuovo.set("AnnoNascita", Right(g.get("DataNascita"), 2));
        nuovo.set("Sesso", g.get("Sesso"));
        nuovo.set("EloGiovanile", eloGiovanile(g));
        nuovo.set("Categoria", g.get("Categoria"));
        nuovo.set("FasciaGiovanile", g.get("FasciaGiovanile"));
        nuovo.set("SiglaCircolo", g.get("Circolo"));
        nuovo.set("FasciaEta", g.get("FasciaEta"));
        if (qualificato) nuovo.set("FlagAmmissione", QStringLiteral("X"));
        nuovo.setCifre("NumeroGareDisputate", 1);
        nuovo.set("RisultatoInAttesa", voce.testo());
        // The size before push_back is the index the new record will have, so this line must come
        // first. Registering the code makes a second player with the same code update this record
        // instead of adding another.
        perCodice.emplace(cod, giocatoriChallenge.size());
        giocatoriChallenge.push_back(std::move(nuovo));
    }

    // The class letters, then the merge, the wins and the class wins of every circuit player.
    for (Record &c : giocatoriChallenge) {
        const long long cod = codice(c);
        if (cod != 0)
            for (size_t f = 0; f < kFasce.size(); ++f)
                if (cod == codiceCapofila[f]) {
                    QString attesa = c.get("RisultatoInAttesa");
                    // Index 10 is the eleventh character of the pending entry. The letter has to
                    // be written before subRiordinaRisultatiGara merges that entry with the
                    // earlier results.
                    attesa[10] = kFasce[f];
                    c.set("RisultatoInAttesa", attesa);
                }
        // Runs for every circuit player, including those absent from this tournament and those
        // without a code.
        subRiordinaRisultatiGara(c, dati.NumeroGareValide);
        if (cod == 0) continue;
        if (cod == codiceVincitore) conteggio(c, "NumeroVittorie", 1);
        int vittorieFascia = 0;
        for (long long cf : codiceCapofila)
            if (cf == cod) ++vittorieFascia;
        if (vittorieFascia) conteggio(c, "NumeroVittorieFascia", vittorieFascia);
    }

    dati.NumeroPartecipanti = static_cast<std::int16_t>(giocatoriChallenge.size());
    // The limit is tested by subtraction because the sum itself could overflow: with 40 players
    // the old total may be at most 2147483607.
    if (dati.NumeroTorneiDisputati == std::numeric_limits<std::int32_t>::max() ||
        dati.NumeroPartecipazioni > std::numeric_limits<std::int32_t>::max() - numeroGiocatori)
        throw ErroreBasic(errn::Overflow);
    dati.NumeroTorneiDisputati += 1;
    // Counts all real participants, including those without a code, who have no record in the
    // circuit.
    dati.NumeroPartecipazioni += numeroGiocatori;

    Record &t = esito.torneo;
    t.set("Status", QStringLiteral("V"));
    t.setCifre("NumPartecipanti", numeroGiocatori);
    t.set("Vincitore", vincitore >= 0 ? testoVincitore(vincitore) : QString());
    for (size_t f = 0; f < kFasce.size(); ++f)
        t.set(kCampiVincitoreFascia[f], capofila[f] >= 0 ? testoVincitore(capofila[f]) : kNessunVincitoreFascia);
    // Rounds halves up: 3001 over 2 players is 1500.5 and gives 1501. With no performance to
    // count, the division is skipped and MediaElo keeps its earlier value.
    if (contaElo > 0) t.setCifre("MediaElo", static_cast<long long>(std::floor(double(sommaElo) / double(contaElo) + 0.5)));
    t.set("DataOmologazione", Format(adesso.date(), QStringLiteral("ddmmyy")));

    auto data = [&](const char *campo) {
        const std::optional<QDate> d = leggiData(t.get(campo));
        return d ? QVariant(*d) : QVariant();
    };
    // These helpers read t after its update above, so the row carries the new Status, winners,
    // participant count and average.
    auto numero = [&](const char *campo) { return QVariant(qlonglong(t.val(campo))); };
    auto testo = [&](const char *campo) { return QVariant(testoCampo(t, campo)); };
    std::vector<std::pair<QString, QVariant>> &r = esito.rigaTornei.colonne;
    r = {{QStringLiteral("idTorneo"), testo("idTorneo")},
         {QStringLiteral("DataAggiornamento"), adesso}};
    // A date that cannot be read leaves its column out of the INSERT.
    if (QVariant d = data("DataInizio"); d.isValid()) r.emplace_back(QStringLiteral("DataInizio"), d);
    if (QVariant d = data("DataFine"); d.isValid()) r.emplace_back(QStringLiteral("DataFine"), d);
    for (const char *c : {"OrarioInizio", "Localita", "Provincia"}) r.emplace_back(QString::fromLatin1(c), testo(c));
    r.emplace_back(QStringLiteral("CircoloOrg"), testo("CircoloOrganizzatore"));
    for (const char *c : {"Denominazione", "Responsabile", "TelResponsabile", "Arbitro", "Status"})
        r.emplace_back(QString::fromLatin1(c), testo(c));
    r.emplace_back(QStringLiteral("NumPartecipanti"), numero("NumPartecipanti"));
    r.emplace_back(QStringLiteral("MediaElo"), numero("MediaElo"));
    for (const char *c : {"TipoGara", "Validita", "Vincitore", "VincitoreP", "VincitoreG", "VincitoreC", "VincitoreA"})
        r.emplace_back(QString::fromLatin1(c), testo(c));
    r.emplace_back(QStringLiteral("NomeFileTorneo"), testo("NomeFile"));
    r.emplace_back(QStringLiteral("TempoRiflessione"), testo("TempoDiRiflessione"));
    r.emplace_back(QStringLiteral("NumeroTurni"), numero("NumeroTurni"));
    r.emplace_back(QStringLiteral("Regolamento"), testo("Regolamento"));
    if (UCase(t.get("EloItalia")) == QLatin1String("SI")) r.emplace_back(QStringLiteral("EloItalia"), -1);
    for (const char *c : {"Titolo1", "Titolo2", "Titolo3"}) r.emplace_back(QString::fromLatin1(c), testo(c));
    // Filled from the same field as the column NumPartecipanti above, so the two agree.
    r.emplace_back(QStringLiteral("NumeroGiocatori"), numero("NumPartecipanti"));
    r.emplace_back(QStringLiteral("TurnoInCorso"), numero("TurnoInCorso"));
    r.emplace_back(QStringLiteral("TurnoAttivo"), numero("TurnoAttivo"));
    for (const char *c : {"TipoTorneo", "NomeArchivioElo", "TipoTabellaElo", "TipoAccoppiamento"})
        r.emplace_back(QString::fromLatin1(c), testo(c));

    esito.giocatori = std::move(giocatoriChallenge);
    esito.dati = std::move(dati);
    return esito;
}

std::vector<Record> leggiGiocatoriDellaChallenge(const FileChallenge &fc) {
    return leggiRecordChallenge(fc, FileChallenge::Tipo::Giocatori, layoutGiocatoreChallenge());
}

void scriviCaricamento(const FileChallenge &fc, int n, const EsitoCaricamento &esito) {
    // The list is read again from disk and only record n is replaced; a number outside it throws
    // before the database is opened.
    std::vector<Record> tornei = leggiTorneiChallenge(fc);
    if (n < 1 || size_t(n) > tornei.size()) throw ErroreBasic(errn::BadRecordNumber);
    tornei[size_t(n - 1)] = esito.torneo;

    Database db(fc.percorso(FileChallenge::Tipo::Database));
    Transazione transazione(db);
    for (const RigaDatabase &riga : esito.prestazioni) {
        // A fresh list for each row, because inserimento appends to what it is given.
        QVariantList parametri;
        db.esegui(inserimento(QStringLiteral("PerformancesIndividuali"), riga, parametri), parametri);
    }
    {
        QVariantList parametri;
        db.esegui(inserimento(QStringLiteral("Tornei"), esito.rigaTornei, parametri), parametri);
    }

    // Each file rewritten beside its original, then all put in place.
    struct Nuovo {
        QString percorso, nuovo;
    };
    const QString suffisso = QStringLiteral(".nuovo");
    std::vector<Nuovo> nuovi;
    // The order matters: nuovi[0], nuovi[1] and nuovi[2] below are the players, the tournaments
    // and the base data.
    for (FileChallenge::Tipo tipo : {FileChallenge::Tipo::Giocatori, FileChallenge::Tipo::Tornei, FileChallenge::Tipo::DatiBase})
        nuovi.push_back({fc.percorso(tipo), fc.percorso(tipo) + suffisso});
    auto pulisci = [&] {
        for (const Nuovo &f : nuovi) QFile::remove(f.nuovo);
    };
    try {
        // Removes leftovers of an interrupted run, so that each new file starts from nothing;
        // removing a file that does not exist does no harm.
        pulisci();
        auto scriviRecord = [](const QString &percorso, const std::vector<Record> &record) {
            FileCasuale f(percorso, kLunghezzaRecordChallenge);
            int i = 0;
            for (const Record &r : record) f.scriviRecord(++i, r);
            f.chiudi();
        };
        scriviRecord(nuovi[0].nuovo, esito.giocatori);
        scriviRecord(nuovi[1].nuovo, tornei);
        scriviDatiBase(nuovi[2].nuovo, esito.dati.valori());
        // The commit waits until all three new files are complete. A failure while writing them
        // therefore leaves the original files in place and the inserts unconfirmed.
        transazione.conferma();
        for (const Nuovo &f : nuovi) sostituisciFile(f.nuovo, f.percorso);
    } catch (...) {
        // Deletes the unused new files and passes the error on to the caller.
        pulisci();
        throw;
    }
    pulisci();
}

}  // namespace talmor
