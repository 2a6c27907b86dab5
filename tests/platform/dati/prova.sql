-- A tiny schema for the test of talmor-mkdb.
CREATE TABLE ProvReg (
    Sigla TEXT(2) CONSTRAINT PrimaryKey PRIMARY KEY,
    Provincia TEXT(30),
    Popolazione LONG,
    Attiva YESNO
);
CREATE INDEX Provincia ON ProvReg (Provincia);
INSERT INTO ProvReg VALUES ('AG', 'Agrigento; Sicilia', 450000, True);
INSERT INTO ProvReg (Sigla, Provincia) VALUES ("MI", 'Milano');
