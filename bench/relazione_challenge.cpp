// The circuit report surface on a listing of 5,000 rows by 40 columns: the new text document, the
// append, the web page and a date sort (each wanted under 500 ms), and the printout to the
// recording printer (under 1 s). Each runs three times on a fresh grid; the best time is kept.
#include <QCoreApplication>
#include <QDate>

#include <chrono>
#include <cstdio>
#include <functional>

#include "circuits/RelazioneChallenge.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/StampanteRegistrata.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {
constexpr int kRighe = 5000;
constexpr int kColonne = 40;

// Column 1 holds dates, the others names and numbers with decimal commas.
void riempi(GridData &g) {
    g.setCols(kColonne);
    g.setRows(kRighe + 1);
    for (int c = 0; c < kColonne; ++c) {
        g.setTextMatrix(0, c, c == 1 ? QStringLiteral("Data") : QStringLiteral("Col %1").arg(c));
        g.setColWidth(c, 600 + 15 * (c % 7));
    }
    const QDate base(1995, 1, 1);
    for (int r = 1; r <= kRighe; ++r)
        for (int c = 0; c < kColonne; ++c)
            g.setTextMatrix(r, c,
                            c == 1 ? base.addDays((r * 7919) % 12000).toString(QStringLiteral("dd/MM/yyyy"))
                                   : c % 3 ? QStringLiteral("NOME %1").arg(r * c % 997)
                                           : QStringLiteral("%1,5").arg(r % 100));
}

double misura(const std::function<void(GridData &)> &passo) {
    double meglio = 1e9;
    for (int i = 0; i < 3; ++i) {
        GridData g;
        riempi(g);
        const auto t0 = std::chrono::steady_clock::now();
        passo(g);
        meglio = std::min(meglio, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return meglio;
}
}  // namespace

int main(int argc, char **argv) {
    QCoreApplication a(argc, argv);
    InstallazioneTemp inst;
    const Installazione i(inst.cartella());
    const TitoliChallenge titoli{QStringLiteral("Circuito"), QStringLiteral("Giovanile"), QStringLiteral("2026")};
    const QDate oggi(2026, 12, 21);
    const QString documento = i.percorso(QStringLiteral("txt\\bench.txt"));
    struct Passo {
        const char *nome;
        double limite;
        std::function<void(GridData &)> f;
    } passi[] = {
        {"nuovo documento", 500,
         [&](GridData &g) { scriviDocumentoChallenge(documento, righeNuovoDocumentoChallenge(g, titoli, "Elenco", oggi), false); }},
        {"aggiunta", 500,
         [&](GridData &g) { scriviDocumentoChallenge(documento, righeAggiuntaDocumentoChallenge(g, "Elenco", oggi), true); }},
        {"pagina", 500,
         [&](GridData &g) { scriviPaginaChallenge(i, "html\\bench.html", righePaginaChallenge(titoli, "Elenco", g)); }},
        {"ordinamento per data", 500, [&](GridData &g) { ordinaGrigliaChallenge(g, 1); }},
        {"stampa", 1000,
         [&](GridData &g) {
             StampanteRegistrata p;
             stampaGrigliaChallenge(p, g, titoli, "Elenco", oggi, 1);
         }},
    };
    int lenti = 0;
    for (const Passo &p : passi) {
        const double ms = misura(p.f);
        std::printf("%-22s %8.1f ms (limite %4.0f)%s\n", p.nome, ms, p.limite, ms > p.limite ? "  LENTO" : "");
        lenti += ms > p.limite;
    }
    return lenti ? 1 : 0;
}
