/*
 * Turns a circuit's name into file paths, reads and writes its base data and player entries, and
 * applies the base-data mask. Loading goes from the pointer through FileChallenge, which refuses
 * an invalid name, to leggiVociDatiBase and datiBaseDaVoci; the player count is then taken from
 * the player file. Saving lets controllaMaschera judge the boxes before salvaMaschera writes the
 * pointer and the ten lines. The order of those lines is shared by valori, etichetteDatiBase,
 * datiBaseDaVoci and kNumeri, so a change to it must reach all four.
 */
#include "circuits/Challenge.h"

#include <QFileInfo>

#include <limits>

#include "core/Puntatori.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Record.h"

namespace talmor {

using namespace basic;

// The widths add up to 512, and the unnamed fields are there to hold their place. RisultatiGara
// takes 24 x 13 = 312 characters from offset 42, which puts the unnamed field after FasciaEta at
// offset 365, where convertiGiocatoreVecchio writes by number. Moving or resizing a field before
// it breaks that offset as well as the reading of existing player files.
const LayoutRecord &layoutGiocatoreChallenge() {
    static const LayoutRecord l("RecordGiocatoreChallenge",
                                {{"CognomeNome", 20},
                                 {"Citta", 12},
                                 {"ProvinciaResidenza", 2},
                                 {"CodiceIndividuale", 5},
                                 {"AnnoNascita", 2},
                                 {"Sesso", 1},
                                 {"RisultatiGara", kRisultatiGara * kLunghezzaRisultatoGara},
                                 {"EloGiovanile", 4},
                                 {"Categoria", 2},
                                 {"FasciaGiovanile", 2},
                                 {"SiglaCircolo", 2},
                                 {"FasciaEta", 1},
                                 {nullptr, 1},
                                 {"FlagAmmissione", 1},
                                 {"PosizioneChallenge", 4},
                                 {"PunteggioGrandPrix", 5},
                                 {"NumeroRisultatiValidi", 2},
                                 {"NumeroGareDisputate", 4},
                                 {"NumeroVittorie", 2},
                                 {"NumeroVittorieFascia", 2},
                                 {"RisultatoInAttesa", kLunghezzaRisultatoGara},
                                 {nullptr, 5},
                                 {"CodiceScuola", 5},
                                 {nullptr, 103}},
                                kLunghezzaRecordChallenge);
    return l;
}

// ---------------------------------------------------------------------------------------------

RisultatoGara::RisultatoGara(const QString &testo)
    : testo_(testo.left(kLunghezzaRisultatoGara).leftJustified(kLunghezzaRisultatoGara)) {}

// Val takes the leading number and gives 0 for blanks, so "1850" reads 1850 and a blank entry 0.
// The fixed cuts here and below rely on the constructor's padding to 13 characters, which makes
// at(10) and at(11) valid even for an empty text.
int RisultatoGara::performance() const { return int(Val(testo_.mid(0, 4))); }
QString RisultatoGara::codiceTorneo() const { return testo_.mid(4, 3); }
QString RisultatoGara::posizione() const { return testo_.mid(7, 3); }
QChar RisultatoGara::fascia() const { return testo_.at(10); }
bool RisultatoGara::qualificato() const { return testo_.at(11) == u'S'; }
bool RisultatoGara::vuotoPerPerformance() const { return performance() == 0; }
// The zero byte is tested apart because Trim takes off blanks only. The two measures of emptiness
// can disagree: an entry with performance 0 and position "012" is empty for vuotoPerPerformance
// but not here.
bool RisultatoGara::vuotoPerPosizione() const {
    const QString p = posizione();
    return p.at(0) == QChar(0) || Trim(p).isEmpty();
}

// Entries count from 1, so entry 3 starts at offset 2 x 13 = 26; the caller keeps i within 1 to
// 24.
RisultatoGara risultatoGara(const Record &giocatore, int i) {
    return RisultatoGara(giocatore.get("RisultatiGara").mid((i - 1) * kLunghezzaRisultatoGara, kLunghezzaRisultatoGara));
}

// Exactly 13 characters replace 13, a length that RisultatoGara guarantees, so the entries after i
// keep their offsets.
void setRisultatoGara(Record &giocatore, int i, const RisultatoGara &r) {
    QString tutti = giocatore.get("RisultatiGara");
    tutti.replace((i - 1) * kLunghezzaRisultatoGara, kLunghezzaRisultatoGara, r.testo());
    giocatore.set("RisultatiGara", tutti);
}

// ---------------------------------------------------------------------------------------------

bool FileChallenge::nomeChallengeValido(const QString &n) {
    // More than four characters leaves at least one for the stem, so ".ch2" alone is refused.
    return n.size() > 4 && !n.contains(u',') && nomeFileValido(n) && nomeFileValido(n.left(n.size() - 4));
}

FileChallenge::FileChallenge(const Installazione &inst, QString nomeChallenge)
    : inst_(inst), nome_(std::move(nomeChallenge)) {
    if (!nomeChallengeValido(nome_)) throw ErroreBasic(errn::BadFileName);
}

QString FileChallenge::stemPagine() const { return nome_.left(nome_.size() - 4); }

// Three characters are dropped, not four, so the dot stays in radice: "coppa.ch2" gives "coppa."
// and then "coppa.pt2".
QString FileChallenge::scritto(Tipo tipo) const {
    const QString radice = nome_.left(nome_.size() - 3);
    const QString cartella = kCartellaChallenges + u'\\';
    switch (tipo) {
    case Tipo::Giocatori: return cartella + nome_;
    case Tipo::Tornei: return cartella + radice + QStringLiteral("pt2");
    case Tipo::DatiBase: return cartella + radice + QStringLiteral("dt2");
    case Tipo::Database: return cartella + radice + QStringLiteral("mdb");
    case Tipo::DocumentoTesto: return QStringLiteral("txt\\") + radice + QStringLiteral("txt");
    }
    // Reached only by a value without a case above; a new Tipo needs its own case, or asking for
    // its path throws.
    throw std::logic_error("tipo di file della challenge senza voce");
}

QString FileChallenge::percorso(Tipo tipo) const { return inst_.percorso(scritto(tipo)); }

FileCasuale FileChallenge::apriEsistente(Tipo tipo, int lunghezzaRecord) const {
    return FileCasuale(percorso(tipo), lunghezzaRecord, FileCasuale::Apertura::SoloEsistente);
}

// ---------------------------------------------------------------------------------------------

QStringList DatiBaseChallenge::valori() const {
    return {QString::number(NumeroPartecipanti),
            QString::number(NumeroGareValide),
            QString::number(NumeroGiocatoriUtiliCircolo),
            Testo1,
            Testo2,
            Testo3,
            ArchivioElo,
            QString::number(NumeroTorneiDisputati),
            QString::number(NumeroPartecipazioni),
            TipoTabellaElo};
}

const std::array<QString, kRigheDatiBase> &etichetteDatiBase() {
    static const std::array<QString, kRigheDatiBase> e = {
        QStringLiteral("Numero Giocatori"),
        QStringLiteral("Numero gare valide per la classifica"),
        QStringLiteral("Numero Giocatori per classifica circoili"),
        QStringLiteral("Linea di titolo 1"),
        QStringLiteral("Linea di titolo 2"),
        QStringLiteral("Linea di titolo 3"),
        QStringLiteral("Nome file di appoggio"),
        QStringLiteral("Numero gare omologate"),
        QStringLiteral("Numero partecipazioni individuo/gara"),
        QStringLiteral("Tipo tabella Performance Elo utilizzata"),
    };
    return e;
}

QStringList leggiVociDatiBase(const QString &percorso) {
    FileTestoLettura f(percorso);
    // The count is tested before the end of the file, so an eleventh item stays unread, and a
    // short file gives a short list whose gaps datiBaseDaVoci fills with empty values.
    QStringList voci;
    while (voci.size() < kRigheDatiBase && !f.eof()) voci << Trim(f.leggiVoce());
    return voci;
}

DatiBaseChallenge datiBaseDaVoci(const QStringList &voci, const QString &percorso) {
    auto voce = [&](int i) { return i < voci.size() ? voci[i] : QString(); };
    // A number its member cannot hold: error 6 naming the file and the line.
    auto numero = [&](int i, auto conversione) {
        try {
            return conversione(Val(voce(i)));
        } catch (const ErroreBasic &e) {
            if (percorso.isEmpty()) throw;
            throw ErroreBasic::suFile(e.numero(), e.descrizione(), percorso, i + 1);
        }
    };
    // The conversions match the members' widths: 40000 raises error 6 as item 0, a 16-bit member,
    // but is accepted as item 7, a 32-bit one.
    auto intero = [](double v) { return CInt(v); };
    auto lungo = [](double v) { return CLng(v); };
    DatiBaseChallenge d;
    d.NumeroPartecipanti = numero(0, intero);
    d.NumeroGareValide = numero(1, intero);
    d.NumeroGiocatoriUtiliCircolo = numero(2, intero);
    d.Testo1 = voce(3);
    d.Testo2 = voce(4);
    d.Testo3 = voce(5);
    d.ArchivioElo = voce(6);
    d.NumeroTorneiDisputati = numero(7, lungo);
    d.NumeroPartecipazioni = numero(8, lungo);
    d.TipoTabellaElo = voce(9);
    return d;
}

// Ten lines are written even when fewer values come in, because the reader knows a value only by
// its position. For the same reason a value such as "Coppa, girone A" is quoted: bare, it would
// read back as two items and push the later ones down by one.
void scriviDatiBase(const QString &percorso, const QStringList &valori) {
    FileTestoScrittura f(percorso);
    for (int i = 0; i < kRigheDatiBase; ++i) {
        const QString v = i < valori.size() ? valori[i] : QString();
        f.scriviRiga(v.contains(u',') ? u'"' + v + u'"' : v);
    }
    f.chiudi();
}

// ---------------------------------------------------------------------------------------------

std::optional<ChallengeCaricata> caricaChallenge(const Installazione &inst, const QString &nomeChallenge) {
    // Tested first because the FileChallenge constructor throws on an invalid name, while here
    // that means no circuit to load. The test for the base-data file likewise comes before the
    // reader, which raises error 53 when the file is missing.
    if (!FileChallenge::nomeChallengeValido(nomeChallenge)) return std::nullopt;
    const FileChallenge file(inst, nomeChallenge);
    if (!QFileInfo(file.percorso(FileChallenge::Tipo::DatiBase)).isFile()) return std::nullopt;
    const QString datiBase = file.percorso(FileChallenge::Tipo::DatiBase);
    ChallengeCaricata c{nomeChallenge, datiBaseDaVoci(leggiVociDatiBase(datiBase), datiBase)};
    // The count of the player file wins over line 1 of the base data; a missing player file is an
    // error (53 naming it), not an empty circuit.
    FileCasuale giocatori = file.apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
    c.dati.NumeroPartecipanti = intero16(giocatori.numeroRecord());
    return c;
}

std::optional<ChallengeCaricata> caricaChallengeCorrente(const Installazione &inst) {
    const std::optional<QString> nome = leggiPuntatore(inst, kUltimaChallenge);
    if (!nome) return std::nullopt;
    return caricaChallenge(inst, *nome);
}

// ---------------------------------------------------------------------------------------------

QString nomeDaCasella(const QString &casella) {
    // The comparison is case-sensitive: "coppa" and "coppa.ch2" both give "coppa.ch2", but
    // "coppa.CH2" gives "coppa.CH2.ch2". An empty box gives ".ch2", which nomeChallengeValido then
    // refuses as too short.
    return casella.endsWith(QStringLiteral(".ch2")) ? casella : casella + QStringLiteral(".ch2");
}

namespace {
// The whole-number boxes and their ranges.
struct Intervallo {
    int casella;
    long long minimo, massimo;
};
// Box 1 stops at 24, the number of results a player record can hold, and starts at 1, so leaving
// it empty (read as 0) is refused. The other limits are those of the members in DatiBaseChallenge;
// a box not listed here is free text.
constexpr Intervallo kNumeri[] = {
    {0, 0, 32767}, {1, 1, 24}, {2, 0, 32767}, {7, 0, std::numeric_limits<std::int32_t>::max()},
    {8, 0, std::numeric_limits<std::int32_t>::max()},
};

bool casellaNumerica(int i) {
    for (const Intervallo &n : kNumeri)
        if (n.casella == i) return true;
    return false;
}

// Used by both the check and the saving, so the text that was judged is the text that gets
// written.
QString numeroScritto(const QString &casella) {
    const QString t = Trim(casella);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString nonSiPuoProseguire(const QString &problema) {
    return problema + QStringLiteral("\nNon si può proseguire");
}
}  // namespace

// Stops at the first problem, the file name before the boxes in their order; a box missing from
// the list counts as empty.
std::optional<QString> controllaMaschera(const QStringList &caselle) {
    auto casella = [&](int i) { return i < caselle.size() ? caselle[i] : QString(); };
    const QString nome = nomeDaCasella(casella(10));
    if (!FileChallenge::nomeChallengeValido(nome) || nome.contains(u'"'))
        return nonSiPuoProseguire(QStringLiteral("Nome File Challenge irregolare"));
    for (int i = 0; i < kRigheDatiBase; ++i) {
        // Double quotes are refused because scriviDatiBase uses them to enclose a value with a
        // comma.
        bool buono = !casella(i).contains(u'"');
        for (const Intervallo &n : kNumeri) {
            if (n.casella != i || !buono) continue;
            bool ok = false;
            // The whole text must be a number, unlike with Val: "12a" and "12.5" fail. The 64-bit
            // type lets 3000000000 be read and then refused by the range.
            const long long v = numeroScritto(casella(i)).toLongLong(&ok);
            buono = ok && v >= n.minimo && v <= n.massimo;
        }
        if (!buono)
            return nonSiPuoProseguire(QStringLiteral("Dato '") + etichetteDatiBase()[std::size_t(i)] +
                                      QStringLiteral("' non valido"));
    }
    return std::nullopt;
}

// An invalid name answers false instead of throwing. salvaMaschera does not ask this question
// itself, so a caller that wants to know before the template is copied must ask first.
bool databaseChallengeEsiste(const Installazione &inst, const QStringList &caselle) {
    const QString nome = nomeDaCasella(caselle.value(10));
    if (!FileChallenge::nomeChallengeValido(nome)) return false;
    return QFileInfo::exists(FileChallenge(inst, nome).percorso(FileChallenge::Tipo::Database));
}

QString salvaMaschera(const Installazione &inst, const QStringList &caselle, bool nuovaChallenge) {
    // The check is repeated before the first write, so boxes that fail it leave the pointer and
    // the files untouched.
    if (controllaMaschera(caselle)) throw ErroreBasic(errn::BadFileName);
    const FileChallenge file(inst, nomeDaCasella(caselle.value(10)));
    scriviPuntatore(inst, kUltimaChallenge, file.nome());
    QStringList valori;
    // Number boxes are stored trimmed, " 12 " as "12" and an empty one as "0"; text boxes go in as
    // typed.
    for (int i = 0; i < kRigheDatiBase; ++i)
        valori << (casellaNumerica(i) ? numeroScritto(caselle.value(i)) : caselle.value(i));
    scriviDatiBase(file.percorso(FileChallenge::Tipo::DatiBase), valori);
    if (nuovaChallenge) {
        FileCopy(inst.percorso(kModelloDatabaseChallenge), file.percorso(FileChallenge::Tipo::Database));
        // A new circuit starts with its (empty) player file, which every later command requires.
        FileCasuale(file.percorso(FileChallenge::Tipo::Giocatori), kLunghezzaRecordChallenge).chiudi();
    }
    return file.nome();
}

}  // namespace talmor
