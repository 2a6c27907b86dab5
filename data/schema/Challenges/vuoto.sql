-- The empty database of a circuit: "Nuova Challenge" copies it to Challenges\<circuit>.mdb.

-- One row per linked tournament player per tournament taken into the circuit.
CREATE TABLE PerformancesIndividuali (
    idGiocatore TEXT(6),
    idTorneo TEXT(3),
    Performance LONG,
    Posizione LONG,
    EloIniziale LONG,
    VariazioneElo LONG,
    EloIngresso YESNO,
    Qualificazione YESNO,
    DatoVittoria TEXT(5),
    Punti DOUBLE,
    ST1 DOUBLE
);

-- One row per tournament taken in; texts as wide as the fields of the tournament record.
CREATE TABLE Tornei (
    idTorneo TEXT(3),
    DataAggiornamento DATETIME,
    DataInizio DATETIME,
    DataFine DATETIME,
    OrarioInizio TEXT(5),
    Localita TEXT(20),
    Provincia TEXT(2),
    CircoloOrg TEXT(2),
    Denominazione TEXT(20),
    Responsabile TEXT(20),
    TelResponsabile TEXT(14),
    Arbitro TEXT(20),
    Status TEXT(1),
    NumPartecipanti LONG,
    MediaElo LONG,
    TipoGara TEXT(12),
    Validita TEXT(1),
    Vincitore TEXT(25),
    VincitoreP TEXT(25),
    VincitoreG TEXT(25),
    VincitoreC TEXT(25),
    VincitoreA TEXT(25),
    NomeFileTorneo TEXT(40),
    TempoRiflessione TEXT(10),
    NumeroTurni LONG,
    Regolamento TEXT(10),
    EloItalia YESNO,
    Titolo1 TEXT(30),
    Titolo2 TEXT(30),
    Titolo3 TEXT(30),
    NumeroGiocatori LONG,
    TurnoInCorso LONG,
    TurnoAttivo LONG,
    TipoTorneo TEXT(3),
    NomeArchivioElo TEXT(20),
    TipoTabellaElo TEXT(2),
    TipoAccoppiamento TEXT(1)
);

-- The circuit's copy of the archive rows of its players: the columns of the local archive's Anagrafe.
CREATE TABLE Anagrafe (
    idCodice LONG CONSTRAINT PrimaryKey PRIMARY KEY,
    CognomeNome TEXT(50),
    Sesso TEXT(1),
    Indirizzo TEXT(50),
    CAP TEXT(5),
    Citta TEXT(50),
    SiglaProvincia TEXT(2),
    Telefono TEXT(20),
    Email TEXT(30),
    DataDiNascita DATETIME,
    FasciaEta TEXT(1),
    Categoria TEXT(2),
    idCircolo TEXT(2),
    idScuola LONG,
    EloItalia LONG,
    KappaEloItalia LONG,
    CodiceFSI TEXT(10),
    EloFide LONG,
    CodiceIndividualeFIDE TEXT(12),
    NazioneFIDE TEXT(12),
    DataInserimento DATETIME,
    DataAggiornamento DATETIME
);

-- The pages of the circuit's web report, one row a listing.
CREATE TABLE ElencoPagineHTML (
    IdStampa LONG
);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (1);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (2);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (3);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (4);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (5);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (6);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (7);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (8);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (9);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (10);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (11);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (12);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (13);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (14);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (15);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (16);
INSERT INTO ElencoPagineHTML (IdStampa) VALUES (17);
