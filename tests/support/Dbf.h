#pragma once
// A small writer of dBase III tables for tests: the junior list and any other table the reader
// takes, made from field descriptors and rows of text, never from a federation file.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace talmor::test {

struct CampoDbf {
    QString nome;    // up to 10 characters
    char tipo;       // 'C', 'N', 'D', 'L', 'M'
    int larghezza;   // bytes in the record
};
struct RecordDbf {
    QStringList valori;      // each written left-aligned (numbers right-aligned), cut to its width
    bool eliminato = false;  // written with the deletion mark "*"
};

// The table's bytes: version 0x03, the count of rows, the descriptors, 0x0D, the rows, 0x1A.
QByteArray dbf(const std::vector<CampoDbf> &campi, const std::vector<RecordDbf> &righe);

}  // namespace talmor::test
