-- The template of every event database Festival\<event>.mdb: copied when an event is created.
-- tblNomeFileTornei lists the member tournaments (in the order they were added), tblDatiFestival
-- holds the event's own data (its first row counts), tblOneriOmologazione the federation fees of
-- the tariff. The homologation tables are added to the event's copy later, never to the template.

CREATE TABLE tblNomeFileTornei (
    NomeFile TEXT(40)
);

CREATE TABLE tblDatiFestival (
    Denominazione TEXT(50),
    DataInizio TEXT(10),
    DataFine TEXT(10),
    Localita TEXT(20),
    Provincia TEXT(2),
    NazioneFIDE TEXT(3),
    NomeResponsabile TEXT(30),
    TelefonoResponsabile TEXT(30),
    CircoloOrganizzatore TEXT(50),
    Note MEMO,
    RapportoDisciplinare YESNO
);

CREATE TABLE tblOneriOmologazione (
    TipoQuota TEXT(30),
    Dettaglio TEXT(30),
    Numero LONG,
    Quota DOUBLE,
    Importo DOUBLE
);

-- SAMPLE TARIFF: the amounts below are an example shipped with the program, not the federation's
-- fees. Organisers set their own in the event's copy. "Esenzione" carries the homologation fee
-- negated, so that each exempt player lowers the total by one fee.
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Quota Omologazione', '', 0, 3, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Promozioni', 'da NC a 3N', 0, 5, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Promozioni', 'da NC a 2N', 0, 8, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Promozioni', 'da 2S a 3N', 0, 5, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Promozioni', 'da 2S a 2N', 0, 8, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Promozioni', 'da 1S a 3N', 0, 5, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Promozioni', 'da 1S a 2N', 0, 8, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Promozioni', 'da 3N a 2N', 0, 5, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Tesseramento', 'Ordinario', 0, 40, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Tesseramento', 'Junior', 0, 10, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Tesseramento', 'Agonistico', 0, 25, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Tesseramento', 'Integrazione', 0, 15, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Tassa FIDE', '', 0, 20, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Esenzione', '', 0, -3, 0);
INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Numero, Quota, Importo) VALUES ('Totale', '', 0, 0, 0);
