#include "events/Omologazione.h"

#include <QFileInfo>
#include <QHash>

#include <cmath>

#include "core/DatabaseTorneo.h"
#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "core/RicercheComando.h"
#include "core/TipiTorneo.h"
#include "events/Festival.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Record.h"
#include "platform/Testo.h"
#include "standings/CodiciRisultato.h"

namespace talmor {

using namespace basic;

namespace {

using T = TipoCampo;

const QString kDatiTornei = QStringLiteral("tblDatiTornei");
const QString kArbitri = QStringLiteral("tblArbitri");
const QString kGiocatori = QStringLiteral("tblGiocatoriFestival");
constexpr int kRecordGiocatore = 512;
constexpr int kTurniMassimi = 30;

const QList<DefinizioneCampo> &campiDatiTornei() {
    static const QList<DefinizioneCampo> c = {
        {"Denominazione", T::Testo, 30},       {"DataInizio", T::Data},
        {"DataFine", T::Data},                 {"OrarioInizio", T::Testo, 8},
        {"Localita", T::Testo, 20},            {"Provincia", T::Testo, 2},
        {"NomeResponsabile", T::Testo, 30},    {"TelefonoResponsabile", T::Testo, 30},
        {"CircoloOrganizzatore", T::Testo, 30}, {"TipoAccoppiamento", T::Testo, 30},
        {"TipoGara", T::Testo, 30},            {"TipoRegolamento", T::Testo, 30},
        {"TempoDiRiflessione", T::Testo, 30},  {"NumeroTurni", T::Intero},
        {"SoggettoTassaFIDE", T::SiNo},
    };
    return c;
}

const QList<DefinizioneCampo> &campiArbitri() {
    static const QList<DefinizioneCampo> c = {
        {"DenominazioneGara", T::Testo, 30}, {"CognomeNomeArbitro", T::Testo, 30}, {"TitoloArbitro", T::Testo, 3},
        {"NumeroTesseraFSI", T::Testo, 12},  {"RuoloNelTorneo", T::Testo, 30},     {"Giudizio", T::Testo, 255},
    };
    return c;
}

const QList<DefinizioneCampo> &campiGiocatori() {
    static const QList<DefinizioneCampo> c = {
        {"CognomeNome", T::Testo, 30},
        {"Sorteggio", T::Intero},
        {"Torneo", T::Testo, 25},
        {"Categoria", T::Testo, 2},
        {"DataDiNascita", T::Data},
        {"Sesso", T::Testo, 1},
        {"Indirizzo", T::Testo, 30},
        {"CAP", T::Testo, 5},
        {"Citta", T::Testo, 20},
        {"Provincia", T::Testo, 2},
        {"NazioneFIDE", T::Testo, 3},
        {"CodiceFSI", T::Testo, 12},
        {"EloItalia", T::Intero},
        {"CodiceFIDE", T::Testo, 20},
        {"EloFIDE", T::Intero},
        {"Circolo", T::Testo, kLarghezzaCircolo},
        {"Documento", T::Testo, 30},
        {"Note", T::Testo, 30},
        {"PromozioneOttenuta", T::Testo, 10},
        {"FareTesseramento", T::SiNo},
        {"EsenteOmologazione", T::SiNo},
        {"TipoTesseramentoDaFare", T::Testo, 15},
        {"KappaEloItalia", T::Intero},
        {"VariazioneEloItalia", T::Intero},
        {"Punti", T::Singolo},
        {"Buholz", T::Singolo},
        {"Scarto", T::Singolo},
        {"Classifica", T::Intero},
        {"TurniAssenza", T::Testo, kLarghezzaTurniAssenza},
        {"AssenteGiustificato", T::SiNo},
    };
    return c;
}

QStringList nomi(const QList<DefinizioneCampo> &campi) {
    QStringList n;
    for (const DefinizioneCampo &c : campi) n << c.nome;
    return n;
}

// An INSERT of every column of the table, one ? a column.
QString inserimento(const QString &tabella, const QList<DefinizioneCampo> &campi) {
    QStringList segnaposto;
    for (qsizetype i = 0; i < campi.size(); ++i) segnaposto << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabella, nomi(campi).join(QLatin1Char(',')), segnaposto.join(QLatin1Char(',')));
}

QString testo(const Record &r, const char *campo) { return senzaNul(r.get(campo)); }
// A text field read leniently as a whole number ("+12" reads 12, blanks read 0).
int intero(const Record &r, const char *campo) { return static_cast<int>(std::lround(Val(testo(r, campo)))); }
double reale(const Record &r, const char *campo) { return Val(testo(r, campo)); }

QDate dataTorneo(const Record &torneo, const char *campo) {
    const std::optional<QDate> d = leggiData(testo(torneo, campo));
    if (!d) throw ErroreBasic(errn::TypeMismatch, QStringLiteral("Tipo non corrispondente"));
    return *d;
}

// The ticked tables in the build's order.
struct Tabella {
    const QString *nome;
    const QList<DefinizioneCampo> *campi;
    bool spuntata;
};

}  // namespace

std::optional<QDate> dataNascitaOmologazione(const QString &dataNascita) {
    const QString t = senzaNul(dataNascita);
    const QString anno = t.mid(4, 2);
    if (std::optional<QDate> d = leggiData(t.mid(0, 2) + u'/' + t.mid(2, 2) + u'/' + anno)) return d;
    if (Val(anno) > 0) return leggiData(QStringLiteral("01/01/") + anno);
    return std::nullopt;
}

QString turniAssenza(const QString &risultato) {
    QString s = QStringLiteral("-");
    for (int r = 1; r <= kTurniMassimi && r <= risultato.size(); ++r) {
        const CodiceRisultato *c = codiceRisultato(risultato[r - 1]);
        if (!c || !c->assenza) continue;
        const QString voce = QStringLiteral("-") + Str(r);
        // The column holds 50 characters: a longer text ends at its last whole entry.
        if (s.size() + voce.size() > kLarghezzaTurniAssenza) break;
        s += voce;
    }
    return s;
}

bool giocatoreDaOmologare(const Record &g) {
    if (testo(g, "OpzioneElo") == QLatin1String("L")) return false;
    return !testo(g, "CognomeNome").startsWith(QLatin1String("ZZ"), Qt::CaseInsensitive);
}

QVariantList rigaGiocatoreOmologazione(const Record &g, int sorteggio, const QString &torneo,
                                      const QString &circolo) {
    QString nazione = testo(g, "NazioneFIDE");
    if (g.get("NazioneFIDE") == QLatin1String("   ")) nazione = QStringLiteral("ITA");
    const std::optional<QDate> nascita = dataNascitaOmologazione(g.get("DataNascita"));
    return {testo(g, "CognomeNome"),
            sorteggio,
            torneo,
            testo(g, "Categoria"),
            nascita ? QVariant(*nascita) : QVariant(),
            testo(g, "Sesso"),
            testo(g, "Indirizzo"),
            testo(g, "CodicePostale"),
            testo(g, "Citta"),
            testo(g, "SiglaProvincia"),
            nazione,
            testo(g, "CodiceIndividualeFSI"),
            intero(g, "EloCorrente"),
            testo(g, "CodiceFIDE"),
            intero(g, "EloFide"),
            // A club name of the archive holds up to 50 characters, the column 30.
            circolo.left(kLarghezzaCircolo),
            QVariant(),
            QVariant(),
            testo(g, "PromozioneOttenuta"),
            false,
            false,
            QVariant(),
            intero(g, "KappaCorrente"),
            intero(g, "VariazioneEloIntera"),
            reale(g, "TotalePunti"),
            reale(g, "Buholz"),
            reale(g, "Scarto"),
            intero(g, "PosizioneClassifica"),
            turniAssenza(g.get("Risultato")),
            true};
}

QStringList colonneDatiTornei() { return nomi(campiDatiTornei()); }
QStringList colonneArbitri() { return nomi(campiArbitri()); }
QStringList colonneGiocatoriFestival() { return nomi(campiGiocatori()); }

EsitoOmologazione creaTabelleOmologazione(const Installazione &inst, const TabelleOmologazione &scelte,
                                          bool sostituisci) {
    Database db = apriFestivalCorrente(inst);
    Transazione transazione(db);
    const Tabella tabelle[] = {{&kDatiTornei, &campiDatiTornei(), scelte.datiTornei},
                               {&kArbitri, &campiArbitri(), scelte.arbitri},
                               {&kGiocatori, &campiGiocatori(), scelte.giocatori}};
    for (const Tabella &t : tabelle) {
        if (!t.spuntata || !db.esisteTabella(*t.nome)) continue;
        if (!sostituisci) return EsitoOmologazione::TabelleEsistenti;  // rolled back: nothing changed
    }
    if (sostituisci)
        for (const Tabella &t : tabelle)
            if (t.spuntata && db.esisteTabella(*t.nome)) db.eliminaTabella(*t.nome);
    for (const Tabella &t : tabelle) {
        if (!t.spuntata) continue;
        db.creaTabella(*t.nome, *t.campi);
        if (t.nome == &kGiocatori) db.creaIndice(kGiocatori, QStringLiteral("CognomeNomeIndex"), {QStringLiteral("CognomeNome")});
    }

    const QString sqlTornei = inserimento(kDatiTornei, campiDatiTornei());
    const QString sqlArbitri = inserimento(kArbitri, campiArbitri());
    const QString sqlGiocatori = inserimento(kGiocatori, campiGiocatori());
    RicercheComando ricerche(inst);  // club code -> name, one look-up a code

    std::optional<QDate> inizio, fine;
    for (const QString &membro : membriFestival(inst)) {
        const FileDelTorneo file(inst, Trim(membro));
        FileCasuale fr = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        const Record torneo = fr.leggiRecord(1, layoutRecordTorneo());
        fr.chiudi();
        const QString denominazione = testo(torneo, "Denominazione");
        if (scelte.arbitri)
            db.esegui(sqlArbitri, {denominazione, testo(torneo, "Arbitro"), testo(torneo, "QualificaArbitro"),
                                   QVariant(), QStringLiteral("Arbitro Principale"),
                                   QStringLiteral("Non pertinente")});
        const QDate dataInizio = dataTorneo(torneo, "DataInizio");
        const QDate dataFine = dataTorneo(torneo, "DataFine");
        if (scelte.datiTornei) {
            const QString tipo = tipoTorneo(testo(torneo, "TipoAccoppiamento")).omologazione;
            db.esegui(sqlTornei, {denominazione, dataInizio, dataFine, QVariant(), testo(torneo, "Localita"),
                                  testo(torneo, "Provincia"), QVariant(), QVariant(),
                                  ricerche.nomeCircolo(torneo.get("CircoloOrganizzatore")),
                                  tipo.isEmpty() ? QVariant() : QVariant(tipo), QVariant(), QVariant(),
                                  testo(torneo, "TempoDiRiflessione"), intero(torneo, "NumeroTurni"), false});
        }
        if (!inizio || dataInizio < *inizio) inizio = dataInizio;
        if (!fine || dataFine > *fine) fine = dataFine;

        if (scelte.giocatori && QFileInfo(file.giocatori()).isFile()) {
            FileCasuale fg = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, kRecordGiocatore);
            const int quanti = fg.numeroRecord();
            for (int n = 1; n <= quanti; ++n) {
                const Record g = fg.leggiRecord(n, layoutRecordGiocatore());
                if (!giocatoreDaOmologare(g)) continue;
                db.esegui(sqlGiocatori, rigaGiocatoreOmologazione(g, n, denominazione, ricerche.nomeCircolo(g.get("Circolo"))));
            }
        }

        Recordset dati = db.apriRecordset(QStringLiteral("tblDatiFestival"));
        if (dati.Eof()) throw ErroreBasic(errn::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
        dati.Edit();
        dati.setCampo(QStringLiteral("DataInizio"), CStr(*inizio));
        dati.setCampo(QStringLiteral("DataFine"), CStr(*fine));
        dati.setCampo(QStringLiteral("Localita"), testo(torneo, "Localita"));
        dati.setCampo(QStringLiteral("Provincia"), testo(torneo, "Provincia"));
        dati.setCampo(QStringLiteral("NazioneFIDE"), QStringLiteral("ITA"));
        dati.Update();
    }
    transazione.conferma();
    return EsitoOmologazione::Costruite;
}

}  // namespace talmor
