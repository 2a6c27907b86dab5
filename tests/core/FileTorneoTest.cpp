// The tournament record file and the tournament state.
#include <QFile>

#include <gtest/gtest.h>

#include "core/FileTorneo.h"
#include "core/RecordTorneo.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A record with every field of the state filled, as the base-data window would write it.
Record recordProva() {
    // Fields not set here keep the bytes of a new record, which are zeros.
    Record r(layoutRecordTorneo());
    r.set("NomeFile", QStringLiteral("Prova"));
    r.set("Titolo1", QStringLiteral("T1"));
    r.set("Titolo2", QStringLiteral("T2"));
    r.set("Titolo3", QStringLiteral("T3"));
    // The count has a blank on each side of its digits to fill four characters; loading must
    // accept both.
    r.set("NumeroGiocatori", QStringLiteral(" 24 "));
    r.set("NumeroTurni", QStringLiteral("9 "));
    r.set("TurnoInCorso", QStringLiteral("3 "));
    r.set("TurnoAttivo", QStringLiteral("2 "));
    r.set("TipoAccoppiamento", QStringLiteral("A"));
    r.set("NomeArchivioElo", QStringLiteral("giov_crl"));
    r.set("TipoTabellaElo", QStringLiteral("2 "));
    r.set("Localita", QStringLiteral("Verona"));
    return r;
}

// NomeFile has to be set before loading, since it selects the file to read. A caller that passes
// no ok must judge success by the state it gets back.
Stato caricato(const InstallazioneTemp &inst, bool *ok = nullptr) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    bool esito = caricaFileDT2(Installazione(inst.cartella()), s);
    if (ok) *ok = esito;
    return s;
}

}  // namespace

// Offsets count from 0, so the last field, at 511, is the single final byte of the 512. Tests
// below overwrite bytes 441 and 472 directly and rely on these places.
TEST(RecordTorneo, LayoutMatchesTheFieldTable) {
    const LayoutRecord &l = layoutRecordTorneo();
    EXPECT_EQ(l.lunghezza(), 512);
    EXPECT_EQ(l.offset("NomeFile"), 287);
    EXPECT_EQ(l.offset("Titolo1"), 351);
    EXPECT_EQ(l.offset("NumeroGiocatori"), 441);
    EXPECT_EQ(l.offset("TipoTabellaElo"), 472);
    EXPECT_EQ(l.offset("Composizione"), 497);
    EXPECT_EQ(l.offset("TipoAccoppiamento"), 511);
}

TEST(FileTorneo, LoadsTheStateFromTheRecord) {
    InstallazioneTemp inst;
    inst.scrivi(QStringLiteral("tornei\\Prova.dt3"), recordProva().byte());
    bool ok;
    Stato s = caricato(inst, &ok);
    // The checks below mean something only after a successful load, so a failure stops the test
    // here.
    ASSERT_TRUE(ok);
    EXPECT_EQ(s.NumeroGiocatori, 24);
    EXPECT_EQ(s.NumeroTurni, 9);
    EXPECT_EQ(s.TurnoInCorso, 3);
    EXPECT_EQ(s.TurnoAttivo, 2);
    EXPECT_EQ(s.Titolo1, QStringLiteral("T1") + QString(28, QLatin1Char(' ')));  // trailing blanks kept
    EXPECT_EQ(s.TipoAccoppiamento, QStringLiteral("A"));
    EXPECT_EQ(s.NomeArchivioElo, QStringLiteral("giov_crl"));
    // The record holds only the mode's digit; loading turns it into the full text that the state
    // carries.
    EXPECT_EQ(s.TipoTabellaElo, QStringLiteral("2 - Elo Tagliato Performance Intera"));
}

TEST(FileTorneo, LoadFailsWhenThePlayerCountIsNotAnInteger) {
    struct Caso {
        QByteArray campo;
        bool riesce;
    } casi[] = {{"    ", false}, {QByteArray(4, '\0'), false}, {" 2x ", false}, {" 7  ", true}};
    for (const Caso &c : casi) {
        InstallazioneTemp inst(true);
        QByteArray b = recordProva().byte();
        // The four bytes are replaced directly, so that the zeros and the malformed text reach the
        // file exactly as given.
        b.replace(441, 4, c.campo);
        inst.scrivi(QStringLiteral("tornei\\Prova.dt3"), b);
        Stato s;
        s.NomeFile = QStringLiteral("Prova");
        // 77 differs from the 9 in the record, so a load that copied some fields before failing
        // would be noticed.
        s.NumeroTurni = 77;
        EXPECT_EQ(caricaFileDT2(Installazione(inst.cartella()), s), c.riesce) << c.campo.toStdString();
        if (!c.riesce) {
            EXPECT_EQ(s.NumeroTurni, 77);  // nothing of the state changed
        }
    }
    InstallazioneTemp vuota(true);
    Stato s;
    s.NomeFile = QStringLiteral("Assente");
    // A missing file is reported by the result, not by an error that escapes.
    EXPECT_FALSE(caricaFileDT2(Installazione(vuota.cartella()), s));
    // A name that would lead out of the folder also gives plain false here, although FileDelTorneo
    // raises error 52 for such names.
    s.NomeFile = QStringLiteral("../fuori");
    EXPECT_FALSE(caricaFileDT2(Installazione(vuota.cartella()), s));
}

TEST(FileTorneo, BlankRoundsAndUnknownRatingModes) {
    InstallazioneTemp inst(true);
    Record r = recordProva();
    // Blank rounds are read as 0 and the load succeeds, unlike a blank player count, which makes
    // it fail.
    r.set("NumeroTurni", QStringLiteral("  "));
    r.set("TipoTabellaElo", QStringLiteral("7 "));
    inst.scrivi(QStringLiteral("tornei\\Prova.dt3"), r.byte());
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    // Set before loading, to show that an unknown mode leaves the earlier choice in place.
    s.TipoTabellaElo = QStringLiteral("1 - Elo Intero Performance Tagliata");
    ASSERT_TRUE(caricaFileDT2(Installazione(inst.cartella()), s));
    EXPECT_EQ(s.NumeroTurni, 0);
    EXPECT_EQ(s.TipoTabellaElo, QStringLiteral("1 - Elo Intero Performance Tagliata"));  // mode 7 keeps it
    // Blanks and zero bytes both mean mode 0. This differs from an unknown digit: the earlier text
    // is replaced.
    for (QByteArray m : {QByteArray("  "), QByteArray(2, '\0')}) {
        QByteArray b = r.byte();
        b.replace(472, 2, m);
        inst.scrivi(QStringLiteral("tornei\\Prova.dt3"), b);
        ASSERT_TRUE(caricaFileDT2(Installazione(inst.cartella()), s));
        EXPECT_EQ(s.TipoTabellaElo, QStringLiteral("0 - Elo Intero Performance Intera"));
    }
}

TEST(FileTorneo, SaveWritesOnlyTheStateFieldsAndKeepsEveryOtherByte) {
    InstallazioneTemp inst(true);
    // The 16 extra bytes lie beyond the record's 512; saving must neither cut them off nor change
    // them.
    QByteArray vecchio = recordProva().byte() + QByteArray("0123456789ABCDEF");  // a 528-byte file
    inst.scrivi(QStringLiteral("tornei\\Prova.dt3"), vecchio);
    Stato s = caricato(inst);
    EXPECT_EQ(s.NumeroGiocatori, 24);  // loads like one of 512
    s.NumeroGiocatori = 24;
    s.NumeroTurni = 9;
    // A negative number fills both characters of its field, with no room for a blank.
    s.TurnoInCorso = -1;
    // Longer than the 30 characters of the field, so saving has to cut it.
    s.Titolo1 = QStringLiteral("Un titolo molto lungo che supera i trenta caratteri");
    s.TipoTabellaElo.clear();
    salvaDatiDt2(Installazione(inst.cartella()), s);
    QByteArray nuovo = inst.leggi(QStringLiteral("tornei\\Prova.dt3"));
    ASSERT_EQ(nuovo.size(), 528);
    EXPECT_EQ(nuovo.mid(512), QByteArray("0123456789ABCDEF"));
    // The player count is written with a blank before the digits and padded to four, while the
    // rounds below start at the first character: "9 ".
    EXPECT_EQ(nuovo.mid(441, 4), QByteArray(" 24 "));
    EXPECT_EQ(nuovo.mid(337, 2), QByteArray("9 "));
    EXPECT_EQ(nuovo.mid(445, 2), QByteArray("-1"));
    EXPECT_EQ(nuovo.mid(351, 30), QByteArray("Un titolo molto lungo che supe"));
    // An empty mode is stored as two blanks, not as a digit.
    EXPECT_EQ(nuovo.mid(472, 2), QByteArray("  "));
    // Every byte outside the state's fields is as it was.
    Record a(layoutRecordTorneo(), vecchio.left(512)), b(layoutRecordTorneo(), nuovo.left(512));
    // The same fields are emptied in both copies, so whatever difference remains must lie in bytes
    // that saving should not have touched.
    for (const char *campo : {"NomeFile", "Titolo1", "Titolo2", "Titolo3", "NumeroGiocatori", "NumeroTurni",
                              "TurnoInCorso", "TurnoAttivo", "TipoAccoppiamento", "NomeArchivioElo", "TipoTabellaElo"}) {
        a.set(campo, {});
        b.set(campo, {});
    }
    EXPECT_EQ(a.byte(), b.byte());
    // Loaded back: the cut title keeps its 30 characters.
    Stato t = caricato(inst);
    EXPECT_EQ(t.Titolo1, QStringLiteral("Un titolo molto lungo che supe"));
    // The empty mode does not come back empty: its two blanks load as mode 0.
    EXPECT_EQ(t.TipoTabellaElo, QStringLiteral("0 - Elo Intero Performance Intera"));
}

TEST(FileTorneo, SaveKeepsNulBytesOfFieldsItDoesNotWrite) {
    InstallazioneTemp inst(true);
    Record r(layoutRecordTorneo());
    // The player count is the one field that must be filled, because without an integer there the
    // load would fail.
    r.set("NumeroGiocatori", QStringLiteral(" 0"));
    inst.scrivi(QStringLiteral("tornei\\Prova.dt3"), r.byte());
    Stato s = caricato(inst);
    // Nothing is changed between loading and saving, so the zeros must survive a plain round trip
    // instead of turning into blanks.
    salvaDatiDt2(Installazione(inst.cartella()), s);
    QByteArray b = inst.leggi(QStringLiteral("tornei\\Prova.dt3"));
    EXPECT_EQ(b.mid(0, 3), QByteArray(3, '\0'));    // idTorneo never written
    EXPECT_EQ(b.mid(162, 25), QByteArray(25, '\0'));  // Vincitore
}

// Titles never written (characters of code 0) are left out of the status bar, as the grids leave
// them out; the separators stay.
TEST(FileTorneo, StatusBarLeavesOutTitlesNeverWritten) {
    Stato s;
    // Four letters and 26 zeros make up the 30 characters of a title field, as a record would
    // deliver them.
    s.Titolo1 = QStringLiteral("Open") + QString(26, QChar(u'\0'));
    s.Titolo2 = QString(30, QChar(u'\0'));
    s.Titolo3 = QString(30, QChar(u'\0'));
    s.NumeroTurni = 5;
    s.NomeFile = QStringLiteral("Prova");
    // Both empty titles keep their separators. No current round was set, so it shows as 0, and
    // each number brings a leading blank of its own, hence the double spaces.
    EXPECT_EQ(testoStatusBarTorneo(s), QStringLiteral("Open |    |  | Turno n.  0 di  5 | Prova"));
}
