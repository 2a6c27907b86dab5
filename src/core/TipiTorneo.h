#pragma once
// The tournament types: one entry per letter that `TipoAccoppiamento` (field 48 of the tournament
// record) can hold, with everything the program decides from that letter. Callers ask this table
// instead of comparing letters.
#include <QChar>
#include <QString>

#include <vector>

namespace talmor {

// The tie-break that the scoring run writes into Buholz (and Scarto for the Buchholz family).
enum class Spareggio {
    Nessuno,          // Buholz and Scarto 0
    Buchholz,         // Buholz: sum of the opponents' points; Scarto: lowest opponent score
    SonnebornBerger,  // Buholz: Sonneborn-Berger; Scarto 0
};

// What the automatic pairing ("Elaborazione Automatica") does for the type.
enum class Accoppiamento {
    NonSupportato,       // "Tipo di elaborazione non supportata"
    Italiana,            // the round-robin table
    ItaloSvizzero,       // the Italo-Swiss pairing
    Svizzero,            // the first Swiss round; later rounds go to Ondrel
    SvizzeroAccelerato,  // the first accelerated Swiss round; later rounds go to Ondrel
    Nessuno,             // ends without a message
};

struct TipoTorneo {
    QChar lettera;         // a NUL character for the entry of an unknown letter
    QString testo;         // the entry of the base-data window's list ("U - Ind.Svizz.Iper-Accelerato")
    QString descrizione;   // funDescrizioneTipoTorneo's text ("U - Ind.Svizzero Iper-Accelerato")
    bool squadre;          // a team tournament (E, F)
    Spareggio spareggio;
    Accoppiamento accoppiamento;
    QString icona;         // the picture of the event window's member grid (ICONE\flag_svi.ico), or none
    QString omologazione;  // the pairing system the homologation tables name ("Individuale Svizzero"), or none
};

// Every type in the order of the base-data window's list: A, B, C, D, E, F, I, S, T, U.
const std::vector<TipoTorneo> &tipiAccoppiamento();

// The type whose letter is exactly `lettera` (one upper-case character, nothing around it); any other
// text, "s" or "S - Individuale Svizzero" included, gives the entry of an unknown type: no letter,
// empty texts, individual, no tie-break, not paired ("Tipo di elaborazione non supportata").
const TipoTorneo &tipoTorneo(const QString &lettera);

// The list text of a type letter; empty when unknown.
QString testoTipoAccoppiamento(QChar lettera);

}  // namespace talmor
