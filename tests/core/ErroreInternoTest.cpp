// Faults of the program are not disk errors: a command that ends in a std::logic_error shows Basic's
// error 51 with the detail on the error output, and a pane cannot bind a command to a control the
// main window does not have.
#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/RecordGiocatore.h"
#include "core/ui/PannelloTorneo.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The warnings written while it lives.
class AvvisiRegistrati {
public:
    AvvisiRegistrati() {
        testi().clear();
        precedente_ = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &testo) {
            if (tipo == QtWarningMsg) testi() << testo;
        });
    }
    ~AvvisiRegistrati() { qInstallMessageHandler(precedente_); }
    static QStringList &testi() {
        static QStringList t;
        return t;
    }

private:
    QtMessageHandler precedente_;
};

class PannelloProva : public PannelloTorneo {
public:
    PannelloProva(frmTorneo &f, const QString &nome) : PannelloTorneo(f) { comando(nome, [] {}); }
};

}  // namespace

TEST(ErroreInterno, CommandErrorsShowTheirNumber) {
    struct Caso {
        const char *nome;
        std::function<void()> comando;
        QString messaggio;
        QString avviso;  // a text the warning holds; empty when no warning is written
    } casi[] = {
        {"misspelt field", [] { Record(layoutRecordGiocatore()).get("Nomee"); },
         "Attenzione - Errore n.  51\nNon si può proseguire", "RecordGiocatore: campo sconosciuto Nomee"},
        {"Basic error", [] { throw ErroreBasic(errn::FileNotFound); },
         "Attenzione - Errore n.  53\nNon si può proseguire", ""},
        {"other failure", [] { throw std::runtime_error("x"); }, "Attenzione - Errore n.  57\nNon si può proseguire",
         ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 2});
    scriviGiocatori(t.installazione, "Prova", {giocatore("ROSSI MARIO"), giocatore("BIANCHI LUCA")});
        frmTorneo &f = avviaFinestraTorneo(t);
        const size_t prima = t.ui().prompts().size();
        AvvisiRegistrati avvisi;
        t.ui().rispondi(Risposta::OK);
        f.esegui(c.comando);
        ASSERT_EQ(t.ui().prompts().size(), prima + 1);
        EXPECT_EQ(t.ui().ultimoMessaggio(), c.messaggio);
        EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
        if (c.avviso.isEmpty()) {
            EXPECT_TRUE(AvvisiRegistrati::testi().isEmpty()) << AvvisiRegistrati::testi().join('\n').toStdString();
        } else {
            ASSERT_EQ(AvvisiRegistrati::testi().size(), 1);
            EXPECT_TRUE(AvvisiRegistrati::testi()[0].contains(c.avviso)) << AvvisiRegistrati::testi()[0].toStdString();
        }
    }
}

TEST(ErroreInterno, CommandOnAnUnknownControlIsRefused) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 2});
    scriviGiocatori(t.installazione, "Prova", {giocatore("ROSSI MARIO"), giocatore("BIANCHI LUCA")});
    frmTorneo &f = avviaFinestraTorneo(t);
    try {
        PannelloProva p(f, QStringLiteral("mnuAccopiamenti"));
        FAIL() << "an unknown control was accepted";
    } catch (const std::logic_error &e) {
        EXPECT_NE(std::string(e.what()).find("mnuAccopiamenti"), std::string::npos) << e.what();
    }
    // Menu entries and buttons that exist are taken.
    EXPECT_NO_THROW(PannelloProva(f, QStringLiteral("mnuAccoppiamenti")));
    EXPECT_NO_THROW(PannelloProva(f, QStringLiteral("cmdPulisciVideo")));
}
