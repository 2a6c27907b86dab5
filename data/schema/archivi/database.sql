-- The local archive archivi\database.mdb: every table and column, in their
-- order, with its kinds and text widths. "whole number" is LONG, "number" DOUBLE, "date" and
-- "time" DATETIME, "yes/no" YESNO, "counter" COUNTER. No column has a default: a column that a
-- writer does not set stays Null (a YESNO column reads False, as in Jet).
-- The keys of the archive are enforced here (a duplicate is error 3022), so the writers'
-- uniqueness is also checked by the database. ProvReg is filled at build time from
-- data/source/province.csv by talmor-mkdati; the other tables start empty.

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
CREATE INDEX CognomeNome ON Anagrafe (CognomeNome);

CREATE TABLE ArchivioElo (
    idCodice LONG NOT NULL,
    idArchivio TEXT(8) NOT NULL,
    idExCodiceArchivio LONG,
    EloCorrente LONG,
    KappaCorrente LONG,
    NumeroValutazioni LONG,
    NumeroValutazioniPeriodo LONG,
    MediaEloAvversari LONG,
    NumeroPartiteMedia LONG,
    NumeroPuntiMedia LONG,
    DataInserimento DATETIME,
    DataAggiornamento DATETIME,
    CONSTRAINT PrimaryKey PRIMARY KEY (idCodice, idArchivio)
);
CREATE INDEX idArchivio ON ArchivioElo (idArchivio);

CREATE TABLE Circoli (
    SiglaCircolo TEXT(2) CONSTRAINT PrimaryKey PRIMARY KEY,
    DenominazioneCircolo TEXT(50),
    IndirizzoCircolo TEXT(50),
    CAPCircolo TEXT(5),
    CittaCircolo TEXT(50),
    ProvinciaCircolo TEXT(2),
    ResponsabileCircolo TEXT(50),
    TelefonoResponsabileCircolo TEXT(50),
    EmailResponsabileCircolo TEXT(50),
    IdFSICircolo LONG
);

-- The widths of Provincia and Regione are not fixed by the data: 50, like the other names
-- of the archive; the longest in data/source/province.csv is 21 characters.
CREATE TABLE ProvReg (
    Sigla TEXT(2) CONSTRAINT PrimaryKey PRIMARY KEY,
    Provincia TEXT(50) NOT NULL,
    Popolazione LONG NOT NULL,
    Regione TEXT(50) NOT NULL
);

CREATE TABLE Scuole (
    idScuola LONG CONSTRAINT PrimaryKey PRIMARY KEY,
    TipoScuola TEXT(50),
    Denominazione TEXT(50),
    Citta TEXT(25),
    Provincia TEXT(2),
    NomeReferente TEXT(50),
    IndirizzoReferente TEXT(50),
    CAPReferente TEXT(5),
    CittaReferente TEXT(50),
    ProvinciaReferente TEXT(2),
    TelefonoReferente TEXT(50),
    RuoloReferente TEXT(50),
    email TEXT(50)
);

CREATE TABLE TorneiAggiornati (
    IDTorneo COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
    DataAggiornamento DATETIME,
    NomeArchivioElo TEXT(20),
    DataInizio DATETIME,
    DataFine DATETIME,
    OrarioInizio DATETIME,
    Localita TEXT(50),
    Provincia TEXT(2),
    CircoloOrg TEXT(20),
    Denominazione TEXT(20),
    Responsabile TEXT(20),
    TelResponsabile TEXT(14),
    Arbitro TEXT(20),
    MediaElo LONG,
    TipoGara TEXT(12),
    Validita TEXT(1),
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
    TipoTabellaElo TEXT(2),
    TipoAccoppiamento TEXT(2),
    PrimoClassificato TEXT(25),
    SecondoClassificato TEXT(25),
    TerzoClassificato TEXT(25),
    SquadreColore1aScacc YESNO,
    SquadrePuntiSquadra YESNO,
    SquadreElencoOrdinato YESNO,
    NumeroGiocSquadra LONG
);
CREATE INDEX DataAggiornamento ON TorneiAggiornati (DataAggiornamento);

CREATE TABLE Aggiornamenti (
    IDTorneo LONG,
    IDGiocatore LONG,
    DataAggiornamento DATETIME,
    PartiteGiocate LONG,
    PuntiFatti DOUBLE,
    PosizioneClassifica TEXT(3),
    VariazioneElo DOUBLE,
    NuovoElo LONG,
    MediaAvversari DOUBLE,
    Performance DOUBLE
);
CREATE INDEX IDTorneo ON Aggiornamenti (IDTorneo);
CREATE INDEX IDGiocatore ON Aggiornamenti (IDGiocatore);

CREATE TABLE RisultatiIndividuali (
    IDTorneo LONG,
    idGiocatore LONG,
    Turno LONG,
    IdAvversario LONG,
    EloAvversario LONG,
    Risultato TEXT(1),
    Colore TEXT(1)
);
CREATE INDEX IDTorneo ON RisultatiIndividuali (IDTorneo);
