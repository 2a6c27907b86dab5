/*
 * Builds the event's index page and ties it to the index pages of its member tournaments in both
 * directions. Labels read from the event database are paired by position with the member stems
 * into links; for each link the writer first patches the member's page and then adds the link's
 * lines to the event index. The members' pages must therefore exist before the writing starts.
 */
#include "events/SitoFestival.h"

#include <QFile>

#include "events/Festival.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "reports/PaginaHtml.h"
#include "reports/SitoTorneo.h"

namespace talmor {

using namespace basic;

namespace {
const QString kCartella = QStringLiteral("HTML\\");
}  // namespace

QString nomeIndiceFestival(const QString &festival) {
    return QStringLiteral("FestivalIndex_") + festival + QStringLiteral(".html");
}

QStringList righeIndiceFestival(const QString &festival, const std::vector<LinkFestival> &link) {
    // The document type as every page of the tournament sites writes it.
    QStringList r{aperturaPaginaHtml().first()};
    r << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << QStringLiteral("</HEAD>")
      << QStringLiteral(R"(<BODY background="grafiche\backgrnd.gif">)")
      << QStringLiteral("<table width=100% border=0 cellspacing=0><tr>")
      << QStringLiteral(R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "5" Color = "#99FF66")"
                        R"(FACE = "Arial"<B>)")
      << QStringLiteral("Pagina del Festival ") + testoHtml(Trim(festival)) + QStringLiteral("</FONT></B></TH></TABLE>")
      << QStringLiteral("<P>")
      << QStringLiteral(R"(<img src="grafiche\logo.gif"alt="" width="260" height="260" border="0" align="right"><BR>)")
      << QStringLiteral(R"(<TABLE width="36%" border="2" valign="top" align="center" cellpadding="0" )"
                        R"(bordercolor="#FF0000" bgcolor="#0000FF">)")
      << QStringLiteral(R"(<tr><td bgcolor=#FF0000><div align="center">)")
      << QStringLiteral(R"(<strong><font color="#FFFF00" face="Arial">Elenco gare disputate:)")
      << QStringLiteral("</font></strong></A> </div></td></tr>");
    // Each link gives exactly five lines between the 14 of the head and the closing one, so two
    // links make 14 + 10 + 1 = 25. scriviSitoFestival cuts the list by these positions: the head
    // must not depend on the links, and the end must stay a single line.
    for (const LinkFestival &l : link)
        r << QStringLiteral(R"(<tr><td><div align="center">)")
          << QStringLiteral(R"(<A HREF= ")") + testoHtml(l.pagina) + QStringLiteral(R"(">)")
          << QStringLiteral(R"(<strong><font color="#FFFF00" face="Arial">)")
          << testoHtml(Trim(l.etichetta)) + QStringLiteral("</A><BR>")
          << QStringLiteral("</font></strong></A> </div></td></tr>");
    r << QStringLiteral("</BODY></HTML>");
    return r;
}

QStringList rigaIndiceFestival(const QString &festival) {
    return {QStringLiteral("<tr><td><div align= center >"),
            QStringLiteral(R"(<A HREF= "FestivalIndex_)") + testoHtml(Trim(festival)) + QStringLiteral(R"(.html">)"),
            QStringLiteral("<strong><font color= #FFFF00 face= Arial>Indice Festival</A>"),
            QStringLiteral("</font></strong></A> </div></td></tr>")};
}

std::vector<LinkFestival> linkFestival(const QStringList &membri, const QStringList &etichette) {
    std::vector<LinkFestival> v;
    // Pairs by position and stops at the shorter list: three members with two labels give two
    // links, and the third member gets none.
    for (qsizetype k = 0; k < membri.size() && k < etichette.size(); ++k)
        v.push_back({nomeIndiceSito(Trim(membri[k])), etichette[k]});
    return v;
}

QStringList etichetteFestival(const Installazione &inst) {
    Database db = apriFestivalCorrente(inst);
    // The order matters, since linkFestival matches the k-th label with the k-th member; sorting
    // here would put labels on the wrong tournaments.
    QStringList etichette;
    // A table's recordset walks its rows by row id: the order the homologation build wrote them.
    for (Recordset rs = db.apriRecordset(QStringLiteral("tblDatiTornei")); !rs.Eof(); rs.MoveNext())
        etichette << rs.campo(QStringLiteral("Denominazione")).toString();
    return etichette;
}

void scriviSitoFestival(const Installazione &inst, const QString &festival, const std::vector<LinkFestival> &link) {
    {
        FileTestoScrittura indice(inst.percorso(kCartella + nomeIndiceFestival(festival)));
        // The page without links is the head and the closing line; each link's lines follow the head.
        const QStringList vuota = righeIndiceFestival(festival, {});
        // Everything but the closing line, which is held back until the links are written: 15
        // lines without links give 14 here.
        const qsizetype testa = vuota.size() - 1;
        for (qsizetype k = 0; k < testa; ++k) indice.scriviRiga(vuota[k]);
        const QStringList riga = rigaIndiceFestival(festival);
        // One scratch path serves all members, because they are patched one after another.
        const QString killFile = inst.percorso(kCartella + QStringLiteral("killfile.html"));
        for (const LinkFestival &l : link) {
            const QString pagina = inst.percorso(kCartella + l.pagina);
            // Patched before its link is written: if this throws, the loop ends, and neither this
            // member's lines nor the closing line reach the event index.
            aggiungiRigaIndice(pagina, killFile, riga);
            const QStringList voce = righeIndiceFestival(festival, {l});
            // A page with this single link has 20 lines; indexes 14 to 18 are the link's own, so
            // head and closing line are not written again.
            for (qsizetype k = testa; k < voce.size() - 1; ++k) indice.scriviRiga(voce[k]);
        }
        indice.scriviRiga(vuota.last());
        indice.chiudi();
    }
}

}  // namespace talmor
