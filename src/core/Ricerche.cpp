/*
 * Gathers the small lookups that turn codes into names, provinces, populations and school details,
 * with a few helpers for messages, printing and text. Most lookups open the local archive database
 * through apriArchivioLocale, run one query and close it on return; others read a text table, a
 * table of fixed records or the tournament's player file. They keep nothing between calls except
 * the remembered archive path. What a failed lookup gives differs from function to function: a
 * placeholder text, a missing value, zero or empty members.
 */
#include "core/Ricerche.h"

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"

#include <QVariant>

#include "core/Stato.h"
#include "core/TipiTorneo.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "platform/Stampante.h"
#include "platform/Ui.h"

namespace talmor {

using namespace basic;

namespace {

const QString kNazioniFide = QStringLiteral("tabelle\\nazionifide.txt");
const QString kTabellaCircoli = QStringLiteral("tabelle\\circoli.kls");
const QString kNomeInesistente = QStringLiteral("Nome Inesistente");


// A text column as the lookups read it: Null (or a missing value) is the empty text.
QString testo(const QVariant &v) {
    return v.isValid() ? v.toString() : QString();
}

// The column of the single row of ProvReg whose Sigla equals the code (the database's comparison,
// without regard to case), or "Nome Inesistente" when no row or more than one has it.
QString campoProvinciaUnica(const Installazione &inst, const QString &codice, const QString &campo) {
    Database db = apriArchivioLocale(inst);
    Recordset rs = db.apriRecordset(QStringLiteral("SELECT * FROM ProvReg WHERE Sigla = ?"), {codice});
    // A code found twice is treated like an unknown one, because neither row can be preferred.
    if (rs.RecordCount() != 1) return kNomeInesistente;
    return testo(rs.campo(campo));
}

}  // namespace

Database apriArchivioLocale(const Installazione &inst) {
    // Mapping the path to the real file costs a look at every folder on the way, and a command
    // that looks up a club for each of a thousand players opens the archive a thousand times: within
    // one command (ConnessioniDelComando) the real path found is remembered. A remembered file that
    // is gone by then is looked for afresh, so a file renamed meanwhile is still found.
    struct Memo {
        // Zero stands for no command in progress, the case in which nothing is remembered.
        quint64 comando = 0;
        QString cartella, percorso;
    };
    // Each thread has its own memo, so no lock is needed.
    thread_local Memo memo;
    const QString relativo = QStringLiteral("archivi\\database.mdb");
    const quint64 comando = ConnessioniDelComando::comandoInCorso();
    if (comando == 0) return Database(inst.percorso(relativo));
    // The folder is compared too, so that a command working on a second installation does not open
    // the archive of the first.
    if (memo.comando == comando && memo.cartella == inst.cartella()) {
        try {
            return Database(memo.percorso);
        } catch (const ErroreBasic &e) {
            // Only a file that is gone leads to a new search; other errors would not be cured by
            // it and go on to the caller.
            if (e.numero() != errn::DatabaseNotFound) throw;
        }
    }
    // The memo is emptied first and filled only after the database has opened, so a failure in
    // between leaves no path behind.
    memo = {};
    const QString percorso = inst.percorso(relativo);
    Database db(percorso);
    memo = {comando, inst.cartella(), percorso};
    return db;
}

// The widths add up to the 128 bytes of a record. ProvinciaCircolo lies at offset 42, after the
// code, the name and an unnamed field, so the unnamed rows must keep their widths.
const LayoutRecord &layoutTabellaCircoli() {
    static const LayoutRecord layout("TabellaCircoli",
                                     {
                                         {"CodiceCircolo", 2},
                                         {"NomeCircolo", 20},
                                         {nullptr, 20},
                                         {"ProvinciaCircolo", 2},
                                         {nullptr, 33},
                                         {nullptr, 5},
                                         {nullptr, 25},
                                         {nullptr, 21},
                                     },
                                     128);
    return layout;
}

// The caller's code is rewritten in the form used for the search: blanks removed, then filled with
// points or cut to two characters. "A" becomes "A.", an empty code becomes ".." and "B12" becomes
// "B1". An unknown club gives a row of dashes, which differs from the empty text of a club without
// a name.
QString funNomeCircolo(const Installazione &inst, QString &codice) {
    codice = Left(Trim(codice) + QStringLiteral(".."), 2);
    // Trim does not remove characters of code 0, so a field never written is turned into the empty
    // code here. Reading the first character is always possible because the text has two by now.
    if (codice.at(0) == QChar(u'\0')) codice = QStringLiteral("..");
    Database db = apriArchivioLocale(inst);
    Recordset rs =
        db.apriRecordset(QStringLiteral("SELECT * FROM [Circoli] WHERE [SiglaCircolo] = ?"), {codice});
    if (rs.Eof()) return QStringLiteral("------------");
    // A club saved without a name gives the empty text rather than Basic's "invalid use of Null".
    return Trim(testo(rs.campo(QStringLiteral("DenominazioneCircolo"))));
}

std::optional<QString> funNomeNazioneFIDE(const Installazione &inst, const QString &codice) {
    std::optional<QString> nome;
    FileTestoLettura f(inst.percorso(kNazioniFide));
    while (!f.eof()) {
        const QString voce = f.leggiVoce();
        // The code is the first three characters and the name starts at the seventh: "ITA
        // Italia" gives "Italia" for "ITA". The loop goes on after a match, so the last of several
        // entries with one code wins.
        if (Left(voce, 3) == codice) nome = Mid(voce, 7);
    }
    f.chiudi();
    return nome;
}

QString funNomeProvincia(const Installazione &inst, const QString &codice) {
    return campoProvinciaUnica(inst, codice, QStringLiteral("Provincia"));
}

QString funRegioneProvincia(const Installazione &inst, const QString &codice) {
    return campoProvinciaUnica(inst, codice, QStringLiteral("Regione"));
}

// Searches the fixed-record club table, not the database, from the first record on. The comparison
// is exact, including case and blanks, and the first match wins. A missing table is an error,
// while an unknown code gives a missing value.
std::optional<QString> funProvinciaCircoloTabella(const Installazione &inst, const QString &codice) {
    FileCasuale f(inst.percorso(kTabellaCircoli), 128, FileCasuale::Apertura::SoloEsistente);
    const int n = f.numeroRecord();
    for (int i = 1; i <= n; ++i) {
        Record r = f.leggiRecord(i, layoutTabellaCircoli());
        if (r.get("CodiceCircolo") == codice) return r.get("ProvinciaCircolo");
    }
    return std::nullopt;
}

int funContaProvince(const Installazione &inst) {
    Database db = apriArchivioLocale(inst);
    // DISTINCT applies to whole rows, so two rows with the same Sigla count as two provinces when
    // another column differs.
    Recordset rs = db.apriRecordset(QStringLiteral("SELECT DISTINCT * FROM ProvReg"));
    return rs.RecordCount();
}

// Both an unknown code and a province without a recorded population give a missing value, so the
// caller can tell them from a population of zero. If several rows match, the first one yielded is
// used, unlike in the name and region lookups.
std::optional<double> funPopolazioneProvincia(const Installazione &inst, const QString &codice) {
    Database db = apriArchivioLocale(inst);
    Recordset rs = db.apriRecordset(QStringLiteral("SELECT * FROM ProvReg WHERE Sigla = ?"), {codice});
    if (rs.Eof()) return std::nullopt;
    const QVariant v = rs.campo(QStringLiteral("Popolazione"));
    if (!v.isValid()) return std::nullopt;
    return v.toDouble();
}

double funPopolazioneRegione(const Installazione &inst, const QString &regione) {
    Database db = apriArchivioLocale(inst);
    Recordset rs = db.apriRecordset(QStringLiteral("ProvReg"));
    double somma = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The region is compared here and not in the query, so case matters. A region that matches
        // no row gives 0, and provinces without a population add nothing.
        if (testo(rs.campo(QStringLiteral("Regione"))) == regione) {
            const QVariant v = rs.campo(QStringLiteral("Popolazione"));
            if (v.isValid()) somma += v.toDouble();
        }
    }
    return somma;
}

std::optional<QString> funDescrizioneTipoTorneo(const QString &lettera) {
    const TipoTorneo &t = tipoTorneo(lettera);
    // A null letter in the entry returned marks a type that was not found.
    if (t.lettera.isNull()) return std::nullopt;
    return t.descrizione;
}

QString funRisultatoTurno(const Installazione &inst, const Stato &stato, int turno, int sorteggio) {
    FileCasuale f(FileDelTorneo::corrente(inst, stato).giocatori(), 512,
                  FileCasuale::Apertura::SoloEsistente);
    Record r = f.leggiRecord(sorteggio, layoutRecordGiocatore());
    f.chiudi();
    // Rounds count from 1, so round 3 is the third character of Risultato. A round past the
    // field's 30 characters gives the empty text.
    return Mid(r.get("Risultato"), turno, 1);
}

void subCaricaDatiScuola(const Installazione &inst, const QString &codiceScuola, DatiScuola &dati) {
    // Clearing first means that a school not found leaves every member empty and not with the data
    // of an earlier call.
    dati = DatiScuola{};
    // The school code is a number: read leniently, bound as a number.
    const double numero = Val(codiceScuola);
    // Whole numbers within the limits are bound as integers: "12" and "12abc" both give 12, while
    // "12.5" stays a double. The limit lies below 2 to the power 53, up to which a double holds
    // every integer exactly, so the cast loses nothing.
    const QVariant parametro = numero == Fix(numero) && numero >= -9.0e15 && numero <= 9.0e15
                                   ? QVariant(static_cast<qlonglong>(numero))
                                   : QVariant(numero);
    Database db = apriArchivioLocale(inst);
    Recordset rs = db.apriRecordset(QStringLiteral("SELECT * FROM [Scuole] WHERE [idScuola]=?"), {parametro});
    // Each row pairs a column name with the member it fills, so one loop serves them all and a new
    // field needs one more row here.
    const struct {
        const char *colonna;
        QString DatiScuola::*membro;
    } kMembri[] = {
        {"Denominazione", &DatiScuola::Denominazione},
        {"TipoScuola", &DatiScuola::TipoScuola},
        {"Citta", &DatiScuola::Citta},
        {"Provincia", &DatiScuola::Provincia},
        {"NomeReferente", &DatiScuola::NomeReferente},
        {"IndirizzoReferente", &DatiScuola::IndirizzoReferente},
        {"CAPReferente", &DatiScuola::CAPReferente},
        {"CittaReferente", &DatiScuola::CittaReferente},
        {"ProvinciaReferente", &DatiScuola::ProvinciaReferente},
        {"TelefonoReferente", &DatiScuola::TelefonoReferente},
        {"RuoloReferente", &DatiScuola::RuoloReferente},
        {"email", &DatiScuola::email},
    };
    for (const auto &m : kMembri) {
        // The try stands inside the loop so that one failing column does not stop the rest.
        try {
            if (rs.Eof()) break;
            dati.*m.membro = testo(rs.campo(QString::fromLatin1(m.colonna)));
        } catch (const ErroreBasic &) {
            // A missing column leaves its member empty; the others are still copied.
        }
    }
}

void subMessaggioFatto(Ui &ui) {
    ui.msgBox(QStringLiteral("FATTO!"), Pulsanti::OK, Icona::Esclamazione, QStringLiteral("Fine operazione"));
}

void subStampaPiePagina(Stampante &stampante, const Orologio &orologio, const QString &titolo) {
    stampante.setCurrentX(500);
    stampante.setCurrentY(15500);
    stampante.stampa(titolo, false);
    stampante.setCurrentX(8000);
    stampante.stampa(CStr(orologio.adesso().date()), false);
    stampante.setCurrentX(10000);
    // The page number has to be printed before nuovaPagina starts the next page. The vertical
    // position is set afterwards so that the caller's next output begins near the top.
    stampante.stampa(QStringLiteral("Pag. n. ") + Str(stampante.pagina()));
    stampante.nuovaPagina();
    stampante.setCurrentY(500);
}

namespace {
// Empty text gives a missing value and not an empty one, so callers must test the result before
// using it.
std::optional<QString> sostituisci(const QString &testo, QChar da, QChar a) {
    if (testo.isEmpty()) return std::nullopt;
    QString r = testo;
    r.replace(da, a);
    return r;
}
}  // namespace

std::optional<QString> funSpaziInSottolineature(const QString &testo) {
    return sostituisci(testo, u' ', u'_');
}

// This undoes funSpaziInSottolineature only for text that had no underscores of its own: "A_B C"
// becomes "A_B_C" and comes back as "A B C".
std::optional<QString> funSottolineatureInSpazi(const QString &testo) {
    return sostituisci(testo, u'_', u' ');
}

}  // namespace talmor
