-- The official rating lists: the national list with the rapid values merged into it (Elofsi) and
-- the FIDE list (EloFIDE). The imports only delete, add and change rows; both tables start empty.
-- No column is unique: the rapid import may add a second row for a player, a FIDE file may repeat a
-- line.

-- One row a player of the national list, and of the rapid list, in the order the imports add them.
-- The rapid rating and K factor are the list's characters as they stand, blanks included.
CREATE TABLE Elofsi (
  CognomeNome TEXT(50),
  Categoria TEXT(2),
  Provincia TEXT(2),
  EloItalia LONG,
  KappaItalia LONG,
  EloFide LONG,
  [Data di nascita] DATETIME,
  DataAggiornamento DATETIME,
  IDElo TEXT(20),
  EloRapid TEXT(4),
  KappaRapid TEXT(2)
);
-- The rapid import finds a player by code; searches and the archive's loading go by name.
CREATE INDEX IDElo ON Elofsi (IDElo);
CREATE INDEX CognomeNome ON Elofsi (CognomeNome);

-- One row a line of the FIDE list file, in file order.
CREATE TABLE EloFIDE (
  ID_NUMBER TEXT(8),
  NAME TEXT(32),
  TITLE TEXT(2),
  COUNTRY TEXT(3),
  RO TEXT(4),
  GAMES TEXT(3),
  BIRTHDAY TEXT(10),
  Sex TEXT(1),
  ACTIVE YESNO
);
-- The viewer lists the players by name and searches them by its first letters.
CREATE INDEX NAME ON EloFIDE (NAME);
