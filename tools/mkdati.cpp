// talmor-mkdati: converts the reference data of data/source/ into installation data at build time,
// so that no table of the installation is typed by hand.
//
//   talmor-mkdati provreg PROVINCE.csv REGIONI.csv DATABASE.mdb
//       fills table ProvReg (Sigla, Provincia, Popolazione, Regione) of the archive database, which
//       talmor-mkdb has made from its schema, with one row a row of PROVINCE.csv, in the file's
//       order, the values as they stand in the file (region names included). REGIONI.csv is the
//       cross-check: the same region names, spelled the same, with the same number of provinces and
//       the same population sums. Any disagreement stops the build.
//   talmor-mkdati regprov PROVINCE.csv REG_PROV.DAT
//       writes tabelle\reg_prov.dat, the province table of the circuit's geographic statistics: one
//       record a line, "AG","Agrigento",419847,"Sicilia" (code, name, population, region, as in
//       ProvReg), in the order of the province code, Windows-1252, CR LF. A double quote in a text
//       would end its item for the reader and stops the build.
//   talmor-mkdati nazionifide FIDE.csv NAZIONIFIDE.txt
//       writes tabelle\nazionifide.txt as funNomeNazioneFIDE reads it: one line a federation, the
//       three-letter code in columns 1 to 3, " - " in columns 4 to 6, the name from column 7; the
//       Italian name (nome_it), or the English one (nome_en) where the CSV has no Italian name. A
//       comma would end the entry for the reader, so commas are dropped from names (the blank after
//       one stays: "Isole Vergini, U.S.A." becomes "Isole Vergini U.S.A."); a double quote would start
//       a quoted item and stops the build.
//   talmor-mkdati tabellaelo PD.csv DP.csv TABELLAA.ELO
//       writes tabelle\TabellaA.Elo, the national rating table, from FIDE's two published tables:
//       PD.csv (d_from, d_to, pd_high, pd_low: the expected score for a rating difference) and DP.csv
//       (p, dp: the rating difference for a score fraction). The file holds 505 integers, one entry a
//       line, items separated by commas: first 101 difference bands "low,high,percent" (a difference
//       being the player's rating minus the opponent's), then 101 entries "percent,difference" for
//       the percentages 0 to 100 in order. The bands are FIDE's rows as they stand for the
//       higher-rated side (pd_high), the first row widened to its mirror (-3..3 gives 50), then the
//       mirrored rows for the lower-rated side (pd_low) from -10..-4 down; the open last row ("> 735")
//       reaches the 16-bit bounds 32767 and -32768, so that every difference lies in one band. The
//       build stops unless the rows run on without gaps from 0, pd_high + pd_low is 1.00 in every
//       row, pd_high never falls, and the dp table has every percentage once, never falls and is
//       symmetric (dp(p) = -dp(1 - p)).
//
// The CSV files are UTF-8 with a header line, comma-separated, fields with commas in double quotes
// (a doubled quote inside stands for one). Every text that goes into the installation must have a
// Windows-1252 code. Text files are written in Windows-1252 with CR LF line ends.
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/Testo.h"

using namespace talmor;

namespace {

struct Errore : std::runtime_error {
    explicit Errore(const QString &m) : std::runtime_error(m.toStdString()) {}
};

// A CSV file: the header's names and the rows, each as many fields as the header has.
struct Csv {
    QString file;
    QStringList intestazione;
    QList<QStringList> righe;

    int colonna(const QString &nome) const {
        const int i = int(intestazione.indexOf(nome));
        if (i < 0) throw Errore(file + QStringLiteral(": no column \"") + nome + u'"');
        return i;
    }
};

Csv leggiCsv(const QString &percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) throw Errore(QStringLiteral("cannot read ") + percorso);
    QByteArray byte = f.readAll();
    if (byte.startsWith("\xEF\xBB\xBF")) byte.remove(0, 3);
    const QString t = QString::fromUtf8(byte);
    if (t.contains(QChar::ReplacementCharacter)) throw Errore(percorso + QStringLiteral(": not UTF-8"));

    QList<QStringList> righe;
    QStringList riga;
    QString campo;
    bool traVirgolette = false, campoIniziato = false;
    int numeroRiga = 1;
    auto chiudiRiga = [&] {
        riga << campo;
        if (!(riga.size() == 1 && riga.first().isEmpty() && !campoIniziato)) righe << riga;
        riga.clear();
        campo.clear();
        campoIniziato = false;
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (traVirgolette) {
            if (c == u'"') {
                if (i + 1 < t.size() && t.at(i + 1) == u'"') {
                    campo += u'"';
                    ++i;
                } else {
                    traVirgolette = false;
                }
            } else {
                if (c == u'\n') ++numeroRiga;
                campo += c;
            }
        } else if (c == u'"') {
            if (!campo.isEmpty())
                throw Errore(percorso +
                             QStringLiteral(":%1: quote inside an unquoted field").arg(numeroRiga));
            traVirgolette = campoIniziato = true;
        } else if (c == u',') {
            riga << campo;
            campo.clear();
            campoIniziato = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < t.size() && t.at(i + 1) == u'\n') ++i;
            chiudiRiga();
            ++numeroRiga;
        } else {
            campo += c;
            campoIniziato = true;
        }
    }
    if (traVirgolette) throw Errore(percorso + QStringLiteral(": unterminated quoted field"));
    if (campoIniziato || !campo.isEmpty() || !riga.isEmpty()) chiudiRiga();
    if (righe.isEmpty()) throw Errore(percorso + QStringLiteral(": no header line"));

    Csv csv;
    csv.file = percorso;
    csv.intestazione = righe.takeFirst();
    for (int i = 0; i < righe.size(); ++i)
        if (righe[i].size() != csv.intestazione.size())
            throw Errore(percorso + QStringLiteral(": data row %1 has %2 fields, the header %3")
                                        .arg(i + 1)
                                        .arg(righe[i].size())
                                        .arg(csv.intestazione.size()));
    csv.righe = righe;
    return csv;
}

// A text for the installation: no blanks around it, not empty, every character in Windows-1252,
// no control characters.
QString testoPulito(const Csv &csv, int riga, const QString &valore, const QString &cosa) {
    const QString v = valore.trimmed();
    const QString dove = csv.file + QStringLiteral(": data row %1: ").arg(riga + 1) + cosa;
    if (v.isEmpty()) throw Errore(dove + QStringLiteral(" is empty"));
    if (!inCp1252(v))
        throw Errore(dove + QStringLiteral(" \"") + v + QStringLiteral("\" is not Windows-1252"));
    for (QChar c : v)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            throw Errore(dove + QStringLiteral(" has a control character"));
    return v;
}

long long intero(const Csv &csv, int riga, const QString &valore, const QString &cosa) {
    static const QRegularExpression cifre(QStringLiteral("^[0-9]{1,9}$"));
    if (!cifre.match(valore.trimmed()).hasMatch())
        throw Errore(csv.file + QStringLiteral(": data row %1: ").arg(riga + 1) + cosa +
                     QStringLiteral(" \"") + valore + QStringLiteral("\" is not a whole number"));
    return valore.trimmed().toLongLong();
}

int provreg(const QString &fileProvince, const QString &fileRegioni, const QString &database) {
    const Csv province = leggiCsv(fileProvince);
    const Csv regioni = leggiCsv(fileRegioni);
    const int cSigla = province.colonna(QStringLiteral("sigla"));
    const int cProvincia = province.colonna(QStringLiteral("provincia"));
    const int cRegione = province.colonna(QStringLiteral("regione"));
    const int cPopolazione = province.colonna(QStringLiteral("popolazione"));
    const int rRegione = regioni.colonna(QStringLiteral("regione"));
    const int rPopolazione = regioni.colonna(QStringLiteral("popolazione"));
    const int rProvince = regioni.colonna(QStringLiteral("province"));
    if (province.righe.isEmpty()) throw Errore(fileProvince + QStringLiteral(": no provinces"));

    static const QRegularExpression sigla(QStringLiteral("^[A-Z]{2}$"));
    struct Riga {
        QString sigla, provincia, regione;
        long long popolazione;
    };
    QList<Riga> righe;
    QSet<QString> sigle;
    QMap<QString, QPair<long long, int>> perRegione;  // population, provinces
    for (int i = 0; i < province.righe.size(); ++i) {
        const QStringList &r = province.righe[i];
        Riga p{testoPulito(province, i, r[cSigla], QStringLiteral("sigla")),
               testoPulito(province, i, r[cProvincia], QStringLiteral("provincia")),
               testoPulito(province, i, r[cRegione], QStringLiteral("regione")),
               intero(province, i, r[cPopolazione], QStringLiteral("popolazione"))};
        if (!sigla.match(p.sigla).hasMatch())
            throw Errore(fileProvince + QStringLiteral(": sigla \"") + p.sigla +
                         QStringLiteral("\" is not two capitals"));
        if (sigle.contains(p.sigla))
            throw Errore(fileProvince + QStringLiteral(": sigla ") + p.sigla +
                         QStringLiteral(" given twice"));
        sigle.insert(p.sigla);
        perRegione[p.regione].first += p.popolazione;
        perRegione[p.regione].second += 1;
        righe << p;
    }

    // The cross-check against regioni.csv: region names exactly as spelled in province.csv.
    QSet<QString> viste;
    for (int i = 0; i < regioni.righe.size(); ++i) {
        const QStringList &r = regioni.righe[i];
        const QString nome = testoPulito(regioni, i, r[rRegione], QStringLiteral("regione"));
        if (viste.contains(nome))
            throw Errore(fileRegioni + QStringLiteral(": region ") + nome + QStringLiteral(" given twice"));
        viste.insert(nome);
        if (!perRegione.contains(nome))
            throw Errore(fileRegioni + QStringLiteral(": region \"") + nome +
                         QStringLiteral("\" is not spelled so by any province of ") + fileProvince);
        const long long pop = intero(regioni, i, r[rPopolazione], QStringLiteral("popolazione"));
        const long long n = intero(regioni, i, r[rProvince], QStringLiteral("province"));
        if (pop != perRegione[nome].first || n != perRegione[nome].second)
            throw Errore(QStringLiteral("%1: region %2: %3 inhabitants in %4 provinces, but %5 sums %6 in %7")
                             .arg(fileRegioni, nome)
                             .arg(pop)
                             .arg(n)
                             .arg(fileProvince)
                             .arg(perRegione[nome].first)
                             .arg(perRegione[nome].second));
    }
    for (auto it = perRegione.cbegin(); it != perRegione.cend(); ++it)
        if (!viste.contains(it.key()))
            throw Errore(fileProvince + QStringLiteral(": region \"") + it.key() +
                         QStringLiteral("\" is not in ") + fileRegioni);

    try {
        Database db(database);
        Transazione t(db);
        db.esegui(QStringLiteral("DELETE FROM ProvReg"));
        for (const Riga &p : righe)
            db.esegui(QStringLiteral(
                          "INSERT INTO ProvReg (Sigla, Provincia, Popolazione, Regione) VALUES (?, ?, ?, ?)"),
                      {p.sigla, p.provincia, p.popolazione, p.regione});
        t.conferma();
    } catch (const ErroreBasic &e) {
        throw Errore(database + QStringLiteral(": error %1: ").arg(e.numero()) + e.descrizione());
    }
    return 0;
}

// Writes the lines anew (Windows-1252, CR LF); no file is left behind on a failure.
void scriviRighe(const QString &uscita, const QStringList &righe) {
    try {
        QFile::remove(uscita);
        FileTestoScrittura f(uscita);
        for (const QString &riga : righe) f.scriviRiga(riga);
        f.chiudi();
    } catch (const ErroreBasic &e) {
        QFile::remove(uscita);
        throw Errore(uscita + QStringLiteral(": error %1").arg(e.numero()));
    }
}

int regprov(const QString &fileProvince, const QString &uscita) {
    const Csv province = leggiCsv(fileProvince);
    const int cSigla = province.colonna(QStringLiteral("sigla"));
    const int cProvincia = province.colonna(QStringLiteral("provincia"));
    const int cRegione = province.colonna(QStringLiteral("regione"));
    const int cPopolazione = province.colonna(QStringLiteral("popolazione"));
    QMap<QString, QString> righe;  // by code
    for (int i = 0; i < province.righe.size(); ++i) {
        const QStringList &r = province.righe[i];
        const QString sigla = testoPulito(province, i, r[cSigla], QStringLiteral("sigla"));
        const QString nome = testoPulito(province, i, r[cProvincia], QStringLiteral("provincia"));
        const QString regione = testoPulito(province, i, r[cRegione], QStringLiteral("regione"));
        const long long popolazione = intero(province, i, r[cPopolazione], QStringLiteral("popolazione"));
        for (const QString &t : {sigla, nome, regione})
            if (t.contains(u'"')) throw Errore(fileProvince + QStringLiteral(": a double quote in ") + t);
        if (righe.contains(sigla)) throw Errore(fileProvince + QStringLiteral(": sigla ") + sigla + QStringLiteral(" given twice"));
        righe.insert(sigla, QStringLiteral("\"%1\",\"%2\",%3,\"%4\"").arg(sigla, nome).arg(popolazione).arg(regione));
    }
    if (righe.isEmpty()) throw Errore(fileProvince + QStringLiteral(": no provinces"));
    scriviRighe(uscita, righe.values());
    return 0;
}

int nazionifide(const QString &fileFide, const QString &uscita) {
    const Csv fide = leggiCsv(fileFide);
    const int cCodice = fide.colonna(QStringLiteral("codice"));
    const int cInglese = fide.colonna(QStringLiteral("nome_en"));
    const int cItaliano = fide.colonna(QStringLiteral("nome_it"));
    static const QRegularExpression codice(QStringLiteral("^[A-Z]{3}$"));
    QStringList righe;
    QSet<QString> codici;
    for (int i = 0; i < fide.righe.size(); ++i) {
        const QStringList &r = fide.righe[i];
        const QString c = testoPulito(fide, i, r[cCodice], QStringLiteral("codice"));
        if (!codice.match(c).hasMatch())
            throw Errore(fileFide + QStringLiteral(": code \"") + c +
                         QStringLiteral("\" is not three capitals"));
        if (codici.contains(c))
            throw Errore(fileFide + QStringLiteral(": code ") + c + QStringLiteral(" given twice"));
        codici.insert(c);
        const bool italiano = !r[cItaliano].trimmed().isEmpty();
        QString nome = testoPulito(fide, i, italiano ? r[cItaliano] : r[cInglese],
                                   italiano ? QStringLiteral("nome_it") : QStringLiteral("nome_en"));
        nome.remove(u',');
        if (nome.contains(u'"'))
            throw Errore(fileFide + QStringLiteral(": the name of ") + c +
                         QStringLiteral(" has a double quote"));
        righe << c + QStringLiteral(" - ") + nome;
    }
    if (righe.isEmpty()) throw Errore(fileFide + QStringLiteral(": no federations"));
    scriviRighe(uscita, righe);
    return 0;
}

// A fraction with two decimals ("0.64", "1.00") as a whole percentage 0..100.
int percentuale(const Csv &csv, int riga, const QString &valore, const QString &cosa) {
    static const QRegularExpression due(QStringLiteral("^([01])\\.([0-9]{2})$"));
    const auto m = due.match(valore.trimmed());
    const int p = m.hasMatch() ? m.captured(1).toInt() * 100 + m.captured(2).toInt() : -1;
    if (p < 0 || p > 100)
        throw Errore(csv.file + QStringLiteral(": data row %1: ").arg(riga + 1) + cosa +
                     QStringLiteral(" \"") + valore +
                     QStringLiteral("\" is not a fraction 0.00 to 1.00 with two decimals"));
    return p;
}

// A whole number that fits a 16-bit signed item of the table.
int intero16(const Csv &csv, int riga, const QString &valore, const QString &cosa) {
    static const QRegularExpression cifre(QStringLiteral("^-?[0-9]{1,5}$"));
    const QString v = valore.trimmed();
    const int n = cifre.match(v).hasMatch() ? v.toInt() : 99999;
    if (n < -32768 || n > 32767)
        throw Errore(csv.file + QStringLiteral(": data row %1: ").arg(riga + 1) + cosa +
                     QStringLiteral(" \"") + valore + QStringLiteral("\" is not a 16-bit whole number"));
    return n;
}

int tabellaElo(const QString &filePd, const QString &fileDp, const QString &uscita) {
    constexpr int kVoci = 101;
    // A conversion that stops leaves no table behind, not even one of an earlier build.
    QFile::remove(uscita);
    const Csv pd = leggiCsv(filePd);
    const Csv dp = leggiCsv(fileDp);
    const int cDa = pd.colonna(QStringLiteral("d_from"));
    const int cA = pd.colonna(QStringLiteral("d_to"));
    const int cAlto = pd.colonna(QStringLiteral("pd_high"));
    const int cBasso = pd.colonna(QStringLiteral("pd_low"));
    const int cP = dp.colonna(QStringLiteral("p"));
    const int cDp = dp.colonna(QStringLiteral("dp"));

    // The difference bands of the higher-rated side; the last row's empty d_to is FIDE's open "> d_from".
    struct Banda {
        int da, a, alto, basso;
    };
    QList<Banda> bande;
    for (int i = 0; i < pd.righe.size(); ++i) {
        const QStringList &r = pd.righe[i];
        const bool ultima = i == pd.righe.size() - 1;
        Banda b{intero16(pd, i, r[cDa], QStringLiteral("d_from")), 32767,
                percentuale(pd, i, r[cAlto], QStringLiteral("pd_high")),
                percentuale(pd, i, r[cBasso], QStringLiteral("pd_low"))};
        if (!ultima || !r[cA].trimmed().isEmpty()) b.a = intero16(pd, i, r[cA], QStringLiteral("d_to"));
        const QString dove = filePd + QStringLiteral(": data row %1: ").arg(i + 1);
        if (b.da != (i == 0 ? 0 : bande.last().a + 1))
            throw Errore(dove + QStringLiteral("d_from %1 does not follow the row before").arg(b.da));
        if (b.a < b.da) throw Errore(dove + QStringLiteral("d_to is below d_from"));
        if (ultima && b.a != 32767)
            throw Errore(dove + QStringLiteral("the last row must be open (d_to empty)"));
        if (b.alto + b.basso != 100) throw Errore(dove + QStringLiteral("pd_high + pd_low is not 1.00"));
        if (i == 0 ? b.alto != 50 : b.alto < bande.last().alto)
            throw Errore(dove + QStringLiteral("pd_high is not 0.50 in the first row or falls"));
        bande << b;
    }
    if (2 * bande.size() - 1 != kVoci)
        throw Errore(filePd + QStringLiteral(": %1 rows, the table takes 51").arg(bande.size()));

    QList<int> differenze(kVoci, 0);
    QList<bool> viste(kVoci, false);
    for (int i = 0; i < dp.righe.size(); ++i) {
        const QStringList &r = dp.righe[i];
        const int p = percentuale(dp, i, r[cP], QStringLiteral("p"));
        if (viste[p]) throw Errore(fileDp + QStringLiteral(": p %1% given twice").arg(p));
        viste[p] = true;
        differenze[p] = intero16(dp, i, r[cDp], QStringLiteral("dp"));
    }
    for (int p = 0; p < kVoci; ++p) {
        if (!viste[p]) throw Errore(fileDp + QStringLiteral(": no row for p %1%").arg(p));
        if (p > 0 && differenze[p] < differenze[p - 1])
            throw Errore(fileDp + QStringLiteral(": dp falls at p %1%").arg(p));
        if (differenze[p] != -differenze[100 - p])
            throw Errore(
                fileDp +
                QStringLiteral(": dp at p %1% is not the opposite of dp at %2%").arg(p).arg(100 - p));
    }

    QStringList righe;
    auto voce = [](std::initializer_list<int> n) {
        QStringList t;
        for (int v : n) t << QString::number(v);
        return t.join(u',');
    };
    righe << voce({-bande[0].a, bande[0].a, bande[0].alto});
    for (int i = 1; i < bande.size(); ++i) righe << voce({bande[i].da, bande[i].a, bande[i].alto});
    for (int i = 1; i < bande.size(); ++i)
        righe << voce({bande[i].a == 32767 ? -32768 : -bande[i].a, -bande[i].da, bande[i].basso});
    for (int p = 0; p < kVoci; ++p) righe << voce({p, differenze[p]});
    try {
        FileTestoScrittura f(uscita);
        for (const QString &riga : righe) f.scriviRiga(riga);
        f.chiudi();
    } catch (const ErroreBasic &e) {
        QFile::remove(uscita);
        throw Errore(uscita + QStringLiteral(": error %1").arg(e.numero()));
    }
    return 0;
}

int uso() {
    std::fprintf(stderr,
                 "usage: talmor-mkdati provreg PROVINCE.csv REGIONI.csv DATABASE.mdb\n"
                 "       talmor-mkdati regprov PROVINCE.csv REG_PROV.DAT\n"
                 "       talmor-mkdati nazionifide FIDE.csv NAZIONIFIDE.txt\n"
                 "       talmor-mkdati tabellaelo PD.csv DP.csv TABELLAA.ELO\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    QStringList a;
    for (int i = 1; i < argc; ++i) a << QFile::decodeName(argv[i]);
    try {
        if (a.size() == 4 && a[0] == QLatin1String("provreg")) return provreg(a[1], a[2], a[3]);
        if (a.size() == 3 && a[0] == QLatin1String("regprov")) return regprov(a[1], a[2]);
        if (a.size() == 3 && a[0] == QLatin1String("nazionifide")) return nazionifide(a[1], a[2]);
        if (a.size() == 4 && a[0] == QLatin1String("tabellaelo")) return tabellaElo(a[1], a[2], a[3]);
        return uso();
    } catch (const Errore &e) {
        std::fprintf(stderr, "talmor-mkdati: %s\n", e.what());
        return 1;
    }
}
