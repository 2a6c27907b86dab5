#include "events/RapportoArbitrale.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <initializer_list>
#include <optional>
#include <utility>

#include "core/Ricerche.h"
#include "events/Festival.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/Stampante.h"

namespace talmor {

using namespace basic;

namespace {

const QString kFont = QStringLiteral("Times New Roman");
constexpr double kSinistra = 500, kValori = 5000;
constexpr double kFinePagina = 14500;
constexpr int kPassoNote = 100;

const QRegularExpression &aCapo() {
    static const QRegularExpression r(QStringLiteral("\r\n|\r|\n"));
    return r;
}

bool nullo(const QVariant &v) { return !v.isValid() || v.isNull(); }

// The first row of a table or query; a table without rows is 3021, as reading its row would be.
Recordset primaRiga(const Database &db, const QString &sorgente) {
    Recordset rs = db.apriRecordset(sorgente);
    if (rs.Eof()) throw ErroreBasic(errn::NoCurrentRecord);
    return rs;
}

// A column's value printed, or nothing when it cannot be read.
QString valore(const Recordset &rs, const char *colonna) {
    try {
        const int i = rs.indiceCampo(QLatin1String(colonna));
        if (i < 0) return QString();
        return valoreStampato(rs.campo(i), rs.tipoCampo(i));
    } catch (const ErroreBasic &) {
        return QString();
    }
}

// A column's value for a selection or a gathered value: an error when it cannot be read.
QVariant richiesto(const Recordset &rs, const char *colonna) { return rs.campo(QLatin1String(colonna)); }
QString testo(const Recordset &rs, const char *colonna) { return richiesto(rs, colonna).toString(); }

// The number in a column, when it has one and can be read (a tolerated value).
std::optional<double> numero(const Recordset &rs, const char *colonna) {
    try {
        const QVariant v = rs.campo(QLatin1String(colonna));
        if (nullo(v)) return std::nullopt;
        bool ok = false;
        const double n = v.toDouble(&ok);
        return ok ? std::optional<double>(n) : std::nullopt;
    } catch (const ErroreBasic &) {
        return std::nullopt;
    }
}

bool promosso(const QVariant &promozione) {
    return !nullo(promozione) && promozione.toString().startsWith(QLatin1String("da"));
}

using Voci = std::initializer_list<std::pair<double, QString>>;

// The page and line state of the report: items at x, ended lines, headings and the footer.
class Rapporto {
public:
    Rapporto(Stampante &p, const Orologio &o) : p_(p), orologio_(o) {}

    QString titolo;
    bool controlloPrimaDiOgniRiga = false;  // the title page's parts: the test before each line

    void dimensione(double punti) { p_.setFont(kFont, punti, p_.fontGrassetto()); }
    // One line of items, the last one ending it.
    void riga(Voci voci) {
        if (controlloPrimaDiOgniRiga) fineDiPagina();
        const auto ultima = voci.end() - 1;
        for (auto v = voci.begin(); v != voci.end(); ++v) {
            p_.setCurrentX(v->first);
            p_.stampa(v->second, v == ultima);
        }
    }
    void riga(double x, const QString &t) { riga({{x, t}}); }
    void vuota(int quante = 1) {
        for (int i = 0; i < quante; ++i) riga({{p_.currentX(), QString()}});
    }
    void titoloParte(const QString &t) {
        if (controlloPrimaDiOgniRiga) fineDiPagina();
        p_.setFont(kFont, p_.fontDimensione(), true);
        p_.setSottolineato(true);
        p_.setCurrentX(kSinistra);
        p_.stampa(t);
        p_.setFont(kFont, p_.fontDimensione(), false);
        p_.setSottolineato(false);
    }
    void piePagina() { subStampaPiePagina(p_, orologio_, titolo); }
    void fineDiPagina() {
        if (p_.currentY() > kFinePagina) piePagina();
    }
    Stampante &p() { return p_; }

private:
    Stampante &p_;
    const Orologio &orologio_;
};

// What the first half of the report gathers for the declaration.
struct Raccolti {
    QString evento, arbitroPrincipale;
    int arbitri = 0;
    QVariant totale;
};

void intestazioneEvento(Rapporto &r, const Database &db, Raccolti &g) {
    Stampante &p = r.p();
    Recordset festival = primaRiga(db, QStringLiteral("tblDatiFestival"));
    p.setCurrentX(kSinistra);
    p.setCurrentY(500);
    r.dimensione(18);
    const QVariant nome = richiesto(festival, "Denominazione");
    g.evento = nullo(nome) ? QString() : nome.toString();
    r.titolo = QStringLiteral("Rapporto Arbitrale torneo FSI ") + g.evento;
    p.stampa(r.titolo);

    r.dimensione(10);
    p.setCurrentY(1200);
    const QString localita = [&] {
        try {
            return Trim(festival.campo(QStringLiteral("Localita")).toString()) + QStringLiteral("  (") +
                   festival.campo(QStringLiteral("Provincia")).toString() + QStringLiteral(")");
        } catch (const ErroreBasic &) {
            return QString();
        }
    }();
    const std::pair<const char *, QString> righe[] = {
        {"Denominazione:", valore(festival, "Denominazione")},
        {"Località:", localita},
        {"Nazione FIDE:", valore(festival, "NazioneFIDE")},
        {"Circolo organizzatore:", valore(festival, "CircoloOrganizzatore")},
        {"Data Inizio:", valore(festival, "DataInizio")},
        {"Data Fine:", valore(festival, "DataFine")},
        {"Responsabile torneo:", valore(festival, "NomeResponsabile")},
        {"Telefono responsabile torneo:", valore(festival, "TelefonoResponsabile")}};
    for (const auto &[etichetta, v] : righe) r.riga({{kSinistra, QString::fromUtf8(etichetta)}, {kValori, v}});
    r.vuota(2);
}

void parteTornei(Rapporto &r, const Database &db) {
    r.titoloParte(QStringLiteral("Parte 1 - Tornei Disputati"));
    r.vuota();
    r.dimensione(8);
    r.riga({{500, QStringLiteral("n.")},
            {1000, QStringLiteral("Denominazione")},
            {2800, QStringLiteral("Inizio")},
            {3700, QStringLiteral("Fine")},
            {4500, QStringLiteral("Regolamento")},
            {5700, QStringLiteral("Tempo")},
            {6900, QStringLiteral("Turni")},
            {7400, QStringLiteral("Accoppiamento")},
            {9500, QStringLiteral("Tipo Gara")}});
    r.vuota();
    int n = 0;
    for (Recordset rs = primaRiga(db, QStringLiteral("tblDatiTornei")); !rs.Eof(); rs.MoveNext())
        r.riga({{500, valoreStampato(++n, TipoCampo::Intero)},
                {1000, valore(rs, "Denominazione")},
                {2800, valore(rs, "DataInizio")},
                {3700, valore(rs, "DataFine")},
                {4500, valore(rs, "TipoRegolamento")},
                {5700, valore(rs, "TempoDiRiflessione")},
                {7100, valore(rs, "NumeroTurni")},
                {7400, valore(rs, "TipoAccoppiamento")},
                {9500, valore(rs, "TipoGara")}});
    r.vuota(2);
}

void parteArbitri(Rapporto &r, const Database &db, Raccolti &g) {
    r.dimensione(10);
    r.titoloParte(QStringLiteral("Parte 2 - Collegio Arbitrale."));
    r.dimensione(8);
    r.vuota();
    r.riga(500, QStringLiteral("Hanno diretto la competizione i signori:"));
    r.vuota();
    r.riga({{500, QStringLiteral("Qual.")},
            {1000, QStringLiteral("Cognome Nome")},
            {2700, QStringLiteral("Ruolo")},
            {4500, QStringLiteral("Tessera FSI")},
            {5600, QStringLiteral("Giudizio del Direttore di gara")}});
    Recordset rs = primaRiga(db, QStringLiteral("tblArbitri"));
    for (; !rs.Eof(); rs.MoveNext()) {
        // A line break typed into the judgement prints as one blank.
        QString giudizio = valore(rs, "Giudizio");
        giudizio.replace(aCapo(), QStringLiteral(" "));
        r.riga({{500, valore(rs, "TitoloArbitro")},
                {1000, valore(rs, "CognomeNomeArbitro")},
                {2700, valore(rs, "RuoloNelTorneo")},
                {4500, valore(rs, "NumeroTesseraFSI")},
                {5600, giudizio}});
        // The window's role list writes "Arbitro principale": the role is compared without case.
        if (testo(rs, "RuoloNelTorneo").compare(QLatin1String("Arbitro Principale"), Qt::CaseInsensitive) == 0)
            g.arbitroPrincipale = testo(rs, "TitoloArbitro") + QStringLiteral(" ") + testo(rs, "CognomeNomeArbitro");
    }
    g.arbitri = rs.RecordCount();
    r.vuota(2);
}

void parteOneri(Rapporto &r, const Database &db, Raccolti &g) {
    r.dimensione(10);
    r.titoloParte(QStringLiteral("Parte 3 - Oneri di omologazione."));
    r.riga(500, QStringLiteral("Sono dovuti i seguenti oneri di omologazione alla FSI:"));
    r.vuota();
    r.riga({{500, QStringLiteral("Tipo quota")},
            {2500, QStringLiteral("Dettaglio")},
            {4000, QStringLiteral("Numero")},
            {5000, QStringLiteral("Quota")},
            {6000, QStringLiteral("Importo")}});
    for (Recordset rs = primaRiga(db, QStringLiteral("tblOneriOmologazione")); !rs.Eof(); rs.MoveNext()) {
        const std::optional<double> n = numero(rs, "Numero"), quota = numero(rs, "Quota"),
                                    importo = numero(rs, "Importo");
        r.riga({{500, valore(rs, "TipoQuota")},
                {2500, valore(rs, "Dettaglio")},
                {4000, n && *n > 0 ? valoreStampato(*n, TipoCampo::Doppio) : QString()},
                {5000, quota && *quota > 0 ? Format(*quota, QStringLiteral("0.00")) : QString()},
                {6000, importo ? Format(*importo, QStringLiteral("0.00")) : QString()}});
        g.totale = richiesto(rs, "Importo");
    }
    r.vuota(2);
}

void parteNote(Rapporto &r, const Database &db) {
    r.titoloParte(QStringLiteral("Parte 4 - Annotazioni del direttore di gara."));
    QString note;
    try {
        note = primaRiga(db, QStringLiteral("tblDatiFestival")).campo(QStringLiteral("Note")).toString();
    } catch (const ErroreBasic &e) {
        if (e.numero() == errn::NoCurrentRecord) throw;
    }
    for (const QString &l : righeNote(note)) r.riga(kSinistra, l);
    r.piePagina();
}

const QString kPerNome = QStringLiteral("SELECT * FROM tblGiocatoriFestival ORDER BY CognomeNome");

void parteTesseramenti(Rapporto &r, const Database &db) {
    r.titoloParte(QStringLiteral("5 - Elenco tesseramenti da effettuare"));
    r.vuota();
    r.riga({{500, QStringLiteral("Cognome Nome")},
            {3000, QStringLiteral("Indirizzo")},
            {5400, QStringLiteral("CAP")},
            {6000, QStringLiteral("Citta")},
            {8000, QStringLiteral("Prov.")},
            {8500, QStringLiteral("Nascita")},
            {9600, QStringLiteral("Categoria")}});
    r.riga({{1700, QStringLiteral("Circolo")}, {5000, QStringLiteral("Tipo tessera")}, {8500, QStringLiteral("ID Codice FSI")}});
    r.vuota();
    for (Recordset rs = primaRiga(db, kPerNome); !rs.Eof(); rs.MoveNext()) {
        if (richiesto(rs, "FareTesseramento").toInt() == 0) continue;
        const QString promozione = testo(rs, "PromozioneOttenuta");
        const QString categoria = promozione.size() >= 10 && promozione.at(9) == u'N' ? promozione.mid(8, 2)
                                                                                     : valore(rs, "Categoria");
        r.riga({{500, valore(rs, "CognomeNome")},
                {3000, valore(rs, "Indirizzo")},
                {5400, valore(rs, "CAP")},
                {6000, valore(rs, "Citta")},
                {8000, valore(rs, "Provincia")},
                {8300, valore(rs, "DataDiNascita")},
                {9600, categoria}});
        r.riga({{1700, valore(rs, "Circolo")},
                {5000, valore(rs, "TipoTesseramentoDaFare")},
                {8500, valore(rs, "CodiceFSI")}});
        r.fineDiPagina();
    }
    r.piePagina();
}

int parteDocumenti(Rapporto &r, const Database &db) {
    r.titoloParte(QStringLiteral("6 - Elenco documenti sostitutivi del tesseramento che si allegano al verbale"));
    r.vuota();
    r.riga({{500, QStringLiteral("Cognome Nome")},
            {4000, QStringLiteral("Cat.")},
            {4500, QStringLiteral("Torneo")},
            {7000, QStringLiteral("Tipo documento")}});
    r.vuota();
    int documenti = 0;
    for (Recordset rs = primaRiga(db, kPerNome); !rs.Eof(); rs.MoveNext()) {
        const QVariant d = richiesto(rs, "Documento");
        if (nullo(d)) continue;
        const QString t = d.toString();
        if (Trim(t).isEmpty() || t == QLatin1String("Straniero") || t == QLatin1String("Nuova tessera")) continue;
        ++documenti;
        r.riga({{500, valore(rs, "CognomeNome")},
                {4000, valore(rs, "Categoria")},
                {4500, valore(rs, "Torneo")},
                {7000, valore(rs, "Documento")}});
        r.fineDiPagina();
    }
    r.piePagina();
    return documenti;
}

void partePromozioni(Rapporto &r, const Database &db) {
    r.titoloParte(QStringLiteral("7 - Elenco promozioni ottenute"));
    r.vuota();
    r.dimensione(8);
    r.riga({{500, QStringLiteral("ID FSI")},
            {1200, QStringLiteral("Cognome Nome")},
            {3500, QStringLiteral("Indirizzo")},
            {5900, QStringLiteral("CAP")},
            {6500, QStringLiteral("Citta")},
            {8000, QStringLiteral("Prov.")},
            {8500, QStringLiteral("Nascita")},
            {9300, QStringLiteral("Promozione")},
            {10400, QStringLiteral("New Elo")}});
    r.vuota();
    for (Recordset rs = primaRiga(db, kPerNome); !rs.Eof(); rs.MoveNext()) {
        const QVariant promozione = richiesto(rs, "PromozioneOttenuta");
        if (!promosso(promozione)) continue;
        r.riga({{500, valore(rs, "CodiceFSI")},
                {1200, valore(rs, "CognomeNome")},
                {3500, valore(rs, "Indirizzo")},
                {5900, valore(rs, "CAP")},
                {6500, valore(rs, "Citta")},
                {8000, valore(rs, "Provincia")},
                {8500, valore(rs, "DataDiNascita")},
                {9300, valore(rs, "PromozioneOttenuta")},
                {10400, nuovoEloPromozione(promozione.toString())}});
        r.fineDiPagina();
    }
    r.dimensione(10);
    r.piePagina();
}

void parteAssenze(Rapporto &r, const Database &db) {
    r.titoloParte(QStringLiteral("8 - Elenco assenti nei turni di gioco."));
    r.vuota();
    r.riga({{500, QStringLiteral("Cognome Nome")},
            {3000, QStringLiteral("Torneo")},
            {5500, QStringLiteral("Assente nei turni")},
            {9000, QStringLiteral("Giustificato")}});
    r.vuota();
    for (Recordset rs = primaRiga(db, kPerNome); !rs.Eof(); rs.MoveNext()) {
        const QVariant turni = richiesto(rs, "TurniAssenza");
        if (nullo(turni) || turni.toString() == QLatin1String("-")) continue;
        r.riga({{500, valore(rs, "CognomeNome")},
                {3000, valore(rs, "Torneo")},
                {5500, valore(rs, "TurniAssenza")},
                {9000, valore(rs, "AssenteGiustificato")}});
        r.fineDiPagina();
    }
}

// Walks a row set by tournament: a change of Torneo (Null opens none) gives the footer, the section's
// heading and header; each row is printed, then the page-end test. Returns the rows walked.
template <typename Riga>
int perTorneo(Rapporto &r, const Database &db, const QString &sql, const QString &titolo, Voci intestazione,
              Riga stampaRiga) {
    QString corrente;
    int righe = 0;
    for (Recordset rs = primaRiga(db, sql); !rs.Eof(); rs.MoveNext()) {
        const QVariant torneo = richiesto(rs, "Torneo");
        if (!nullo(torneo) && torneo.toString() != corrente) {
            corrente = torneo.toString();
            r.piePagina();
            r.titoloParte(titolo + corrente);
            r.vuota();
            r.riga(intestazione);
            r.vuota();
        }
        stampaRiga(rs);
        ++righe;
        r.fineDiPagina();
    }
    return righe;
}

int parteVariazioniElo(Rapporto &r, const Database &db) {
    const int giocatori = perTorneo(
        r, db, QStringLiteral("SELECT * FROM tblGiocatoriFestival ORDER BY Torneo, CognomeNome"),
        QStringLiteral("9 - Variazioni Elo Italia relative al torneo: "),
        {{500, QStringLiteral("Torneo")},
         {3000, QStringLiteral("Id FSI")},
         {3900, QStringLiteral("Giocatore")},
         {6700, QStringLiteral("Categ.")},
         {7300, QStringLiteral("Elo In.")},
         {7900, QStringLiteral("Kappa")},
         {8800, QStringLiteral("Variazione")},
         {9800, QStringLiteral("Nuovo Elo")}},
        [&](const Recordset &rs) {
            const QVariant promozione = richiesto(rs, "PromozioneOttenuta");
            if (promosso(promozione))
                r.riga({{500, valore(rs, "Torneo")},
                        {3000, valore(rs, "CodiceFSI")},
                        {3700, valore(rs, "CognomeNome")},
                        {6700, valore(rs, "Categoria")},
                        {7300, QStringLiteral("Promosso ") + promozione.toString()},
                        {9800, nuovoEloPromozione(promozione.toString())}});
            else
                r.riga({{500, valore(rs, "Torneo")},
                        {3000, valore(rs, "CodiceFSI")},
                        {3900, valore(rs, "CognomeNome")},
                        {6700, valore(rs, "Categoria")},
                        {7300, valore(rs, "EloItalia")},
                        {7900, valore(rs, "KappaEloItalia")},
                        {8800, valore(rs, "VariazioneEloItalia")}});
        });
    r.vuota(2);
    return giocatori;
}

void parteClassifiche(Rapporto &r, const Database &db) {
    perTorneo(r, db, QStringLiteral("SELECT * FROM tblGiocatoriFestival ORDER BY Torneo, Classifica"),
              QStringLiteral("10 - Classifiche finali relative al torneo "),
              {{500, QStringLiteral("Clas.")},
               {1000, QStringLiteral("Giocatore")},
               {4000, QStringLiteral("Cat.")},
               {4500, QStringLiteral("Citta")},
               {6500, QStringLiteral("Prov.")},
               {7000, QStringLiteral("Naz.")},
               {7500, QStringLiteral("Elo It.")},
               {8000, QStringLiteral("FIDE")},
               {8500, QStringLiteral("Punti")},
               {9000, QStringLiteral("Buholz")},
               {9700, QStringLiteral("Scarto")}},
              [&](const Recordset &rs) {
                  r.riga({{500, valore(rs, "Classifica")},
                          {1000, valore(rs, "CognomeNome")},
                          {4000, valore(rs, "Categoria")},
                          {4500, valore(rs, "Citta")},
                          {6500, valore(rs, "Provincia")},
                          {7000, valore(rs, "NazioneFIDE")},
                          {7500, valore(rs, "EloItalia")},
                          {8000, valore(rs, "EloFIDE")},
                          {8500, valore(rs, "Punti")},
                          {9000, valore(rs, "Buholz")},
                          {9700, valore(rs, "Scarto")}});
              });
    r.vuota(2);
    r.piePagina();
}

void dichiarazione(Rapporto &r, const Raccolti &g, int giocatori, int documenti, const QDate &oggi) {
    Stampante &p = r.p();
    r.dimensione(12);
    p.setFont(kFont, 12, true);
    p.setSottolineato(true);
    p.setCurrentY(800);
    r.riga(kSinistra, QStringLiteral("Sottoscrizione del direttore di gara"));
    p.setFont(kFont, 12, false);
    p.setSottolineato(false);
    r.vuota();
    auto a500 = [&](const QString &t) { r.riga(kSinistra, t); };
    a500(QStringLiteral("Io sottoscritto ") + g.arbitroPrincipale +
         QStringLiteral(" arbitro principale della manifestazione FSI ") + g.evento);
    a500(QStringLiteral("sottoscrivo questo verbale composto da n. ") + Str(p.pagina()) +
         QStringLiteral(" pagine compresa la presente,"));
    a500(QStringLiteral("oltre alle tabelle Elo Italia ed Elo FIDE."));
    r.vuota();
    a500(QStringLiteral("Dichiaro che tutte le notizie contenute sono veritiere."));
    const double rapporto = static_cast<double>(giocatori) / g.arbitri;
    if (rapporto > 50) {
        a500(QStringLiteral("Segnalo che il rapporto Giocatori/Arbitri è stato di ") + Str(arrotonda(rapporto)));
        a500(QStringLiteral("e quindi inferiore agli standard minimi FIDE di 50 a 1."));
    }
    r.vuota(3);
    a500(QStringLiteral("Dalla documentazione risulta dovuto alla FSI l'importo complessivo di Euro ") +
         (nullo(g.totale) ? QString() : Format(g.totale.toDouble(), QStringLiteral("#.00"))));
    a500(QStringLiteral("Il suddetto importo:"));
    r.vuota();
    a500(QStringLiteral("(Cancellare dove non ricorre)"));
    a500(QStringLiteral("0 - viene versato direttamente dall'organizzatore."));
    a500(QStringLiteral("0 - Viene versato contestualmente al presente verbale a mezzo:"));
    for (const char *pagamento : {"Contante", "Assegno bancario n. _____________________ Banca _______________",
                                  "Bonifico bancario _______________________ Banca _______________"})
        r.riga({{1000, QLatin1String(pagamento)}, {9000, QStringLiteral("per Euro ___________________")}});
    r.vuota(6);
    a500(QStringLiteral("Si allega Floppy Disk contenente i dati del Festival per l'elaborazione automatizzata,"));
    a500(QStringLiteral("facendo presente che lo stesso è stato validato e si sono fatti i controlli di coerenza dei"));
    a500(QStringLiteral("dati previsti dal programma di gestione."));
    a500(QStringLiteral("Si allegano inoltre n. ") + Str(documenti) +
         QStringLiteral(" documenti sostitutivi del tesseramento in originale,"));
    a500(QStringLiteral("ritirati dalle mani dei giocatori privi di tessera FSI."));
    r.vuota(6);
    r.riga({{kSinistra, CStr(oggi)}, {5000, QStringLiteral("______________________________________________")}});
    r.riga(5600, QStringLiteral("(") + g.arbitroPrincipale + QStringLiteral(")"));
    r.piePagina();
}

}  // namespace

QString valoreStampato(const QVariant &v, TipoCampo tipo) {
    if (nullo(v)) return QString();
    switch (tipo) {
    case TipoCampo::Testo:
    case TipoCampo::Memo:
        return v.toString();
    case TipoCampo::Data:
        if (v.typeId() == QMetaType::QDate) return CStr(v.toDate());
        if (v.typeId() == QMetaType::QDateTime) return CStr(v.toDateTime());
        return v.toString();
    case TipoCampo::SiNo:
        return v.toInt() != 0 ? QStringLiteral("Vero") : QStringLiteral("Falso");
    default:
        break;
    }
    bool ok = false;
    const double n = v.toDouble(&ok);
    if (!ok) return v.toString();
    return (n < 0 ? QString() : QStringLiteral(" ")) + CStr(n);
}

QStringList righeNote(const QString &note) {
    QStringList righe;
    for (const QString &paragrafo : note.split(aCapo())) {
        qsizetype inizio = 0;  // 0-based start of the line
        bool armata = false;
        for (qsizetype p = 1; p <= paragrafo.size(); ++p) {
            if (p % kPassoNote == 0) armata = true;
            if (armata && paragrafo.at(p - 1) == u' ') {
                righe << paragrafo.mid(inizio, p - 1 - inizio);
                inizio = p;
                armata = false;
            }
        }
        righe << paragrafo.mid(inizio);
    }
    return righe;
}

QString nuovoEloPromozione(const QString &promozione) {
    return Mid(promozione + QStringLiteral("  "), 9, 2) == QLatin1String("3N") ? QStringLiteral("1500")
                                                                               : QStringLiteral("1600");
}

void stampaRapportoArbitrale(Stampante &p, const Database &db, const Orologio &orologio) {
    try {
        Rapporto r(p, orologio);
        Raccolti g;
        p.setFont(kFont, p.fontDimensione());
        p.setOrientamento(Orientamento::Verticale);
        intestazioneEvento(r, db, g);
        // Nothing of the title page's parts prints below the page, and the page count stays right.
        r.controlloPrimaDiOgniRiga = true;
        parteTornei(r, db);
        parteArbitri(r, db, g);
        parteOneri(r, db, g);
        parteNote(r, db);
        r.controlloPrimaDiOgniRiga = false;
        parteTesseramenti(r, db);
        const int documenti = parteDocumenti(r, db);
        partePromozioni(r, db);
        parteAssenze(r, db);
        const int giocatori = parteVariazioniElo(r, db);
        parteClassifiche(r, db);
        dichiarazione(r, g, giocatori, documenti, orologio.adesso().date());
        p.fineDocumento();
    } catch (...) {
        p.annullaDocumento();
        throw;
    }
}

void stampaRapportoArbitrale(Stampante &p, const Installazione &inst, const Orologio &orologio) {
    const Database db = apriFestivalCorrente(inst);
    stampaRapportoArbitrale(p, db, orologio);
}

}  // namespace talmor
