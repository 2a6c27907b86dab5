#pragma once
// The text of a printed PDF, as the tests read it back through pdftotext.
#include <QString>

#include <optional>

namespace talmor::test {

// The text of the PDF at `percorso` as "pdftotext -layout" prints it (UTF-8, pages ended by "\f");
// nothing when pdftotext is not installed or does not finish.
std::optional<QString> testoPdf(const QString &percorso);

// The text with every run of blanks as one blank: the layout pads columns with blanks, and the
// reader does not keep the blanks the texts carry.
QString spaziSingoli(QString testo);

}  // namespace talmor::test
