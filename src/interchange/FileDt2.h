#pragma once
// FileDt2, the ten-line text copy of a tournament's base values, tornei\<NomeFile>.dt2, and the
// recovery of the tournament record from it ("Converti file dt3 da file dt2").
//
// Lines, each ended by CR LF: NumeroGiocatori, NumeroTurni, TurnoInCorso, TurnoAttivo (the four in the
// signed-number form: " 24", " 9"), Titolo1, Titolo2, Titolo3, TipoAccoppiamento, NomeArchivioElo,
// TipoTabellaElo (the six texts unquoted, exactly as the state holds them, trailing blanks included).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talmor {

class Installazione;
struct Stato;

// The file's bytes for the state.
QByteArray testoFileDt2(const Stato &stato);
// Writes tornei\<NomeFile>.dt2 new. A NomeFile that is not a valid file stem is error 52.
void scriviFileDt2(const Installazione &inst, const Stato &stato);

// The ten lines of tornei\<nome>.dt2, whole lines. 53 when the file is missing, 62 when it has fewer
// than ten lines.
QStringList leggiFileDt2(const Installazione &inst, const QString &nome);

// Sets record 1 of tornei\<nome>.dt3 (zero bytes when the file is new) from the ten lines: NomeFile
// (the name), the titles (lines 5 to 7), NumeroGiocatori, NumeroTurni, TurnoInCorso, TurnoAttivo (lines
// 1 to 4 read leniently, written as digits without blanks), TipoAccoppiamento (the first character of
// line 8), NomeArchivioElo (line 9), TipoTabellaElo (the first two characters of line 10); every other
// byte of the record stays as it was.
void recuperaDt3DaDt2(const Installazione &inst, const QString &nome, const QStringList &righe);

}  // namespace talmor
