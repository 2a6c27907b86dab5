// The widget-free libraries (src/<folder>/ without ui/) must depend on one another without cycles,
// and must not use widgets: window code lives in src/<folder>/ui/. The platform layer, its window
// code included, knows nothing of the program's own folders.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// What the files of one folder include of other folders of src/.
void inclusioni(const QDir &d, const QString &cartella, std::set<QString> &uscita) {
    // The group captures the folder before the first slash, so "archive/ui/x.h" counts as archive,
    // while a quoted name without a slash is ignored. Being static, the pattern is built once for
    // all calls.
    static const QRegularExpression inc(QStringLiteral("^\\s*#\\s*include\\s+\"([A-Za-z_]+)/"));
    // entryList does not go into subfolders, which keeps ui/ out of the graph.
    for (const QString &f : d.entryList({"*.h", "*.cpp"}, QDir::Files)) {
        QFile file(d.filePath(f));
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray &riga : file.readAll().split('\n')) {
            auto m = inc.match(QString::fromUtf8(riga));
            if (m.hasMatch() && m.captured(1) != cartella) uscita.insert(m.captured(1));
        }
    }
}

std::map<QString, std::set<QString>> grafoInclusioni() {
    QDir src(QStringLiteral(TALMOR_SOURCE_DIR "/src"));
    std::map<QString, std::set<QString>> grafo;
    for (const QString &cartella : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (cartella == QLatin1String("app")) continue;
        // grafo[cartella] makes the entry even when nothing is included, so a folder without
        // dependencies is still a key.
        inclusioni(QDir(src.filePath(cartella)), cartella, grafo[cartella]);
    }
    return grafo;
}

// Depth-first search from n. In stato 0 is unseen, 1 is on the current path and 2 is finished;
// meeting a 1 closes a cycle. percorso then stays as it is and ends in the repeated folder, such
// as a, b, a; without a cycle n is taken off again.
bool ciclo(const std::map<QString, std::set<QString>> &g, const QString &n, std::map<QString, int> &stato,
           QStringList &percorso) {
    stato[n] = 1;
    percorso << n;
    auto it = g.find(n);
    if (it != g.end())
        for (const QString &m : it->second) {
            if (stato[m] == 1) {
                percorso << m;
                return true;
            }
            if (stato[m] == 0 && ciclo(g, m, stato, percorso)) return true;
        }
    percorso.removeLast();
    stato[n] = 2;
    return false;
}

}  // namespace

TEST(Dipendenze, WidgetFreeLibrariesFormNoCycle) {
    auto g = grafoInclusioni();
    // With a wrong source path the graph would be empty and the search would pass without checking
    // anything.
    ASSERT_TRUE(g.count(QStringLiteral("platform")));
    std::map<QString, int> stato;
    for (const auto &[n, _] : g) {
        QStringList percorso;
        if (stato[n] == 0) {
            EXPECT_FALSE(ciclo(g, n, stato, percorso)) << percorso.join(" -> ").toStdString();
        }
    }
    // The platform knows nothing of the program's own folders, in its window code neither.
    std::set<QString> piattaforma = g[QStringLiteral("platform")];
    // The copy already holds what the widget-free files include, and the window files add theirs
    // to it. Whatever is in the set is a folder other than platform.
    inclusioni(QDir(QStringLiteral(TALMOR_SOURCE_DIR "/src/platform/ui")), QStringLiteral("platform"), piattaforma);
    for (const QString &m : piattaforma) ADD_FAILURE() << "platform includes " << m.toStdString();
}

TEST(Dipendenze, WidgetFreeLibrariesUseNoWidgets) {
    QDir src(QStringLiteral(TALMOR_SOURCE_DIR "/src"));
    // Looks at includes in angle brackets. The closing \b keeps longer names apart: QLabel
    // matches, QWidgetAction does not.
    QRegularExpression widget(QStringLiteral("#\\s*include\\s*<(QtWidgets/|QtPrintSupport/|Q(Widget|MainWindow|Dialog|"
                                             "PushButton|Label|LineEdit|ComboBox|TableView|Printer|Application)\\b)"));
    for (const QString &cartella : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (cartella == QLatin1String("app")) continue;
        QDir d(src.filePath(cartella));
        for (const QString &f : d.entryList({"*.h", "*.cpp"}, QDir::Files)) {
            QFile file(d.filePath(f));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(widget.match(QString::fromUtf8(file.readAll())).hasMatch())
                << (cartella + "/" + f).toStdString() << " uses widgets";
        }
    }
}
