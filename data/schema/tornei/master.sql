-- The template of every tournament database tornei\<NomeFile>.mdb: copied when a tournament's base
-- data are first accepted. The calendar, the base-data row and the tables of the database export.

CREATE TABLE tblCalendario (
    IdTurno COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
    Data DATETIME,
    Orario TEXT(20)
);

CREATE TABLE tblDatiBaseTorneo (
    IdTorneo COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
    NomeFile TEXT(255),
    Titolo1 TEXT(255),
    Titolo2 TEXT(255),
    Titolo3 TEXT(255),
    DataInizio DATETIME,
    DataFine DATETIME,
    Localita TEXT(50),
    Provincia TEXT(10),
    CircoloOrganizzatore TEXT(10),
    Denominazione TEXT(255),
    Arbitro TEXT(50),
    QualificaArbitro TEXT(10),
    TempoDiRiflessione TEXT(255),
    NumeroTurni LONG,
    NumeroGiocatori LONG,
    TurnoInCorso LONG,
    TurnoAttivo LONG,
    TipoAccoppiamento TEXT(100),
    NomeArchivioElo TEXT(255),
    TipoTabellaElo TEXT(100),
    Validita TEXT(255),
    Composizione TEXT(255),
    Regolamento TEXT(255),
    ConfigurazioneClassificheSpeciali TEXT(255),
    NumeroRisultatiGruppo DOUBLE,
    StatusAggiornamentoElo SHORT,
    SquadreColoreScacchiera SHORT,
    SquadrePuntiSquadra SHORT,
    SquadreElencoOrdinato SHORT,
    NumeroGiocatoriSquadra TEXT(50)
);

CREATE TABLE tblDatiAnagrafici (
    Sorteggio LONG CONSTRAINT PrimaryKey PRIMARY KEY,
    CodiceIndividuale LONG,
    CognomeNome TEXT(25),
    Indirizzo TEXT(25),
    CodicePostale TEXT(5),
    Citta TEXT(13),
    SiglaProvincia TEXT(2),
    Telefono TEXT(12),
    DataNascita TEXT(8),
    Sesso TEXT(1),
    CodiceScuola LONG,
    Categoria TEXT(2),
    FasciaEta TEXT(1),
    Circolo TEXT(2),
    CodiceIndividualeFSI TEXT(8),
    EloCorrente LONG,
    EloStimato SHORT,
    KappaCorrente LONG,
    OpzioneElo TEXT(1),
    EloSecondario LONG,
    KappaSecondario LONG,
    EloItalia LONG,
    KappaEloItalia LONG,
    EloFide LONG,
    KappaEloFide LONG
);

CREATE TABLE tblDatiClassificaIndividuali (
    Sorteggio LONG CONSTRAINT PrimaryKey PRIMARY KEY,
    PosizioneClassifica LONG,
    TotalePunti DOUBLE,
    NumeroVittorie LONG,
    Buholz DOUBLE,
    Scarto DOUBLE,
    PerformanceRatingIntera LONG,
    PerformanceRatingTagliata LONG,
    VariazioneEloIntera LONG,
    VariazioneEloTagliata LONG,
    NumeroPartiteVariazioneElo LONG,
    MediaEloAvversari LONG
);

CREATE TABLE tblRisultatiIndividuali (
    IdRisultato COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
    Sorteggio LONG,
    Turno LONG,
    Colore TEXT(1),
    SorteggioAvversario LONG,
    Risultato TEXT(1)
);
