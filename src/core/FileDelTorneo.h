#pragma once
// The one way from a tournament's name to its files. Every file of a tournament lies in the folder
// tornei of the installation and is named by the tournament (its NomeFile) and an extension:
//   the record            tornei\<nome>.dt3
//   the player file       tornei\<nome>.plr
//   round file r          tornei\<nome>.<r>   (r in digits without blanks)
//   the database          tornei\<nome>.mdb
//   the team file         tornei\<nome>.sqd
// plus the text document of its reports, txt\<nome>.txt, and the federation's results file,
// txt\<nome>.csv. Each is given as the program spells it
// (`scritto`, relative to the installation, for Installazione::dir and ::kill and for tests) and
// as the real path (`percorso`, through Installazione::percorso). A new kind of file is one more
// value of Tipo and one row of the table in FileDelTorneo.cpp.
//
// The name is checked once, when the object is made: a name that nomeTorneoValido refuses (empty,
// blank, with "/" or "\", with control characters, "." or "..", longer than the record's NomeFile
// field) is error 52, so no path is ever made from it. The name is taken as given: callers remove the blanks around it first.
#include <QString>
#include <QStringList>

#include "platform/Percorsi.h"

namespace talmor {

class FileCasuale;
struct Stato;

class FileDelTorneo {
public:
    enum class Tipo {
        Record,          // .dt3
        Giocatori,       // .plr
        Turno,           // .<r>
        Database,        // .mdb
        Squadre,         // .sqd
        DocumentoTesto,  // txt\<nome>.txt
        TrasmissioneFSI,  // txt\<nome>.csv, the federation's results file
    };

    // The folder of the tournaments' files as the program spells it: "tornei".
    static QString cartella();
    // The real path of that folder in the installation.
    static QString percorsoCartella(const Installazione &inst);
    // A file of the folder tornei by its whole name (one listed by dir(), or a shipped one such as
    // the database template master.mdb): the spelling and the real path. The name is not checked:
    // it comes from the program or from a listing of the folder, never from the user.
    static QString scrittoInCartella(const QString &nomeFile);
    static QString percorsoInCartella(const Installazione &inst, const QString &nomeFile);

    // A tournament's stem: a valid file stem (nomeFileValido) of at most the 40 characters of the
    // record's NomeFile field, so that a damaged pointer file is never taken for a tournament name.
    static bool nomeTorneoValido(const QString &nome);
    // Error 52 when `nome` is not a valid tournament stem (nomeTorneoValido). The installation is copied.
    FileDelTorneo(const Installazione &inst, QString nome);
    // The tournament of the state: NomeFile without the blanks around it. Error 52 as above.
    static FileDelTorneo corrente(const Installazione &inst, const Stato &stato);

    const QString &nome() const { return nome_; }

    // The file of kind `tipo` as the program spells it ("tornei\Prova.dt3", "txt\Prova.txt");
    // `turno` is read only for Tipo::Turno.
    QString scritto(Tipo tipo, int turno = 0) const;
    // The same file's real path.
    QString percorso(Tipo tipo, int turno = 0) const;

    QString record() const { return percorso(Tipo::Record); }
    QString giocatori() const { return percorso(Tipo::Giocatori); }
    QString turno(int r) const { return percorso(Tipo::Turno, r); }
    QString database() const { return percorso(Tipo::Database); }
    QString squadre() const { return percorso(Tipo::Squadre); }
    QString documentoTesto() const { return percorso(Tipo::DocumentoTesto); }

    // The number of players registered: the player file's records of 512 bytes, 0 when the file
    // does not exist (a new tournament has none until its first registration).
    int giocatoriRegistrati() const;

    // The pattern of all the tournament's files in the folder tornei, as spelt: "tornei\<nome>.*".
    QString modello() const;
    // Their names (Basic Dir of the pattern): "Prova.dt3", "Prova.plr", "Prova.1", ...
    QStringList dir() const;

    // Opens a file of the tournament that is only to be read, with records of lunghezzaRecord bytes:
    // a missing file is error 53 and nothing is created (FileCasuale::Apertura::SoloEsistente).
    FileCasuale apriEsistente(Tipo tipo, int lunghezzaRecord, int turno = 0) const;

private:
    Installazione inst_;
    QString nome_;
};

}  // namespace talmor
