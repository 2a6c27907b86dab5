#pragma once
// The national rating table tabelle\TabellaA.Elo: 505 integers read item by item (commas, blanks or
// line ends between them): 101 entries "low difference, high difference, expected percentage"
// (TabellaDifferenze, a difference being the player's rating minus the opponent's) and 101 entries
// "percentage, performance difference" (TabellaPercentuali). Items after the 505th are not read.
//
// Every rating figure needs the table whole, so its faults are errors of the command that reads it
// (ErroreBasic): the file missing 53, fewer than 505 items 62, an item that is not a 16-bit whole
// number 13, a difference outside every band 9.
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace talmor {

class Installazione;

// The table's path as the program spells it (names are matched without regard to case).
inline const QString kPercorsoTabellaElo = QStringLiteral("tabelle\\TabellaA.Elo");

class TabellaElo {
public:
    struct BandaDifferenze {
        std::int16_t basso, alto;  // both inclusive
        std::int16_t percentuale;  // the expected score in percent
    };
    struct VocePercentuale {
        std::int16_t percentuale;
        std::int16_t differenza;  // rating points above the opponents' average
    };

    // Reads the table from a real path; errors as above.
    static TabellaElo leggi(const QString &percorso);
    // The table of the installation, read from its file once and kept while the file stays the same
    // (same real path, size and modification time): every rating computation takes it once, and a
    // table replaced or removed on disk is seen at the next one.
    static std::shared_ptr<const TabellaElo> di(const Installazione &inst);

    const std::vector<BandaDifferenze> &differenze() const { return differenze_; }
    const std::vector<VocePercentuale> &percentuali() const { return percentuali_; }

    // The expected score of one game: the percentage of the first band, in file order, that holds
    // the difference, divided by 100. No band: error 9.
    double probabilitaAttesa(std::int16_t differenza) const;
    // The performance difference of the first entry whose percentage equals `percentuale`
    // (a numeric comparison), or nothing.
    std::optional<int> differenzaPerformance(double percentuale) const;

private:
    std::vector<BandaDifferenze> differenze_;
    std::vector<VocePercentuale> percentuali_;
};

// The expected score of one game for the difference between the player's rating and the opponent's.
double funProbabilitaAttesa(const Installazione &inst, std::int16_t differenza);

// A rating difference, computed in wide integers from ratings of any size the fields can hold, as the
// 16-bit difference that the lookups take: beyond -32768 or 32767 it is that end, which the table's
// outer bands reach, so no rating ever overflows the difference.
std::int16_t differenzaElo(long long differenza);
// The performance of a player whose opponents average `media` and who scored `percentuale` percent:
// the average plus the entry's performance difference; 0 for a percentage of 0 (whatever the table
// holds) and for a percentage the table does not hold.
double funPerformanceDaPercentuale(const Installazione &inst, double media, double percentuale);

}  // namespace talmor
