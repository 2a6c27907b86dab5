#pragma once
// A fresh copy of the built installation folder (build/app without the programs: talmor, and the
// pairing engine talmor-engine with its start scripts kvt/kvt.sh and ondrel/callondrel.sh) in a
// temporary folder, one for each test, and an application object on it with every service scripted or fixed.
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "core/ui/Applicazione.h"
#include "support/ScriptedUi.h"

#include "support/StampaValori.h"

namespace talmor {
class StampanteRegistrata;
}

namespace talmor::test {

class InstallazioneTemp {
public:
    // vuota: only the folders, no installation data.
    explicit InstallazioneTemp(bool vuota = false);
    QString cartella() const { return dir_.path(); }
    // Adds the installation's pairing engine (a link to the built one) and its two start scripts.
    void installaMotori() const;
    // Real path of a file given as the program spells it ("tornei\Prova.dt3").
    QString percorso(const QString &relativo) const;
    void scrivi(const QString &relativo, const QByteArray &dati) const;
    QByteArray leggi(const QString &relativo) const;
    bool esiste(const QString &relativo) const;

private:
    QTemporaryDir dir_;
};

// The fixed date and time of tests: 21/12/2026 10:30:00.
QDateTime istanteTest();

// An application object on a temporary installation folder, with the scripted dialog seam, the
// recording printer, a fixed clock, a seeded random generator, an 800 x 800 pixel screen (12,000
// twips), recorded process starts and in-memory settings.
class AppTest {
public:
    explicit AppTest(bool vuota = false);
    ~AppTest();
    InstallazioneTemp installazione;
    Applicazione &app() { return *app_; }
    ScriptedUi &ui() { return *ui_; }
    StampanteRegistrata &stampante();
    AvvioProcessiRegistrato &processi() { return *processi_; }
    OrologioFisso &orologio() { return *orologio_; }

private:
    ScriptedUi *ui_ = nullptr;
    AvvioProcessiRegistrato *processi_ = nullptr;
    OrologioFisso *orologio_ = nullptr;
    std::unique_ptr<Applicazione> app_;
};

}  // namespace talmor::test
