#pragma once
// The scenario runner: starts the program as at start-up on an installation folder, offscreen, and
// runs a script against the visible windows, one command a line (see SCENARIOS.md).
#include <QString>

namespace talmor::test {

struct EsitoScenario {
    int codice = 0;   // 0 when every line ran and every queued answer was used
    QString uscita;   // what the script printed (prompts, dumps, states, errors)
};

EsitoScenario eseguiScenario(const QString &script, const QString &cartellaInstallazione);

// Splits one script line into its words: blanks separate, double quotes group, "#" starts a comment.
QStringList paroleScenario(const QString &riga);

}  // namespace talmor::test
