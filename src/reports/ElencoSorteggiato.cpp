/*
 * Lists the player file in a random order for drawing prizes. ordineSorteggioPremi shuffles record
 * numbers without touching a file, and riempiElencoSorteggiato reads the records in that order and
 * writes one row for each. The random source is passed in by the caller.
 */
#include "reports/ElencoSorteggiato.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <numeric>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "registration/RecordGiocatore.h"
#include "reports/ElenchiGiocatori.h"

namespace talmor {

std::vector<int> ordineSorteggioPremi(int n, Casuale &casuale) {
    std::vector<int> rimasti(std::max(n, 0));
    std::iota(rimasti.begin(), rimasti.end(), 1);
    std::vector<int> ordine;
    ordine.reserve(rimasti.size());
    while (!rimasti.empty()) {
        // The index runs from 0 to the number left minus 1. With n = 3 and indexes 1, 1, 0 the
        // draws take 2 from {1, 2, 3}, 3 from {1, 3} and then 1, giving the order 2, 3, 1.
        const int k = casuale.intero(int(rimasti.size()));
        ordine.push_back(rimasti[k]);
        // Removing the drawn number keeps a record from coming up twice and brings the loop to its
        // end.
        rimasti.erase(rimasti.begin() + k);
    }
    return ordine;
}

void riempiElencoSorteggiato(const Installazione &inst, const Stato &stato, Casuale &casuale, GridData &g) {
    static const QStringList intestazioni{
        QStringLiteral("N."),    QStringLiteral("Giocatore"), QStringLiteral("Categoria"),
        QStringLiteral("Citta"), QStringLiteral("Provincia"), QStringLiteral("Nascita"),
        QStringLiteral("S"),
    };
    g.setRows(1);
    g.setCols(int(intestazioni.size()));
    g.setFixedRows(1);
    for (int c = 0; c < intestazioni.size(); ++c) g.setTextMatrix(0, c, intestazioni[c]);

    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    // A tournament without players may have no player file yet.
    if (stato.NumeroGiocatori <= 0 && !QFileInfo::exists(file.giocatori())) return;
    FileCasuale giocatori =
        file.apriEsistente(FileDelTorneo::Tipo::Giocatori, layoutRecordGiocatore().lunghezza());
    // The file's record count sets the size of the draw, not NumeroGiocatori.
    const std::vector<int> ordine = ordineSorteggioPremi(giocatori.numeroRecord(), casuale);
    g.setRows(int(ordine.size()) + 1);
    for (int i = 1; i <= int(ordine.size()); ++i) {
        // The row number is the draw number, not the record number: with the order 2, 3, 1, row 1
        // shows record 2.
        const Record r = giocatori.leggiRecord(ordine[i - 1], layoutRecordGiocatore());
        const QStringList celle{
            QString::number(i),      nomeGiocatoreElenco(r.get("CognomeNome")),
            r.get("Categoria"),      r.get("Citta"),
            r.get("SiglaProvincia"), r.get("DataNascita"),
            r.get("Sesso"),
        };
        for (int c = 0; c < celle.size(); ++c) g.setTextMatrix(i, c, celle[c]);
    }
    giocatori.chiudi();
}

}  // namespace talmor
