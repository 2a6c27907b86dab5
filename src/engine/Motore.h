#pragma once
// The program talmor-engine, the stand-in for the external pairing engines: started by the start
// scripts kvt/kvt.sh and ondrel/callondrel.sh as `talmor-engine kvt <folder>` or
// `talmor-engine ondrel <folder>`, it reads the files that the bridges write in that folder and
// writes the answer they read. It knows the tournament from those files and, for a Swiss round,
// from the current tournament's player records beside them, read only (engine/RegistriTorneo.h).
//
//   kvt:    reads KVTin.svz, pairs round TurnoInCorso + 1 with the Swiss core and writes
//           "turno <r>.kvt".
//   ondrel: reads SIGLA.5 for the set's base name, <base>.Cfg for the first group not titled
//           "ASSENTE", and that group's file; pairs the next round (Swiss with the Swiss core when
//           the header's title ends in "-SV", else Italo-Swiss) and rewrites the group file, under
//           the name it was found by, with the new pairs block.
//
// File names are matched without regard to case. An answer is written whole: a temporary file in
// the folder, then one rename. When an input cannot be read or no pairing exists nothing is written.
#include <QString>
#include <QStringList>

namespace talmor::engine {

// Runs one mode on `cartella` (a real path). ErroreMotore with the reason when no answer is written.
void eseguiKVT(const QString &cartella);
void eseguiOndrel(const QString &cartella);

// The program's main: the arguments after the program's name. Returns the exit status (0 when the
// answer is written); on failure one line goes to `errore`.
int mainMotore(const QStringList &argomenti, QString &errore);

}  // namespace talmor::engine
