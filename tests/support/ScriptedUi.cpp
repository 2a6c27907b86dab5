/*
 * Stands in for the user in front of the program's dialogs: answers are queued beforehand and
 * handed out at once, without opening a window. Each dialog method records a Prompt through
 * registra, asks prendi for the oldest queued answer of its kind, writes that answer into the
 * record and then calls the observer. The queue and the record are the shared state, so answers
 * must be queued before the code that prompts runs. When no answer fits, prendi reports it and the
 * dialog falls back to its default button or to an empty result. The name functions at the end
 * turn buttons and icons into text, and button names back into values.
 */
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace talmor::test {

ScriptedUi::ScriptedUi() {
    // ADD_FAILURE is non-fatal, so the test goes on with the fallback result of the prompt. prendi
    // skips an empty handler.
    fallimento = [](const QString &d) { ADD_FAILURE() << "unexpected prompt: " << d.toStdString(); };
}

// The braces fill Risposta_ by position (kind, cancelled, button, text, font, copies), so these
// lines must follow the order of its fields.
void ScriptedUi::rispondi(Risposta r) { coda_.push_back({QStringLiteral("msgbox"), false, r, {}, {}, 1}); }
void ScriptedUi::rispondiInput(const QString &t) { coda_.push_back({QStringLiteral("input"), false, Risposta::OK, t, {}, 1}); }
void ScriptedUi::annullaInput() { coda_.push_back({QStringLiteral("input"), true, Risposta::Cancel, {}, {}, 1}); }
void ScriptedUi::rispondiFile(const QString &p) { coda_.push_back({QStringLiteral("file"), false, Risposta::OK, p, {}, 1}); }
void ScriptedUi::annullaFile() { coda_.push_back({QStringLiteral("file"), true, Risposta::Cancel, {}, {}, 1}); }
void ScriptedUi::rispondiFont(const SceltaFont &f) { coda_.push_back({QStringLiteral("font"), false, Risposta::OK, {}, f, 1}); }
void ScriptedUi::annullaFont() { coda_.push_back({QStringLiteral("font"), true, Risposta::Cancel, {}, {}, 1}); }
void ScriptedUi::rispondiStampante(int copie, const QString &filePdf) {
    coda_.push_back({QStringLiteral("printer"), false, Risposta::OK, filePdf, {}, copie});
}
void ScriptedUi::annullaStampante() {
    coda_.push_back({QStringLiteral("printer"), true, Risposta::Cancel, {}, {}, 1});
}

QString ScriptedUi::ultimoMessaggio() const {
    // Walks backwards to skip later prompts of other kinds; without a message box the result is a
    // null string.
    for (auto it = prompts_.rbegin(); it != prompts_.rend(); ++it)
        if (it->tipo == QLatin1String("msgbox")) return it->testo;
    return {};
}

QStringList ScriptedUi::descrizionePendenti() const {
    QStringList l;
    // A queued input "abc" gives "input abc", a cancelled one "input (cancel)". Button and font
    // answers carry no text here.
    for (const auto &r : coda_) l << r.tipo + (r.annulla ? QStringLiteral(" (cancel)") : QStringLiteral(" ") + r.testo);
    return l;
}

// The two handlers stay installed.
void ScriptedUi::azzera() {
    coda_.clear();
    prompts_.clear();
}

// The reference points into the vector and holds only until the next prompt is recorded, since
// growth may move the elements.
Prompt &ScriptedUi::registra(Prompt p) {
    prompts_.push_back(std::move(p));
    return prompts_.back();
}

std::optional<ScriptedUi::Risposta_> ScriptedUi::prendi(const QString &tipo, Prompt &p) {
    // Each prompt takes the first queued answer of its own kind.
    auto it = std::find_if(coda_.begin(), coda_.end(), [&](const Risposta_ &r) { return r.tipo == tipo; });
    if (it == coda_.end()) {
        p.risposta = QStringLiteral("<none>");
        // Callers return early on nullopt, so the observer is called here for them, and before the
        // failure is reported.
        if (osservatore) osservatore(p);
        if (fallimento)
            fallimento(p.tipo + QStringLiteral(" ") + p.titolo + QStringLiteral(" | ") + p.testo +
                       QStringLiteral(" (no answer queued)"));
        return std::nullopt;
    }
    // Copied out first, because erasing invalidates the iterator.
    Risposta_ r = *it;
    coda_.erase(it);
    return r;
}

Risposta ScriptedUi::msgBox(const Messaggio &m) {
    Prompt q(QStringLiteral("msgbox"), m.titolo.isEmpty() ? kTitoloApplicazione : m.titolo, m.testo);
    q.pulsanti = m.pulsanti;
    q.icona = m.icona;
    q.predefinito = m.predefinito;
    // registra stores a copy of q, so from here on changes must go through p to reach the record.
    Prompt &p = registra(q);
    auto r = prendi(QStringLiteral("msgbox"), p);
    if (!r) {
        // The default button answers, as Enter would.
        static const Risposta primi[][3] = {{Risposta::OK, Risposta::OK, Risposta::OK},
                                            {Risposta::OK, Risposta::Cancel, Risposta::Cancel},
                                            {Risposta::Abort, Risposta::Retry, Risposta::Ignore},
                                            {Risposta::Yes, Risposta::No, Risposta::Cancel},
                                            {Risposta::Yes, Risposta::No, Risposta::No},
                                            {Risposta::Retry, Risposta::Cancel, Risposta::Cancel}};
        // The row is the numeric value of the button set, so the table must keep the order of that
        // enum. The default counts from 1 and is clamped: 2 gives column 1, 0 gives column 0.
        // Two-button rows repeat their last button, so a default of 3 still picks a button of the
        // box.
        int d = std::clamp(m.predefinito, 1, 3) - 1;
        return primi[static_cast<int>(m.pulsanti)][d];
    }
    p.risposta = nomeRisposta(r->bottone);
    // Called after the answer is stored, so that the observer sees the complete record.
    if (osservatore) osservatore(p);
    return r->bottone;
}

QString ScriptedUi::inputBox(const QString &prompt, const QString &titolo, const QString &predefinito,
                             std::optional<PosizioneTwips> posizione) {
    Prompt q(QStringLiteral("input"), titolo.isEmpty() ? kTitoloApplicazione : titolo, prompt);
    q.posizione = posizione;
    q.testoIniziale = predefinito;
    Prompt &p = registra(q);
    p.risposta = predefinito;
    auto r = prendi(QStringLiteral("input"), p);
    if (!r) return {};
    p.risposta = r->annulla ? QStringLiteral("<cancel>") : r->testo;
    if (osservatore) osservatore(p);
    return r->annulla ? QString() : r->testo;
}

std::optional<QString> ScriptedUi::chiediFile(const QString &tipo, const RichiestaFile &rf) {
    Prompt q(tipo, rf.titolo, rf.nomeFile);
    q.filtro = rf.filtro;
    q.indiceFiltro = rf.indiceFiltro;
    q.cartella = rf.cartellaIniziale;
    Prompt &p = registra(q);
    // Open and save dialogs are recorded under their own kind but draw on the same "file" answers,
    // in the order they were queued.
    auto r = prendi(QStringLiteral("file"), p);
    if (!r) return std::nullopt;
    p.risposta = r->annulla ? QStringLiteral("<cancel>") : r->testo;
    if (osservatore) osservatore(p);
    if (r->annulla) return std::nullopt;
    return r->testo;
}

std::optional<QString> ScriptedUi::fileApri(const RichiestaFile &rf) { return chiediFile(QStringLiteral("file-open"), rf); }

std::optional<QString> ScriptedUi::fileSalva(const RichiestaFile &rf) { return chiediFile(QStringLiteral("file-save"), rf); }

std::optional<SceltaFont> ScriptedUi::font(const SceltaFont &attuale) {
    // The name of the current font serves as the text of the prompt.
    Prompt &p = registra(Prompt(QStringLiteral("font"), QString(), attuale.nome));
    auto r = prendi(QStringLiteral("font"), p);
    if (!r) return std::nullopt;
    p.risposta = r->annulla ? QStringLiteral("<cancel>") : r->font.nome;
    if (osservatore) osservatore(p);
    if (r->annulla) return std::nullopt;
    return r->font;
}

std::optional<SceltaStampante> ScriptedUi::stampante(const SceltaStampante &attuale) {
    Prompt pr(QStringLiteral("printer"), QString(), attuale.stampante);
    pr.filePdf = attuale.filePdf;
    Prompt &p = registra(pr);
    auto r = prendi(QStringLiteral("printer"), p);
    if (!r) return std::nullopt;
    p.risposta = r->annulla ? QStringLiteral("<cancel>") : QString::number(r->copie);
    // Two copies to /tmp/a.pdf are recorded as "2 /tmp/a.pdf", without a file just as "2".
    if (!r->annulla && !r->testo.isEmpty()) p.risposta += QLatin1Char(' ') + r->testo;
    if (osservatore) osservatore(p);
    if (r->annulla) return std::nullopt;
    // Starts from the settings the dialog opened with, so the printer is kept, and so is the PDF
    // file when the answer names none.
    SceltaStampante s = attuale;
    s.copie = r->copie;
    if (!r->testo.isEmpty()) s.filePdf = r->testo;
    return s;
}

QString nomeRisposta(Risposta r) {
    switch (r) {
        case Risposta::OK: return QStringLiteral("OK");
        case Risposta::Cancel: return QStringLiteral("Cancel");
        case Risposta::Abort: return QStringLiteral("Abort");
        case Risposta::Retry: return QStringLiteral("Retry");
        case Risposta::Ignore: return QStringLiteral("Ignore");
        case Risposta::Yes: return QStringLiteral("Yes");
        case Risposta::No: return QStringLiteral("No");
    }
    // Reached only by a value outside the enum.
    return {};
}

std::optional<Risposta> rispostaDaNome(const QString &n) {
    // Compares against nomeRisposta, so both directions share one spelling; "yes" and "YES" both
    // give Yes. A new button must be added to this list as well as to the switch, or its name
    // gives nullopt.
    for (Risposta r : {Risposta::OK, Risposta::Cancel, Risposta::Abort, Risposta::Retry, Risposta::Ignore,
                       Risposta::Yes, Risposta::No})
        if (nomeRisposta(r).compare(n, Qt::CaseInsensitive) == 0) return r;
    return std::nullopt;
}

QString nomeIcona(Icona i) {
    switch (i) {
        case Icona::Nessuna: return QStringLiteral("none");
        case Icona::Critica: return QStringLiteral("critical");
        case Icona::Domanda: return QStringLiteral("question");
        case Icona::Esclamazione: return QStringLiteral("exclamation");
        case Icona::Informazione: return QStringLiteral("information");
    }
    return {};
}

}  // namespace talmor::test
