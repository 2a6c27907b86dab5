#pragma once
// Checks of a recorded print job against the operations expected, one by one.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/StampanteRegistrata.h"
#include "support/StampaValori.h"

namespace talmor::test {

struct OperazioneAttesa {
    StampanteRegistrata::Tipo tipo;
    double x, y;
    QString testo;
    double dimensione;
    int pagina;
};

// Every operation in order; with `orientamento`, each must also fall on a page of that orientation.
inline void confrontaOperazioni(const std::vector<StampanteRegistrata::Operazione> &fatte,
                                const std::vector<OperazioneAttesa> &attese,
                                std::optional<Orientamento> orientamento = std::nullopt) {
    ASSERT_EQ(fatte.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fatte[i].tipo, attese[i].tipo);
        EXPECT_EQ(fatte[i].x, attese[i].x);
        EXPECT_EQ(fatte[i].y, attese[i].y);
        EXPECT_EQ(fatte[i].testo, attese[i].testo);
        EXPECT_EQ(fatte[i].dimensione, attese[i].dimensione);
        EXPECT_EQ(fatte[i].pagina, attese[i].pagina);
        if (orientamento) {
            EXPECT_EQ(fatte[i].orientamento, *orientamento);
        }
    }
}

}  // namespace talmor::test
