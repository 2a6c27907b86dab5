/*
 * Exchanges one round with the KVT engine through files in its folder. preparaIngressoKVT removes
 * any old answer and writes the input, the caller runs the engine, rispostaKVTPresente looks for
 * the answer, and completaTurnoKVT turns it into the tournament's round file. All three derive the
 * answer's name from TurnoInCorso + 1, so the state must not advance between them.
 */
#include "interchange/TurnoKVT.h"

#include <QFile>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "interchange/FileKVT.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

const QString kNonSiPuoProseguire = QStringLiteral("Non si può proseguire");

// The lines of a text file's bytes (CR LF, CR or LF), a last line end closing the last line.
int contaRighe(const QByteArray &b) {
    int righe = 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\r') {
            ++righe;
            // The LF of a CR LF pair is skipped, or the pair would count as two lines: "5", CR LF,
            // "3" gives 2, one for the pair and one for the unclosed last line.
            if (i + 1 < b.size() && b[i + 1] == '\n') ++i;
        } else if (b[i] == '\n') {
            ++righe;
        }
    }
    if (!b.isEmpty() && b.back() != '\r' && b.back() != '\n') ++righe;
    return righe;
}

}  // namespace

QString scrittoIngressoKVT() { return QStringLiteral("KVT\\KVTin.svz"); }
QString scrittoBatchKVT() { return QStringLiteral("kvt\\kvt.bat"); }
QString scrittoRispostaKVT(int turno) { return QStringLiteral("kvt\\turno ") + cifre(turno) + QStringLiteral(".kvt"); }

std::optional<Messaggio> rifiutoTurnoKVT(const Stato &s) {
    if (s.TurnoAttivo >= s.TurnoInCorso) return std::nullopt;
    return Messaggio{QStringLiteral("Attenzione: mancano i risultati del turno n.") + Str(s.TurnoInCorso) +
                         QLatin1Char('\n') + kNonSiPuoProseguire,
                     Pulsanti::OK, Icona::Critica, 1, QString()};
}

Messaggio messaggioNessunaRispostaKVT() {
    return {QStringLiteral("Attenzione! KVT non ha scritto il nuovo turno") + QLatin1Char('\n') + kNonSiPuoProseguire,
            Pulsanti::OK, Icona::Critica, 1, QString()};
}

void preparaIngressoKVT(const Installazione &inst, const Stato &s) {
    const QString risposta = inst.percorso(scrittoRispostaKVT(s.TurnoInCorso + 1));
    // A leftover answer would make rispostaKVTPresente true even if the engine wrote nothing, so
    // one that cannot be deleted stops the run with error 75.
    if (QFile::exists(risposta) && !QFile::remove(risposta)) throw ErroreBasic(75);
    const QByteArray testo = testoFileKVT(s, leggiGiocatoriPerKVT(inst, s), {}, VarianteKVT::Motore);
    FileTestoScrittura f(inst.percorso(scrittoIngressoKVT()));
    f.scrivi(daCp1252(testo));
    f.chiudi();
}

bool rispostaKVTPresente(const Installazione &inst, const Stato &s) {
    return QFile::exists(inst.percorso(scrittoRispostaKVT(s.TurnoInCorso + 1)));
}

void completaTurnoKVT(const Installazione &inst, const Stato &s) {
    const int r = s.TurnoInCorso + 1;
    const FileDelTorneo file = FileDelTorneo::corrente(inst, s);
    const QString turno = file.turno(r);
    FileCopy(inst.percorso(scrittoRispostaKVT(r)), turno);

    QByteArray copia;
    {
        QFile f(turno);
        if (!f.open(QIODevice::ReadOnly)) throw ErroreBasic(75);
        copia = f.readAll();
    }
    std::vector<int> ritirati;
    {
        FileCasuale fg = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
        const long long record = arrotonda(double(fg.lunghezza()) / 512.0);
        for (long long n = 1; n <= record; ++n)
            if (fg.leggiRecord(int(n), layoutRecordGiocatore()).get("Ritirato") == QLatin1String("R"))
                ritirati.push_back(int(n));
    }
    FileTestoScrittura f(turno, FileTestoScrittura::Modo::Accoda);
    // An unclosed last line is closed first, or the first number appended would run on from it.
    if (!copia.isEmpty() && copia.back() != '\r' && copia.back() != '\n') f.scriviRiga();
    // With 11 players the target is 2 x 5 = 10 lines: an answer of 8 lines gets two "0" lines, one
    // of 10 or more gets none.
    for (int righe = contaRighe(copia); righe < 2 * (std::max(0, int(s.NumeroGiocatori)) / 2); ++righe)
        f.scriviRiga(QStringLiteral("0"));
    for (int n : ritirati) f.scriviRiga(cifre(n));
    f.chiudi();
}

}  // namespace talmor
