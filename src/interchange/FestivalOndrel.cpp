/*
 * Converts between the program's tournament files and a festival set of text files. On export the
 * tournament is gathered into one group structure and then written out file by file. On import the
 * chosen group file and its companions are read and checked into a `FestivalLetto`, which a second
 * step turns into state, text copy, tournament record, player file and round file. The reading
 * step must have returned no message before the writing step is called, because the writer relies
 * on the counts and boards it is given.
 */
#include "interchange/FestivalOndrel.h"

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "interchange/FileDt2.h"
#include "interchange/ImportaTorneo.h"
#include "interchange/PonteOndrel.h"
#include "interchange/Sorgenti.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

void scriviFileSet(const QString &percorso, const QStringList &righe) {
    FileTestoScrittura f(percorso);
    f.scrivi(daCp1252(testoOndrel(righe)));
    f.chiudi();
}

// Players and boards are tested separately, since the board count comes from `scacchiereOndrel`
// and has its own ceiling of 210 / 2 = 105.
bool oltreLimiti(int giocatori) {
    return giocatori > kMassimoGiocatoriOndrel || scacchiereOndrel(giocatori) > kMassimoGiocatoriOndrel / 2;
}

Messaggio messaggioFileNonValido() {
    return {QStringLiteral("Attenzione: File selezionato non valido."), Pulsanti::OK, Icona::Esclamazione, 1,
            QStringLiteral("Selezione Files Ondrel FE da convertire.")};
}

}  // namespace

// Both the planned rounds and the current one are tested, as either number may exceed the limit by
// itself.
std::optional<Messaggio> rifiutoEsportazioneFestival(const Stato &s) {
    if (oltreLimiti(s.NumeroGiocatori)) return messaggioTroppiGiocatori();
    if (s.NumeroTurni > kMassimoTurni || s.TurnoInCorso > kMassimoTurni) return messaggioTroppiTurni();
    return std::nullopt;
}

void esportaFestivalOndrel(const Installazione &inst, const Stato &s, const QString &percorso) {
    // Gathers the whole group before the first output file is opened, so an error while reading
    // the tournament leaves the target folder as it was.
    const GruppoOndrel g = gruppoTorneoOndrel(inst, s, QStringLiteral("-SV"));
    const QString base = percorsoSenzaEstensione(percorso);
    // The folder text keeps its closing separator, which the plain concatenation on the next line
    // needs; cutting its length off `base` leaves the bare set name.
    const QString cartella = cartellaDelPercorso(base);
    scriviFileSet(cartella + QStringLiteral("SIGLA.5"), righeSiglaOndrel(base.mid(cartella.size())));
    scriviFileSet(base + QStringLiteral(".Cfg"), righeCfgOndrel(u'A', s.Titolo1, s.NumeroTurni));
    scriviFileSet(base + QStringLiteral(".A"), righeGruppoOndrel(g));
    scriviFileSet(base + QStringLiteral(".AEL"), righeEloOndrel(g.giocatori));
    scriviFileSet(base + QStringLiteral(".FID"), righeFideOndrel(g.giocatori));
}

std::optional<Messaggio> leggiFestivalOndrel(const QString &percorso, FestivalLetto &letto) {
    // An empty path gives the null character, which sorts below A and is therefore refused with
    // the other invalid names. Lower case is accepted: "fest.b" selects group B.
    const QChar lettera = percorso.isEmpty() ? QChar() : percorso.back().toUpper();
    if (lettera < u'A' || lettera > u'E') return messaggioFileNonValido();
    letto.lettera = lettera;
    // Removes the dot and the group letter, so "fest.b" leaves "fest", from which the companions'
    // names are built.
    const QString base = percorso.left(percorso.size() - 2);
    const QString nomeBase = base.mid(cartellaDelPercorso(base).size());

    const QString percorsoCfg = fileAccanto(percorso, nomeBase + QStringLiteral(".cfg"));
    QByteArray cfg;
    try {
        // Just this read is turned into a message; a failure to read the group file further down
        // is passed on to the caller as an error.
        cfg = leggiFileIntero(percorsoCfg);
    } catch (const ErroreBasic &) {
        Messaggio m;
        m.testo = QStringLiteral("Non trovato file da convertire");
        return m;
    }
    // The configuration is five lines, a group each: its title and its rounds in digits. A file cut
    // short or holding anything else is no configuration.
    const QStringList vociCfg = vociOndrel(cfg);
    // The five groups are checked even though one is imported. Group k (from 0) needs items 2k and
    // 2k + 1, so the last one requires ten items in the list.
    for (int k = 0; k < 5; ++k) {
        if (vociCfg.size() < 2 * k + 2)
            throw ErroreInRiga(errn::InputPastEnd, percorsoCfg, k + 1, QStringLiteral("configurazione incompleta"));
        const QString turni = vociCfg[2 * k + 1].trimmed();
        if (turni.isEmpty() || !std::all_of(turni.begin(), turni.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            throw ErroreInRiga(errn::TypeMismatch, percorsoCfg, k + 1,
                               QStringLiteral("numero dei turni non valido ('%1')").arg(vociCfg[2 * k + 1]));
    }
    // Counted from 1, so group C is 3 and its title is item 2 * 3 - 2 = 4 counted from 0.
    const int g = lettera.unicode() - u'A' + 1;
    letto.titoloGruppo = vociCfg.value(2 * g - 2);

    const QString percorsoGruppo = fileAccanto(percorso, percorso.mid(cartellaDelPercorso(percorso).size()));
    const QByteArray testo = leggiFileIntero(percorsoGruppo);
    const QStringList voci = vociOndrel(testo);
    // The limits are tested on the raw items, before `leggiGruppoOndrel` builds anything from
    // them. A missing item reads as an empty string and so as 0.
    if (Val(voci.value(1)) > kMassimoTurni || Val(voci.value(2)) > kMassimoTurni) return messaggioTroppiTurni();
    // The start is clamped to the list's size, because stepping past the end of a header shorter
    // than four items would be undefined.
    const bool conGiocatori = std::any_of(voci.begin() + std::min<qsizetype>(4, voci.size()), voci.end(),
                                          [](const QString &v) { return !v.trimmed().isEmpty(); });
    // Called for its check alone, the returned count being dropped. The flag tells it that the
    // count reads 0 although items with text follow the header.
    numeroGiocatoriSorgente(voci.value(3), Val(voci.value(3)) == 0 && conGiocatori, percorsoGruppo, 1);
    if (oltreLimiti(int(std::max(Val(voci.value(3)), 0.0)))) return messaggioTroppiGiocatori();
    letto.gruppo = leggiGruppoOndrel(testo);
    GruppoOndrel &gr = letto.gruppo;
    const int n = int(gr.giocatori.size());
    // Header items, two items a board once a round is in progress, then one line a player. Before
    // the first round, 24 players need 4 + 0 + 24 = 28 items.
    const int attese = 4 + (gr.turnoInCorso > 0 ? 2 * scacchiereOndrel(n) : 0) + n;
    // The header's four items stand on line 1, every later item on a line of its own.
    const auto riga = [](qsizetype voce) { return std::max(1, int(voce) - 2); };
    if (voci.size() < attese) throw ErroreInRiga(errn::InputPastEnd, percorsoGruppo, riga(voci.size()));
    // A player line has 30 fixed characters and 5 more a round, so 45 at round 3. The check
    // protects the cuts by position that follow.
    for (int i = attese - n; i < attese; ++i)
        if (voci[i].size() < 30 + 5 * gr.turnoInCorso) throw ErroreInRiga(errn::InputPastEnd, percorsoGruppo, riga(i));
    for (const GiocatoreOndrel &p : gr.giocatori)
        for (int r = 0; r < gr.turnoInCorso; ++r)
            if (Val(p.avversari.mid(3 * r, 3)) > kMassimoGiocatoriOndrel) return messaggioTroppiGiocatori();
    // The pairing type travels in the last board of the pairs block; `scriviFestivalOndrel`
    // translates it through `tipoDaCodice`.
    letto.codiceTipo = gr.scacchiere.empty() ? 0 : gr.scacchiere.back().bianco;

    // The rating file: the pairs read before a failure keep their values, the others stay 0.
    try {
        FileTestoLettura elo(fileAccanto(percorso, nomeBase + u'.' + lettera + QStringLiteral("EL")));
        for (GiocatoreOndrel &p : gr.giocatori) {
            p.elo = CInt(Val(elo.leggiVoce()));
            p.kappa = CInt(Val(elo.leggiVoce()));
        }
    } catch (const ErroreBasic &) {
    }
    letto.fide.clear();
    if (lettera == u'A') {
        try {
            const QStringList fide =
                vociOndrel(leggiFileIntero(fileAccanto(percorso, nomeBase + QStringLiteral(".FID"))));
            // Filled up to one entry a player, with empty texts where the file is short, so that
            // index i means the same player in both lists.
            for (int i = 0; i < n; ++i) letto.fide << fide.value(i).trimmed();
        } catch (const ErroreBasic &) {
        }
    }
    return std::nullopt;
}

Record recordGiocatoreDaFestival(const GiocatoreOndrel &g, const QString &eloFide) {
    Record r(layoutRecordGiocatore());
    r.set("CognomeNome", UCase(g.cognomeNome));
    r.set("SiglaProvincia", UCase(g.siglaProvincia));
    r.set("Categoria", UCase(g.categoria));
    r.set("Colore", g.colore);
    r.set("Risultato", g.risultato);
    r.set("SorteggioAvversario", g.avversari);
    r.setCifre("EloCorrente", (long long)g.elo);
    r.setCifre("KappaCorrente", (long long)g.kappa);
    // Left unset when empty, so the field keeps the content of a fresh record instead of receiving
    // text.
    if (!eloFide.isEmpty()) r.set("EloFide", eloFide);
    struct Riempitivo {
        const char *campo;
        int punti;
    };
    // Dots stand in for data the set does not carry, and they travel on as text: a DataNascita of
    // six dots leaves `dataNascitaEsportata` as "../../..".
    for (const Riempitivo &c : {Riempitivo{"Indirizzo", 25}, {"CodicePostale", 5}, {"Citta", 13}, {"Telefono", 12},
                                {"DataNascita", 6}, {"FasciaGiovanile", 2}, {"EloItalia", 4}, {"KappaEloItalia", 2},
                                {"FasciaEta", 1}, {"Sesso", 1}, {"Ritirato", 1}, {"RiservatoConversione", 1},
                                {"Circolo", 2}, {"ClassImportata", 4}, {"NumeroSquadra", 2}, {"PromozioneOttenuta", 1}})
        r.set(c.campo, QString(c.punti, u'.'));
    r.set("ScacchieraTurno", QString());
    // A code of 0 makes `vociEsportaArchivio` list the imported player as one still without an
    // archive code.
    r.set("CodiceIndividuale", QStringLiteral("0"));
    r.set("PosizioneClassifica", QStringLiteral("1"));
    return r;
}

// The state is filled first because the text copy, the file paths and the record are all taken
// from it. NomeFile is not set here, so the caller must have set it beforehand.
void scriviFestivalOndrel(const Installazione &inst, Stato &s, const FestivalLetto &letto, bool aggiornaAnagrafica) {
    const GruppoOndrel &g = letto.gruppo;
    const int n = int(g.giocatori.size());
    s.Titolo1 = g.titolo;
    s.Titolo2 = letto.titoloGruppo;
    s.Titolo3.clear();
    s.NumeroGiocatori = intero16(n);
    s.NumeroTurni = intero16(g.turni);
    s.TurnoInCorso = intero16(g.turnoInCorso);
    s.TurnoAttivo = s.TurnoInCorso;
    s.NomeArchivioElo = QStringLiteral("giov_crl");
    s.TipoAccoppiamento = tipoDaCodice(letto.codiceTipo);
    s.TipoTabellaElo = QStringLiteral("2");
    scriviFileDt2(inst, s);

    const FileDelTorneo file = FileDelTorneo::corrente(inst, s);
    {
        FileCasuale rec(file.record(), 512);
        // Record 1 is read, changed and written back so that fields not touched here keep their
        // bytes.
        Record t = rec.leggiRecord(1, layoutRecordTorneo());
        t.setCifre("NumeroTurni", (long long)s.NumeroTurni);
        t.setCifre("TurnoInCorso", (long long)s.TurnoInCorso);
        t.setCifre("TurnoAttivo", (long long)s.TurnoAttivo);
        // Written with `Str`, which puts a blank before a positive number (" 24"), unlike the
        // three counts above it.
        t.set("NumeroGiocatori", Str(s.NumeroGiocatori));
        // Without the flag the record keeps its own titles, type and dates, while the state and
        // the text copy already carry the imported ones.
        if (aggiornaAnagrafica) {
            t.set("NomeFile", s.NomeFile);
            t.set("Titolo1", s.Titolo1);
            t.set("Titolo2", s.Titolo2);
            t.set("Titolo3", s.Titolo3);
            t.set("TipoAccoppiamento", Left(s.TipoAccoppiamento, 1));
            t.set("NomeArchivioElo", s.NomeArchivioElo);
            t.set("TipoTabellaElo", s.TipoTabellaElo);
            t.set("DataInizio", QStringLiteral("00/00/00"));
            t.set("DataFine", QStringLiteral("00/00/00"));
        }
        rec.scriviRecord(1, t);
        rec.chiudi();
    }
    {
        FileCasuale fg(file.giocatori(), 512);
        // Emptied first, since `tuttiIGiocatori` counts players by file length and records of an
        // earlier, longer tournament would otherwise be taken as players.
        fg.tronca(0);
        for (int i = 0; i < n; ++i)
            fg.scriviRecord(i + 1, recordGiocatoreDaFestival(g.giocatori[std::size_t(i)], letto.fide.value(i)));
        fg.chiudi();
    }
    if (g.turnoInCorso > 0) {
        FileTestoScrittura turno(file.turno(g.turnoInCorso));
        // Board k / 2 is used twice, White on even k and Black on odd. With 5 players k stops at
        // 4, so the third board contributes its White alone.
        for (int k = 0; k < n; ++k) {
            const Scacchiera &b = g.scacchiere[std::size_t(k / 2)];
            turno.scriviRiga(QString::number(k % 2 == 0 ? b.bianco : b.nero));
        }
        turno.chiudi();
    }
}

}  // namespace talmor
