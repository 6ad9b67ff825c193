/*
 * Opens the embedded resources by path and checks each one as the running program meets it:
 * present, non-empty and stored with the expected compression, the module file byte for byte, a
 * precompiled unit for the main document, both pictures at fixed sizes, the font under its family
 * name, and every message in each catalogue. addCatalogueRow turns one message into four rows, one
 * per language, each checked through a fresh QTranslator. QTEST_MAIN provides the GUI application
 * object that the font database needs.
 */
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <private/qqmlmetatype_p.h>

// What the program carries inside its executable: the module file, the document and
// assets, and the four catalogues with every message in every language.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void resourceTree_data();
    void resourceTree();
    void moduleFile();
    void compiledDocument();
    void pictures();
    void applicationFont();
    void catalogues_data();
    void catalogues();
    void whatNoCatalogueCovers();
};

void TestResources::resourceTree_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QResource::Compression>("compression");

    // Only the document is worth compressing; pictures, font and catalogues are read in place.
    QTest::newRow("qmldir") << ":/AppUI/qmldir" << QResource::NoCompression;
    QTest::newRow("document") << ":/AppUI/ui/main.qml" << QResource::ZlibCompression;
    QTest::newRow("font") << ":/AppUI/assets/fonts/DejaVuSans.ttf" << QResource::NoCompression;
    QTest::newRow("icon") << ":/AppUI/assets/icon.png" << QResource::NoCompression;
    QTest::newRow("logo") << ":/AppUI/assets/logo.png" << QResource::NoCompression;
    // Row names are the resource paths themselves, so each catalogue shows up by name in a failure
    // report.
    for (const char *language : { "de", "en", "fr", "it" }) {
        const QString path = QString(":/i18n/app_%1.qm").arg(language);
        QTest::newRow(qPrintable(path)) << path << QResource::NoCompression;
    }
}

void TestResources::resourceTree()
{
    QFETCH(QString, path);
    QFETCH(QResource::Compression, compression);

    const QResource resource(path);
    QVERIFY(resource.isValid());
    QVERIFY(resource.size() > 0);
    // QResource reports the algorithm stored with this entry, so an entry packed differently from
    // the table above fails here.
    QCOMPARE(resource.compressionAlgorithm(), compression);
}

void TestResources::moduleFile()
{
    QFile qmldir(":/AppUI/qmldir");
    QVERIFY(qmldir.open(QIODevice::ReadOnly));
    // The comparison is exact, down to the empty last line; the prefer line points the engine at
    // the embedded module directory rather than at files on disk.
    QCOMPARE(qmldir.readAll(), QByteArray("module AppUI\ntypeinfo appMardovex.qmltypes\nprefer :/AppUI/\n\n"));
}

void TestResources::compiledDocument()
{
    // The engine asks this lookup before it reads a document's text. The unit must answer
    // for the URL the program loads, so that no start compiles the document from its text,
    // and must carry native code for the bindings the compiler could type.
    QQmlMetaType::CachedUnitLookupError error = QQmlMetaType::CachedUnitLookupError::NoUnitFound;
    // The error starts as NoUnitFound, so a lookup that never writes it cannot pass the check
    // below.
    const QQmlPrivate::CachedQmlUnit *unit =
            QQmlMetaType::findCachedCompilationUnit(QUrl("qrc:/AppUI/ui/main.qml"), &error);
    QCOMPARE(error, QQmlMetaType::CachedUnitLookupError::NoError);
    QVERIFY(unit);
    QVERIFY(unit->aotCompiledFunctions);
    // Only the first entry is checked: a non-null function pointer there means at least one
    // function was compiled ahead of time to native code.
    QVERIFY(unit->aotCompiledFunctions[0].functionPtr);
}

void TestResources::pictures()
{
    const QImage icon(":/AppUI/assets/icon.png");
    QCOMPARE(icon.size(), QSize(1024, 1024));
    // The icon must be fully opaque, while the logo carries an alpha channel and its top-left
    // pixel is fully transparent.
    QVERIFY(!icon.hasAlphaChannel());

    const QImage logo(":/AppUI/assets/logo.png");
    QCOMPARE(logo.size(), QSize(336, 81));
    QVERIFY(logo.hasAlphaChannel());
    QCOMPARE(qAlpha(logo.pixel(0, 0)), 0);
}

void TestResources::applicationFont()
{
    const int id = QFontDatabase::addApplicationFont(":/AppUI/assets/fonts/DejaVuSans.ttf");
    // addApplicationFont returns -1 when the data cannot be loaded as a font.
    QVERIFY(id != -1);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList("DejaVu Sans"));
}

// Adds four rows for one message, named like "7 fr". The English row expects the source text
// itself; QTranslator::translate returns an empty string for a message it lacks, so that row
// passes only if the English catalogue lists the message explicitly.
static void addCatalogueRow(const char *row, const char *context, const char *source, const char *german,
                            const char *french, const char *italian)
{
    const QList<QPair<const char *, const char *>> languages = {
        { "en", source }, { "de", german }, { "fr", french }, { "it", italian }
    };
    for (const auto &[language, translation] : languages) {
        QTest::addRow("%s %s", row, language)
                << QString(language) << QByteArray(context) << QByteArray(source) << QString::fromUtf8(translation);
    }
}

void TestResources::catalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("translation");

    // Rows 1 and 2 belong to the Backend context and the rest to main; row 2 gives the texts the
    // window tests expect for unavailable feed levers. Each source must match byte for byte, since
    // lookup goes by exact context and source text.
    addCatalogueRow("1", "Backend", "> 0.3 mm (Avoid work-hardening!)", "> 0.3 mm (Kaltverfestigung vermeiden!)", "> 0.3 mm (Éviter l'écrouissage !)", "> 0.3 mm (Evitare l'incrudimento!)");
    addCatalogueRow("2", "Backend", "N/A", "n/v", "N/D", "N/A");
    addCatalogueRow("3", "main", "Aluminum", "Aluminium", "Aluminium", "Alluminio");
    addCatalogueRow("4", "main", "Brass", "Messing", "Laiton", "Ottone");
    addCatalogueRow("5", "main", "Carbide", "Hartmetall (VHM/WSP)", "Carbure", "Metallo duro");
    addCatalogueRow("6", "main", "Cast Iron", "Gusseisen", "Fonte", "Ghisa");
    addCatalogueRow("7", "main", "Change Gears:", "Wechselräder:", "Pignons de rechange:", "Ingranaggi:");
    addCatalogueRow("8", "main", "Cobalt (Co)", "Kobalt (Co)", "Cobalt (Co)", "Cobalto (Co)");
    addCatalogueRow("9", "main", "Cutting Speed Vc (m/min):", "Schnittgeschwindigkeit Vc:", "Vitesse de coupe Vc:", "Velocità di taglio Vc:");
    addCatalogueRow("10", "main", "Depth of Cut Recommendations (Ap)", "Zustellungsempfehlungen (Ap)", "Recommandations de profondeur (Ap)", "Raccomandazioni di profondità (Ap)");
    addCatalogueRow("11", "main", "Diameter (mm):", "Durchmesser (mm):", "Diamètre (mm):", "Diametro (mm):");
    addCatalogueRow("12", "main", "Disclaimer", "Haftungsausschluss", "Avis de non-responsabilité", "Dichiarazione di non responsabilità");
    addCatalogueRow("13", "main", "Drill Diameter (mm):", "Bohrerdurchmesser (mm):", "Diamètre du foret (mm) :", "Diametro punta (mm):");
    addCatalogueRow("14", "main", "Drill Type:", "Bohrertyp:", "Type de foret :", "Tipo di punta:");
    addCatalogueRow("15", "main", "Drilling", "Bohren", "Perçage", "Foratura");
    addCatalogueRow("16", "main", "Feed (mm/rev):", "Vorschub (mm/U):", "Avance (mm/tr):", "Avanzamento (mm/giro):");
    addCatalogueRow("17", "main", "Feed Levers:", "Vorschub-Hebel:", "Leviers d'avance:", "Leve di avanzamento:");
    addCatalogueRow("18", "main", "Feed Rate (mm/min):", "Vorschubgeschw. (mm/min):", "Vitesse d'avance (mm/min):", "Velocità di avanzamento (mm/min):");
    addCatalogueRow("19", "main", "Finishing Pass:", "Schlichten:", "Finition:", "Finitura:");
    // A text that reads the same in every language still needs an entry, or translate returns an
    // empty string for it.
    addCatalogueRow("20", "main", "HSS", "HSS", "HSS", "HSS");
    addCatalogueRow("21", "main", "Lever Settings:", "Hebelstellung:", "Réglage des leviers:", "Impostazione leve:");
    addCatalogueRow("22", "main", "Material:", "Werkstoff:", "Matériau:", "Materiale:");
    addCatalogueRow("23", "main", "Mild Steel", "Baustahl", "Acier doux", "Acciaio dolce");
    addCatalogueRow("24", "main", "Other", "Sonstige", "Autre", "Altro");
    addCatalogueRow("25", "main", "Pitch Value", "Steigung", "Pas", "Passo");
    addCatalogueRow("26", "main", "Results", "Ergebnisse", "Résultats", "Risultati");
    addCatalogueRow("27", "main", "Roughing Pass:", "Schruppen:", "Ébauche:", "Sgrossatura:");
    addCatalogueRow("28", "main", "Speeds & Feeds", "Schnittdaten", "Vitesses & Avances", "Velocità e Avanzamenti");
    addCatalogueRow("29", "main", "Speeds & Feeds Calculator", "Schnittdatenrechner", "Calculateur de Coupe", "Calcolatore di Taglio");
    addCatalogueRow("30", "main", "Spindle Speed (RPM):", "Drehzahl (U/min):", "Vitesse de broche (tr/min):", "Velocità mandrino (giri/min):");
    addCatalogueRow("31", "main", "Stainless Steel", "Edelstahl (V2A/V4A)", "Acier Inoxydable", "Acciaio Inossidabile");
    addCatalogueRow("32", "main", "Tailstock Drilling Speeds", "Bohrdrehzahlen (Reitstock)", "Vitesses de perçage (Contre-pointe)", "Velocità di foratura (Contropunta)");
    // The source holds newlines and quotes, and each catalogue must carry it with exactly these
    // characters for the lookup to succeed.
    addCatalogueRow("33", "main", "This software is provided 'as is' without warranty of any kind.\nThe author is not responsible for any damage, machine crashes, or incorrect results.\nThe operator is solely responsible for verifying all calculations and using safe machining practices.", "Diese Software wird \"wie besehen\" und ohne jegliche Gewährleistung bereitgestellt.\nDer Autor übernimmt keine Verantwortung für Schäden, Maschinencrashs oder fehlerhafte Ergebnisse.\nDer Bediener ist allein dafür verantwortlich, alle Berechnungen zu überprüfen und sichere Zerspanungspraktiken anzuwenden.", "Ce logiciel est fourni \"tel quel\" sans garantie d'aucune sorte.\nL'auteur n'est pas responsable des dommages, des pannes de machine ou des résultats incorrects.\nL'opérateur est seul responsable de la vérification de tous les calculs et de l'utilisation de pratiques d'usinage sûres.", "Questo software è fornito \"così com'è\" senza garanzie di alcun tipo.\nL'autore non è responsabile per danni, arresti anomali della macchina o risultati errati.\nL'operatore è l'unico responsabile della verifica di tutti i calcoli e dell'utilizzo di pratiche di lavorazione sicure.");
    addCatalogueRow("34", "main", "Thread Gears", "Gewindeschneiden", "Filetages", "Filettature");
    addCatalogueRow("35", "main", "Thread Type", "Gewindeart", "Type de filetage", "Tipo di filetto");
    addCatalogueRow("36", "main", "Tooling:", "Werkzeug:", "Outil:", "Utensile:");
    addCatalogueRow("37", "main", "Haskord Pelvaro Thread Settings", "Haskord Pelvaro Gewindeeinstellungen", "Réglages Filetage Haskord Pelvaro", "Impostazioni Filettatura Haskord Pelvaro");
    // Row 38 is the window title that the window tests compare after each language switch.
    addCatalogueRow("38", "main", "Haskord Thread Settings & Speeds", "Haskord Gewinde & Vorschübe", "Haskord Réglages Filetage & Vitesses", "Haskord Filettature & Velocità");
}

void TestResources::catalogues()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, translation);

    QTranslator translator;
    QVERIFY(translator.load(":/i18n/app_" + language + ".qm"));
    // language() reports the language stored inside the catalogue, so a file built for another
    // language under this name also fails.
    QCOMPARE(translator.language(), language);
    QCOMPARE(translator.translate(context.constData(), source.constData()), translation);
}

void TestResources::whatNoCatalogueCovers()
{
    // The limit of the feed levers is meant to read in English everywhere.
    for (const char *code : { "de", "en", "fr", "it" }) {
        QTranslator translator;
        QVERIFY(translator.load(QString(":/i18n/app_%1.qm").arg(code)));
        // An empty result means the message is absent, so tr falls back to the English source text
        // in every language.
        QCOMPARE(translator.translate("Backend", "N/A (Max 0.8 mm/rev)"), QString());
    }

    // Each load must fail: there is no catalogue for an empty code, an unknown one, an upper-case
    // variant of a shipped one, or a language that isn't shipped.
    for (const char *code : { "", "xx", "DE", "es" }) {
        QTranslator translator;
        QVERIFY(!translator.load(QString(":/i18n/app_%1.qm").arg(code)));
    }
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
