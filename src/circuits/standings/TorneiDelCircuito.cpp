/*
 * Builds the circuit's work list of tournaments and the table of rating changes. Tournament
 * records become rows with a sortable text key, and those rows are ordered and written to a grid;
 * the player records of one tournament are read separately and given to VariazioniElo. That class
 * gathers one row per player over repeated aggiungiTorneo calls, which must come in time order
 * because changes are appended as they arrive, and scrivi then lays out the result without
 * altering it.
 */
#include "circuits/standings/TorneiDelCircuito.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>

#include "core/DatabaseTorneo.h"
#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "platform/FileCasuale.h"
#include "platform/Basic.h"
#include "platform/GridData.h"

namespace talmor {

using namespace basic;

bool VoceTorneoCircuito::programmato() const { return Trim(codice).isEmpty(); }

// The date part is eight digits wide in either case, so comparing keys as text compares dates
// first. A start on 5 March 2024 in "MI" with code "X1" gives "20240305MIX1".
QString chiaveOrdineTorneo(const Record &torneo) {
    const std::optional<QDate> data = leggiData(torneo.get("DataInizio"));
    const QString giorno = data ? data->toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000");
    return giorno + torneo.get("Provincia") + torneo.get("idTorneo");
}

QString nomeFileElenco(const QString &nomeFile) {
    const QString t = Trim(nomeFile);
    // Without a backslash lastIndexOf gives -1, so mid(0) keeps the whole name.
    return t.mid(t.lastIndexOf(u'\\') + 1);
}

std::vector<VoceTorneoCircuito> elencoTorneiCircuito(const std::vector<Record> &tornei) {
    std::vector<VoceTorneoCircuito> elenco;
    elenco.reserve(tornei.size());
    for (const Record &r : tornei)
        elenco.push_back({chiaveOrdineTorneo(r), r.get("idTorneo"), nomeFileElenco(r.get("NomeFile")),
                          Trim(r.get("NomeFile"))});
    std::stable_sort(elenco.begin(), elenco.end(),
                     [](const VoceTorneoCircuito &a, const VoceTorneoCircuito &b) { return a.chiave < b.chiave; });
    return elenco;
}

void scriviElencoTornei(GridData &g, const std::vector<VoceTorneoCircuito> &elenco) {
    g.setCols(4);
    g.setRows(1);
    g.setRows(int(elenco.size()) + 1);
    for (int i = 0; i < int(elenco.size()); ++i) {
        g.setTextMatrix(i + 1, 1, elenco[i].chiave);
        g.setTextMatrix(i + 1, 2, elenco[i].codice);
        g.setTextMatrix(i + 1, 3, elenco[i].nomeFile);
    }
}

std::vector<Record> leggiGiocatoriTorneo(const Installazione &inst, const QString &nome) {
    const FileDelTorneo file(inst, nome);
    std::vector<Record> giocatori;
    // A missing file ends here with an empty list, before the open that expects an existing one.
    if (!QFileInfo(file.giocatori()).isFile()) return giocatori;
    const LayoutRecord &layout = layoutRecordGiocatore();
    FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, layout.lunghezza());
    const int n = f.numeroRecord();
    giocatori.reserve(std::size_t(n));
    for (int i = 1; i <= n; ++i) giocatori.push_back(f.leggiRecord(i, layout));
    return giocatori;
}

int valoreAvanzamento(int i, int totale, int larghezza) {
    // The product is taken in double, so a large i times larghezza cannot overflow an int. Item 1
    // of 3 on a width of 100 gives 33. The total must be above 0.
    return int(Int(double(i) * larghezza / totale));
}

QString didascaliaAvanzamento(int i, int totale) {
    return QStringLiteral("Avanzamento procedura = ") + Str(Int(100.0 * i / totale)) + u'%';
}

QString messaggioTorneiSaltati(const QStringList &righe) {
    QString testo = QStringLiteral("Attenzione! Tornei non elaborati:");
    for (const QString &r : righe) testo += u'\n' + r;
    return testo;
}

QString formatoVariazioniElo() {
    QString f = QStringLiteral(
        "n.   |<codice|<.Giocatore                          |<.Categ.|<.Citta            |<.Prov.|<.Circolo           "
        "|Giocati|<Totale");
    // Str puts a blank before a positive number, which makes the first segment "|<  1°  ".
    for (int n = 1; n <= kUltimaVariazione - kPrimaVariazione + 1; ++n)
        f += QStringLiteral("|< ") + Str(n) + QStringLiteral("°  ");
    return f;
}

VariazioniElo::VariazioniElo(std::function<QString(const QString &)> nomeCircolo)
    : nomeCircolo_(std::move(nomeCircolo)) {}

void VariazioniElo::aggiungiTorneo(const std::vector<Record> &giocatori) {
    constexpr int kMassimo = kUltimaVariazione - kPrimaVariazione + 1;
    for (const Record &g : giocatori) {
        // The key is numeric, so "00123" and "123" are the same player.
        const double codice = Val(g.get("CodiceIndividuale"));
        if (codice == 0) continue;
        const QString variazione = g.get("VariazioneEloIntera");
        auto it = perCodice_.find(codice);
        if (it != perCodice_.end()) {
            Riga &r = righe_[it->second];
            // Once 24 changes are held, later ones are dropped and so stay out of the total too.
            if (r.variazioni.size() < kMassimo) r.variazioni << variazione;
            continue;
        }
        // The size before push_back is the index of the row about to be added, so this line has to
        // come first.
        perCodice_.emplace(codice, righe_.size());
        righe_.push_back({{g.get("CodiceIndividuale"), g.get("CognomeNome"), g.get("Categoria"), g.get("Citta"),
                           g.get("SiglaProvincia"), nomeCircolo_(g.get("Circolo"))},
                          {variazione}});
    }
}

void VariazioniElo::scrivi(GridData &g) const {
    g.setRows(1);
    g.setCols(kColonneVariazioniElo);
    g.setFormatString(formatoVariazioniElo());
    // The format string has 33 segments, so the count of 35 is set again after it.
    g.setCols(kColonneVariazioniElo);
    // Pointers are sorted instead of the rows, since perCodice_ holds indexes into righe_.
    std::vector<const Riga *> ordine;
    ordine.reserve(righe_.size());
    for (const Riga &r : righe_) ordine.push_back(&r);
    std::stable_sort(ordine.begin(), ordine.end(), [](const Riga *a, const Riga *b) { return a->dati[1] < b->dati[1]; });
    g.setRows(int(ordine.size()) + 1);
    for (int i = 0; i < int(ordine.size()); ++i) {
        const Riga &r = *ordine[i];
        const int riga = i + 1;
        g.setTextMatrix(riga, 0, cifre(riga));
        for (int c = 0; c < r.dati.size(); ++c) g.setTextMatrix(riga, c + 1, r.dati[c]);
        double totale = 0;
        int giocati = 0;
        for (int n = 0; n < r.variazioni.size(); ++n) {
            g.setTextMatrix(riga, kPrimaVariazione + n, r.variazioni[n]);
            // An empty change keeps its column but is not counted as played: "12", "" and "-5"
            // give 2 played and a total of 7.
            if (!r.variazioni[n].isEmpty()) ++giocati;
            totale += Val(r.variazioni[n]);
        }
        g.setTextMatrix(riga, 7, cifre(giocati));
        g.setTextMatrix(riga, 8, cifre(totale));
    }
}

}  // namespace talmor
