/*
 * Checks Backend from outside: the layout of its meta-object, which the window relies on by method
 * order and name; the text and contents of the embedded thread database; the category and setting
 * lookups; and the drilling and turning formulas with their rounding, bounding and fallback rows.
 * Each data-driven slot pairs with its _data table and builds a fresh Backend for every row, so no
 * state carries over between rows. Only translatedTexts installs a catalogue, and it removes it
 * again at its end.
 */
#include "backend.h"
#include "threaddatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <limits>

namespace {

// Lists in the order the database text holds them. layoutOf writes them in this order and
// databaseParsesWithoutWarning pairs its sizes with it, so both depend on this order matching the
// text.
const QStringList kListKeys = { "inch", "dp", "mod", "mm", "feed" };

// Global because a message handler is a plain function pointer and cannot carry state of its own;
// it is cleared before each capture.
QStringList g_messages;

// Keeps only the text and ignores type and context, so any message at all, of any severity,
// counts.
void collectMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

// The layout the text is kept in: rebuilt from the parsed lists, it must give back the
// text byte for byte, which checks member order and formatting at once.
QByteArray layoutOf(const QJsonObject &database)
{
    // The text begins with a newline and ends at the closing brace with no newline after it, which
    // databaseText also asserts.
    QByteArray text = "\n{\n";
    for (const QString &key : kListKeys) {
        const QJsonArray entries = database.value(key).toArray();
        text += "  \"" + key.toLatin1() + "\": [\n";
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QJsonObject entry = entries.at(i).toObject();
            const QByteArray value = entry.value("value").toString().toLatin1();
            const QByteArray levers = entry.value("levers").toString().toLatin1();
            // Every entry but the last in a list takes a comma; in a list of three, entries 0 and
            // 1 get one and entry 2 does not.
            const QByteArray comma = i + 1 < entries.size() ? "," : "";
            // Each feed entry sits on one line, while the other lists spread every entry over four
            // lines.
            if (key == "feed") {
                text += "    { \"value\": \"" + value + "\", \"levers\": \"" + levers + "\" }" + comma + "\n";
            } else {
                text += "    {\n      \"value\": \"" + value + "\",\n      \"levers\": \"" + levers
                        + "\"\n    }" + comma + "\n";
            }
        }
        // Only the feed list closes without a comma, which relies on feed being the last key in
        // kListKeys.
        text += key == "feed" ? "  ]\n" : "  ],\n";
    }
    return text + "}";
}

// Parses the same text Backend loads, but directly, so the data checks do not pass through
// Backend's lookups.
QJsonObject parsedDatabase()
{
    return QJsonDocument::fromJson(QByteArray(threadDatabaseJson)).object();
}

} // namespace

class TestBackend : public QObject
{
    Q_OBJECT

private slots:
    void metaObjectMethods_data();
    void metaObjectMethods();
    void metaObjectHoldsNothingElse();
    void metaCast();
    void setLanguageEmitsItsArgument_data();
    void setLanguageEmitsItsArgument();

    void databaseText();
    void databaseParsesWithoutWarning();
    void databaseLeverCodes_data();
    void databaseLeverCodes();

    void categories();
    void valuesForCategory_data();
    void valuesForCategory();
    void setting_data();
    void setting();

    void drilling_data();
    void drilling();
    void turning_data();
    void turning();
    void turningUnusableInput_data();
    void turningUnusableInput();
    void feedRateSaturates();
    void translatedTexts_data();
    void translatedTexts();
};

void TestBackend::metaObjectMethods_data()
{
    // Each row names one method by its position after the methods inherited from QObject.
    QTest::addColumn<int>("index");
    QTest::addColumn<QMetaMethod::MethodType>("type");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("returnType");
    QTest::addColumn<QByteArrayList>("parameterNames");

    // The signal sits at index 0: moc lists signals ahead of invokable methods, whatever their
    // order in the class.
    QTest::newRow("languageChanged") << 0 << QMetaMethod::Signal << QByteArray("languageChanged(QString)")
                                     << QByteArray("void") << QByteArrayList { "langCode" };
    QTest::newRow("getCategories") << 1 << QMetaMethod::Method << QByteArray("getCategories()")
                                   << QByteArray("QStringList") << QByteArrayList {};
    QTest::newRow("getValuesForCategory") << 2 << QMetaMethod::Method
                                          << QByteArray("getValuesForCategory(QString)")
                                          << QByteArray("QStringList") << QByteArrayList { "category" };
    QTest::newRow("getSetting") << 3 << QMetaMethod::Method << QByteArray("getSetting(QString,QString)")
                                << QByteArray("QVariantMap") << QByteArrayList { "category", "value" };
    QTest::newRow("calculateMachiningParams")
            << 4 << QMetaMethod::Method << QByteArray("calculateMachiningParams(QString,bool,double,double)")
            << QByteArray("QVariantMap")
            << QByteArrayList { "material", "isCarbide", "diameter", "feedPerRev" };
    QTest::newRow("calculateDrillingParams")
            << 5 << QMetaMethod::Method << QByteArray("calculateDrillingParams(QString,bool,double)")
            << QByteArray("QVariantMap") << QByteArrayList { "material", "isCobalt", "diameter" };
    QTest::newRow("setLanguage") << 6 << QMetaMethod::Method << QByteArray("setLanguage(QString)")
                                 << QByteArray("void") << QByteArrayList { "langCode" };
}

void TestBackend::metaObjectMethods()
{
    QFETCH(int, index);
    QFETCH(QMetaMethod::MethodType, type);
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, returnType);
    QFETCH(QByteArrayList, parameterNames);

    const QMetaObject &meta = Backend::staticMetaObject;
    // methodOffset() skips the inherited QObject methods, so index 0 is Backend's first own
    // method.
    const QMetaMethod method = meta.method(meta.methodOffset() + index);
    QCOMPARE(method.methodSignature(), signature);
    QCOMPARE(method.methodType(), type);
    QCOMPARE(QByteArray(method.typeName()), returnType);
    QCOMPARE(method.parameterNames(), parameterNames);
    // Access, revision and tag are pinned as well, so any change to them in the header shows up
    // here.
    QCOMPARE(method.access(), QMetaMethod::Public);
    QCOMPARE(method.revision(), 0);
    QCOMPARE(QByteArray(method.tag()), QByteArray());
}

void TestBackend::metaObjectHoldsNothingElse()
{
    const QMetaObject &meta = Backend::staticMetaObject;
    QCOMPARE(meta.className(), "Backend");
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    // Seven own methods, the one signal plus six invokables; adding any slot, signal or invokable
    // breaks this count.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 7);
    // No own properties, enums, class infos or invokable constructors: each count equals its
    // inherited offset.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    QCOMPARE(meta.enumeratorCount(), meta.enumeratorOffset());
    QCOMPARE(meta.classInfoCount(), meta.classInfoOffset());
    QCOMPARE(meta.constructorCount(), 0);

    int signalCount = 0;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        signalCount += meta.method(i).methodType() == QMetaMethod::Signal;
    QCOMPARE(signalCount, 1);
    // fromSignal cross-checks that the signal really holds the first own index.
    QCOMPARE(QMetaMethod::fromSignal(&Backend::languageChanged).methodIndex(), meta.methodOffset());
}

void TestBackend::metaCast()
{
    Backend backend;
    // A default-constructed Backend has no parent. qt_metacast answers for Backend and QObject,
    // and gives null for any other name and for a null name.
    QCOMPARE(backend.parent(), nullptr);
    QCOMPARE(backend.qt_metacast("Backend"), static_cast<void *>(&backend));
    QCOMPARE(backend.qt_metacast("QObject"), static_cast<void *>(static_cast<QObject *>(&backend)));
    QCOMPARE(backend.qt_metacast("QTimer"), nullptr);
    QCOMPARE(backend.qt_metacast(nullptr), nullptr);
}

void TestBackend::setLanguageEmitsItsArgument_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("Italian") << "it";
    // Empty and unknown codes pass through unchanged, since setLanguage does no checking of its
    // own.
    QTest::newRow("empty") << "";
    QTest::newRow("no catalogue") << "xx";
}

void TestBackend::setLanguageEmitsItsArgument()
{
    QFETCH(QString, code);
    Backend backend;
    QSignalSpy spy(&backend, &Backend::languageChanged);
    backend.setLanguage(code);
    // Called twice with the same code to show that each call emits once and repeated codes are not
    // suppressed.
    backend.setLanguage(code);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), code);
    QCOMPARE(spy.at(1).at(0).toString(), code);
}

void TestBackend::databaseText()
{
    const QByteArray text(threadDatabaseJson);
    // A fixed byte count: any edit to the database text, even to whitespace, must update this
    // number.
    QCOMPARE(text.size(), 9126);
    QVERIFY(text.startsWith('\n'));
    QVERIFY(text.endsWith('}'));
    // Only newline and printable ASCII are allowed, so tabs, carriage returns and non-ASCII bytes
    // fail, and the failing byte's code is printed.
    for (const char c : text)
        QVERIFY2(c == '\n' || (c >= 0x20 && c <= 0x7e), qPrintable(QString::number(int(c))));

    const QJsonObject database = parsedDatabase();
    // Exactly the five known lists, and every entry holds exactly two string members, value and
    // levers.
    QCOMPARE(database.keys().size(), kListKeys.size());
    for (const QJsonValue &list : database) {
        for (const QJsonValue &entry : list.toArray()) {
            QCOMPARE(entry.toObject().size(), 2);
            QVERIFY(entry.toObject().value("value").isString());
            QVERIFY(entry.toObject().value("levers").isString());
        }
    }
    // A rebuilt text that matches byte for byte proves key order, entry order and formatting all
    // at once.
    QCOMPARE(layoutOf(database), text);
}

void TestBackend::databaseParsesWithoutWarning()
{
    g_messages.clear();
    // The handler catches anything Backend's constructor logs, and is restored at once afterwards.
    // loadDatabase warns only on a parse error, so an empty list means the text parsed.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    Backend backend;
    qInstallMessageHandler(previous);
    QCOMPARE(g_messages, QStringList());

    const QJsonObject database = parsedDatabase();
    // Sizes in kListKeys order: inch 38, dp 33, mod 32, mm 32, feed 19.
    const QList<int> sizes = { 38, 33, 32, 32, 19 };
    for (int i = 0; i < kListKeys.size(); ++i)
        QCOMPARE(database.value(kListKeys.at(i)).toArray().size(), sizes.at(i));
    // Index 28 of the inch list and its lever code tie the lookup through Backend to one known
    // entry.
    QCOMPARE(backend.getValuesForCategory("Inch (1/\")").at(28), QString("4 1/2"));
    QCOMPARE(backend.getSetting("Inch (1/\")", "4 1/2").value("levers").toString(), QString("BZE 4HL"));
}

void TestBackend::databaseLeverCodes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("pattern");
    // Each pattern fixes the lever-code grammar of one list: inch and dp share one, mod and mm
    // share another, and feed allows every digit from 1 to 5.
    QTest::newRow("inch") << "inch" << "^[AB]ZE [2-5][GH][KLM]$";
    QTest::newRow("dp") << "dp" << "^[AB]ZE [2-5][GH][KLM]$";
    QTest::newRow("mod") << "mod" << "^[AB]Z[CD] [1245][GH][KLM]$";
    QTest::newRow("mm") << "mm" << "^[AB]Z[CD] [1245][GH][KLM]$";
    QTest::newRow("feed") << "feed" << "^[AB]Z[CD] [1-5][GH][KLM]$";
}

void TestBackend::databaseLeverCodes()
{
    QFETCH(QString, key);
    QFETCH(QString, pattern);
    const QRegularExpression grammar(pattern);
    QSet<QString> values;
    QSet<QString> codes;
    const QJsonArray entries = parsedDatabase().value(key).toArray();
    for (const QJsonValue &entry : entries) {
        const QString value = entry.toObject().value("value").toString();
        const QString levers = entry.toObject().value("levers").toString();
        QVERIFY2(grammar.match(levers).hasMatch(), qPrintable(levers));
        QVERIFY(!value.isEmpty());
        values.insert(value);
        codes.insert(levers);
    }
    // Set sizes equal to the entry count mean that no value and no lever code repeats within one
    // list.
    QCOMPARE(values.size(), entries.size());
    QCOMPARE(codes.size(), entries.size());
}

void TestBackend::categories()
{
    Backend backend;
    // Names and order come straight from kThreadTypes.
    QCOMPARE(backend.getCategories(),
             QStringList({ "Metric (mm)", "Inch (1/\")", "Module (pi*m)", "Diametral Pitch (Dp)" }));
}

void TestBackend::valuesForCategory_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Metric and module values use a decimal comma, as the database stores them.
    QTest::newRow("metric") << "Metric (mm)" << 32 << "0,2" << "28";
    QTest::newRow("inch") << "Inch (1/\")" << 38 << "80" << "1 1/2";
    QTest::newRow("module") << "Module (pi*m)" << 32 << "0,1" << "9";
    QTest::newRow("diametral pitch") << "Diametral Pitch (Dp)" << 33 << "160" << "2 3/4";
    // Only an exact, case-sensitive match of a display name selects a list. Anything else falls
    // back to mm, so these three rows all get the metric list.
    QTest::newRow("empty name is metric") << "" << 32 << "0,2" << "28";
    QTest::newRow("other case is metric") << "inch (1/\")" << 32 << "0,2" << "28";
    QTest::newRow("trailing blank is metric") << "Module (pi*m) " << 32 << "0,2" << "28";
}

void TestBackend::valuesForCategory()
{
    QFETCH(QString, category);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    Backend backend;
    const QStringList values = backend.getValuesForCategory(category);
    QCOMPARE(values.size(), count);
    QCOMPARE(values.first(), first);
    QCOMPARE(values.last(), last);
}

void TestBackend::setting_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("gears");
    QTest::addColumn<QString>("levers");

    // Built from explicit UTF-8 bytes and compared as UTF-8, so the check does not depend on how
    // this source file is encoded.
    const QString metricGears = QString::fromUtf8("21 \xE2\x80\x94 120 \xE2\x80\x94 63");
    const QString moduleGears = QString::fromUtf8("33 \xE2\x80\x94 120 \xE2\x80\x94 63");
    QTest::newRow("metric 0,75") << "Metric (mm)" << "0,75" << metricGears << "AZC 2HK";
    QTest::newRow("module 0,75") << "Module (pi*m)" << "0,75" << moduleGears << "AZC 2HL";
    QTest::newRow("inch 4 1/2") << "Inch (1/\")" << "4 1/2" << metricGears << "BZE 4HL";
    QTest::newRow("dp 44") << "Diametral Pitch (Dp)" << "44" << moduleGears << "AZE 2GK";
    QTest::newRow("metric last") << "Metric (mm)" << "28" << metricGears << "BZC 1HM";
    // The value text is compared exactly. A point for the comma, a trailing blank, an empty text
    // or a value from another list each leave levers empty, while gears still follow the category.
    QTest::newRow("point for comma") << "Metric (mm)" << "1.5" << metricGears << "";
    QTest::newRow("trailing blank") << "Metric (mm)" << "0,75 " << metricGears << "";
    QTest::newRow("empty pitch") << "Metric (mm)" << "" << metricGears << "";
    // Diametral pitch still gets the module gear train even though no lever code is found.
    QTest::newRow("pitch of another list") << "Diametral Pitch (Dp)" << "0,2" << moduleGears << "";
    // An unknown type falls back to mm, where "1,5" exists, so a lever code is found.
    QTest::newRow("unknown type is metric") << "Whitworth" << "1,5" << metricGears << "AZC 2HL";
}

void TestBackend::setting()
{
    QFETCH(QString, category);
    QFETCH(QString, value);
    QFETCH(QString, gears);
    QFETCH(QString, levers);

    Backend backend;
    const QVariantMap setting = backend.getSetting(category, value);
    // Both members are always present as strings, even when levers is empty.
    QCOMPARE(setting.keys(), QStringList({ "gears", "levers" }));
    QCOMPARE(setting.value("gears").typeId(), QMetaType::QString);
    QCOMPARE(setting.value("levers").typeId(), QMetaType::QString);
    QCOMPARE(setting.value("gears").toString().toUtf8(), gears.toUtf8());
    QCOMPARE(setting.value("levers").toString(), levers);
}

void TestBackend::drilling_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("isCobalt");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<QString>("vc");
    QTest::addColumn<QString>("rpm");

    // Worked: stainless HSS at 10 mm gives 10000 / (10 * pi) = 318.31, so 318; mild-steel cobalt
    // at 10 mm gives 32500 / 31.416 = 1034.5, so 1035.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("stainless HSS 10") << "Stainless Steel" << false << 10.0 << "10.0" << "318";
    QTest::newRow("mild HSS 10") << "Mild Steel" << false << 10.0 << "25.0" << "796";
    QTest::newRow("mild cobalt 10") << "Mild Steel" << true << 10.0 << "32.5" << "1035";
    QTest::newRow("brass cobalt 12") << "Brass" << true << 12.0 << "52.0" << "1379";
    QTest::newRow("brass HSS 10") << "Brass" << false << 10.0 << "40.0" << "1273";
    QTest::newRow("stainless cobalt 10") << "Stainless Steel" << true << 10.0 << "13.0" << "414";
    QTest::newRow("cast iron cobalt 10") << "Cast Iron" << true << 10.0 << "26.0" << "828";
    QTest::newRow("aluminum cobalt 20") << "Aluminum" << true << 20.0 << "78.0" << "1241";
    QTest::newRow("cast iron HSS 3") << "Cast Iron" << false << 3.0 << "20.0" << "2122";
    // Aluminum cobalt at 5 mm gives 78000 / 15.708 = 4965.6, which is bounded to 2800.
    QTest::newRow("aluminum cobalt 5, bounded") << "Aluminum" << true << 5.0 << "78.0" << "2800";
    // 60000 / (6.822 * pi) = 2799.56 rounds to exactly the bound, while at 6.8225 mm the quotient
    // 2799.35 rounds down to 2799.
    QTest::newRow("2799.56 rounds to ceiling") << "Aluminum" << false << 6.822 << "60.0" << "2800";
    QTest::newRow("2799.35") << "Aluminum" << false << 6.8225 << "60.0" << "2799";
    // An unknown name, a different letter case and the empty text all take the fallback row (20
    // HSS, 26 cobalt): 20000 / (8 * pi) = 795.8 gives 796.
    QTest::newRow("other") << "Other" << false << 8.0 << "20.0" << "796";
    QTest::newRow("case differs") << "aluminum" << false << 8.0 << "20.0" << "796";
    QTest::newRow("empty material") << "" << true << 8.0 << "26.0" << "1035";
    // At 6366 mm the quotient 0.50002 rounds up to 1, and at 6367 mm 0.49994 rounds down to 0, so
    // the rpm can reach the lower bound of 0.
    QTest::newRow("0.50002 rounds up") << "Stainless Steel" << false << 6366.0 << "10.0" << "1";
    QTest::newRow("0.49994 rounds down") << "Stainless Steel" << false << 6367.0 << "10.0" << "0";
    QTest::newRow("huge diameter") << "Stainless Steel" << false << 1e300 << "10.0" << "0";
    // A tiny or denormal diameter makes the quotient huge or infinite; roundToInt saturates and
    // the bound then gives 2800.
    QTest::newRow("tiny diameter") << "Stainless Steel" << false << 1e-10 << "10.0" << "2800";
    QTest::newRow("infinite quotient") << "Aluminum" << true << std::numeric_limits<double>::denorm_min()
                                       << "78.0" << "2800";
    // Zero of either sign, negatives, NaN and infinities are all unusable, so both results are
    // "-".
    QTest::newRow("zero") << "Brass" << false << 0.0 << "-" << "-";
    QTest::newRow("negative zero") << "Brass" << true << -0.0 << "-" << "-";
    QTest::newRow("negative") << "Brass" << false << -3.0 << "-" << "-";
    QTest::newRow("NaN") << "Brass" << false << std::nan("") << "-" << "-";
    QTest::newRow("+infinity") << "Brass" << false << inf << "-" << "-";
    QTest::newRow("-infinity") << "Brass" << true << -inf << "-" << "-";
}

void TestBackend::drilling()
{
    QFETCH(QString, material);
    QFETCH(bool, isCobalt);
    QFETCH(double, diameter);
    QFETCH(QString, vc);
    QFETCH(QString, rpm);

    Backend backend;
    const QVariantMap result = backend.calculateDrillingParams(material, isCobalt, diameter);
    // The keys come back sorted, since QVariantMap orders them, and both values are text, unlike
    // turning's numbers.
    QCOMPARE(result.keys(), QStringList({ "rpm", "vc" }));
    QCOMPARE(result.value("vc").typeId(), QMetaType::QString);
    QCOMPARE(result.value("rpm").typeId(), QMetaType::QString);
    QCOMPARE(result.value("vc").toString(), vc);
    QCOMPARE(result.value("rpm").toString(), rpm);
}

void TestBackend::turning_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("isCarbide");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("feed");
    QTest::addColumn<double>("vc");
    QTest::addColumn<int>("rpm");
    QTest::addColumn<int>("feedRate");
    QTest::addColumn<QString>("feedLevers");
    QTest::addColumn<QString>("roughing");
    QTest::addColumn<QString>("finishing");

    // The out-of-range text is compared in English, whatever the language.
    const QString outOfRange = "N/A (Max 0.8 mm/rev)";
    const QString usual = "0.2 - 0.5 mm";
    // 80000 / (20 * pi) = 1273.24 gives 1273, and 1273 * 0.15 = 190.95 gives a feed rate of 191.
    QTest::newRow("start values") << "Stainless Steel" << true << 20.0 << 0.15 << 80.0 << 1273 << 191
                                  << "AZC 4HM" << "1.0 - 2.5 mm" << "> 0.3 mm (Avoid work-hardening!)";
    QTest::newRow("mild HSS") << "Mild Steel" << false << 50.0 << 0.1 << 30.0 << 191 << 19 << "AZC 3HL"
                              << "1.0 - 3.0 mm" << usual;
    QTest::newRow("aluminum HSS") << "Aluminum" << false << 50.0 << 0.1 << 100.0 << 637 << 64 << "AZC 3HL"
                                  << "2.0 - 4.0 mm" << usual;
    QTest::newRow("aluminum carbide") << "Aluminum" << true << 50.0 << 0.1 << 300.0 << 1910 << 191 << "AZC 3HL"
                                      << "2.0 - 4.0 mm" << usual;
    QTest::newRow("brass HSS") << "Brass" << false << 50.0 << 0.1 << 60.0 << 382 << 38 << "AZC 3HL"
                               << "1.5 - 3.0 mm" << usual;
    QTest::newRow("stainless HSS") << "Stainless Steel" << false << 50.0 << 0.1 << 20.0 << 127 << 13 << "AZC 3HL"
                                   << "1.0 - 2.5 mm" << "> 0.3 mm (Avoid work-hardening!)";
    QTest::newRow("cast iron carbide") << "Cast Iron" << true << 50.0 << 0.1 << 100.0 << 637 << 64 << "AZC 3HL"
                                       << "1.0 - 3.0 mm" << usual;
    // 300000 / (10 * pi) = 9549 is bounded to 2800 before the feed rate is computed, so the feed
    // rate is 2800 * 0.2 = 560 rather than 1910.
    QTest::newRow("bounded before feed rate") << "Aluminum" << true << 10.0 << 0.2 << 300.0 << 2800 << 560
                                              << "AZC 3HM" << "2.0 - 4.0 mm" << usual;
    // 120000 / (30 * pi) gives 1273, and 1273 * 0.5 = 636.5 rounds away from zero to 637.
    QTest::newRow("636.5 rounds up") << "Mild Steel" << true << 30.0 << 0.5 << 120.0 << 1273 << 637
                                     << "BZC 2HK" << "1.0 - 3.0 mm" << usual;
    // The rows named as ties expect the earlier feed's code, because a later feed takes the lead
    // only when it is strictly nearer.
    QTest::newRow("tie 0.4/0.5, earlier wins") << "Brass" << true << 30.0 << 0.45 << 200.0 << 2122 << 955
                                               << "BZC 3HK" << "1.5 - 3.0 mm" << usual;
    QTest::newRow("tie 0.2/0.25, earlier wins") << "Mild Steel" << false << 50.0 << 0.225 << 30.0 << 191
                                                << 43 << "AZC 3HM" << "1.0 - 3.0 mm" << usual;
    QTest::newRow("midpoint 0.032/0.036") << "Mild Steel" << false << 50.0 << 0.034 << 30.0 << 191 << 6
                                          << "AZC 5HK" << "1.0 - 3.0 mm" << usual;
    QTest::newRow("other") << "Other" << true << 100.0 << 0.3 << 100.0 << 318 << 95 << "BZC 5GK"
                           << "1.0 - 2.0 mm" << usual;
    // Materials match only the stored English keys, so another spelling takes the fallback row: 30
    // HSS and roughing "1.0 - 2.0 mm".
    QTest::newRow("translated name is no key") << "Aluminium" << false << 30.0 << 0.1 << 30.0 << 318 << 32
                                               << "AZC 3HL" << "1.0 - 2.0 mm" << usual;
    // The lever range includes both 0.02 and 0.8. Feeds of 0.0199 and 0.81 fall outside it and get
    // the limit text, while rpm and feed rate are still computed.
    QTest::newRow("lowest lever feed") << "Cast Iron" << false << 40.0 << 0.02 << 25.0 << 199 << 4
                                       << "AZD 3HK" << "1.0 - 3.0 mm" << usual;
    QTest::newRow("highest lever feed") << "Cast Iron" << false << 40.0 << 0.8 << 25.0 << 199 << 159
                                        << "BZC 3HL" << "1.0 - 3.0 mm" << usual;
    QTest::newRow("below lever range") << "Cast Iron" << false << 40.0 << 0.0199 << 25.0 << 199 << 4
                                       << outOfRange << "1.0 - 3.0 mm" << usual;
    QTest::newRow("above lever range") << "Cast Iron" << false << 40.0 << 0.81 << 25.0 << 199 << 161
                                       << outOfRange << "1.0 - 3.0 mm" << usual;
    // Diameter 1 gives 60000 / pi = 19099, which is bounded to 2800. Then 2800 * 0.9 = 2520, and
    // 0.9 lies beyond the lever range.
    QTest::newRow("brass 0.9") << "Brass" << false << 1.0 << 0.9 << 60.0 << 2800 << 2520 << outOfRange
                               << "1.5 - 3.0 mm" << usual;
    // 30000 / (20000 * pi) = 0.48 rounds to an rpm of 0, so the feed rate is 0 while the lever
    // code is still looked up.
    QTest::newRow("huge diameter") << "Mild Steel" << false << 20000.0 << 0.1 << 30.0 << 0 << 0 << "AZC 3HL"
                                   << "1.0 - 3.0 mm" << usual;
    QTest::newRow("tiny diameter") << "Mild Steel" << false << 1e-10 << 0.1 << 30.0 << 2800 << 280
                                   << "AZC 3HL" << "1.0 - 3.0 mm" << usual;
}

void TestBackend::turning()
{
    QFETCH(QString, material);
    QFETCH(bool, isCarbide);
    QFETCH(double, diameter);
    QFETCH(double, feed);
    QFETCH(double, vc);
    QFETCH(int, rpm);
    QFETCH(int, feedRate);
    QFETCH(QString, feedLevers);
    QFETCH(QString, roughing);
    QFETCH(QString, finishing);

    Backend backend;
    const QVariantMap result = backend.calculateMachiningParams(material, isCarbide, diameter, feed);
    QCOMPARE(result.size(), 6);
    // With usable input, vc, rpm and feed rate come back as numbers, not text.
    QCOMPARE(result.value("vc").typeId(), QMetaType::Double);
    QCOMPARE(result.value("rpm").typeId(), QMetaType::Int);
    QCOMPARE(result.value("feedRate").typeId(), QMetaType::Int);
    QCOMPARE(result.value("vc").toDouble(), vc);
    QCOMPARE(result.value("rpm").toInt(), rpm);
    QCOMPARE(result.value("feedRate").toInt(), feedRate);
    QCOMPARE(result.value("feedLevers").toString(), feedLevers);
    QCOMPARE(result.value("roughingDepth").toString(), roughing);
    QCOMPARE(result.value("finishingDepth").toString(), finishing);
}

void TestBackend::turningUnusableInput_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("feed");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("diameter 0") << 0.0 << 0.1;
    QTest::newRow("diameter -0") << -0.0 << 0.1;
    QTest::newRow("diameter NaN") << std::nan("") << 0.1;
    QTest::newRow("diameter -infinity") << -inf << 0.1;
    QTest::newRow("feed 0") << 50.0 << 0.0;
    QTest::newRow("feed -0.1") << 50.0 << -0.1;
    QTest::newRow("feed NaN") << 50.0 << std::nan("");
    QTest::newRow("feed infinity") << 50.0 << inf;
}

void TestBackend::turningUnusableInput()
{
    QFETCH(double, diameter);
    QFETCH(double, feed);

    Backend backend;
    // Three rows, including the one with a translated finishing depth and the fallback, show that
    // every field becomes "-" whatever the row.
    for (const QString &material : QStringList { "Stainless Steel", "Brass", "Other" }) {
        const QVariantMap result = backend.calculateMachiningParams(material, true, diameter, feed);
        QCOMPARE(result.size(), 6);
        for (const char *key : { "vc", "rpm", "feedRate", "roughingDepth", "finishingDepth" }) {
            // On unusable input the numeric fields become the string "-", so their type changes
            // too.
            QCOMPARE(result.value(key).typeId(), QMetaType::QString);
            QCOMPARE(result.value(key).toString(), QString("-"));
        }
        QCOMPARE(result.value("feedLevers").toString(), QString("N/A"));
    }
}

void TestBackend::feedRateSaturates()
{
    Backend backend;
    // 2800 rpm times a feed this large leaves the range of int: it saturates rather than wraps.
    for (const double feed : { 1e6, 1e300 }) {
        const QVariantMap result = backend.calculateMachiningParams("Brass", false, 1.0, feed);
        // 60000 / pi = 19099 is bounded to 2800 before the multiplication.
        QCOMPARE(result.value("rpm").toInt(), 2800);
        QCOMPARE(result.value("feedRate").toInt(), std::numeric_limits<int>::max());
    }
    // The largest feed whose feed rate still fits is computed exactly.
    const QVariantMap fits = backend.calculateMachiningParams("Brass", false, 1.0, 766958.0);
    // 2800 * 766958 = 2147482400, while 2800 * 766959 = 2147485200 would already exceed
    // 2147483647.
    QCOMPARE(fits.value("feedRate").toInt(), 2147482400);
}

void TestBackend::translatedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notAvailable");
    QTest::addColumn<QString>("workHardening");

    // Each language's expected texts; en and it expect "N/A" unchanged.
    QTest::newRow("de") << "de" << "n/v" << "> 0.3 mm (Kaltverfestigung vermeiden!)";
    QTest::newRow("en") << "en" << "N/A" << "> 0.3 mm (Avoid work-hardening!)";
    QTest::newRow("fr") << "fr" << "N/D" << QString::fromUtf8("> 0.3 mm (\xC3\x89viter l'\xC3\xA9" "crouissage !)");
    QTest::newRow("it") << "it" << "N/A" << "> 0.3 mm (Evitare l'incrudimento!)";
}

void TestBackend::translatedTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, notAvailable);
    QFETCH(QString, workHardening);

    QTranslator translator;
    // The catalogue must load from resources and install, so a missing file fails here instead of
    // quietly leaving the English texts.
    QVERIFY(translator.load(":/i18n/app_" + language + ".qm"));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    Backend backend;
    const QVariantMap start = backend.calculateMachiningParams("Stainless Steel", true, 20.0, 0.15);
    QCOMPARE(start.value("finishingDepth").toString(), workHardening);
    // Diameter 0 takes the unusable path, whose feedLevers is tr("N/A").
    const QVariantMap unusable = backend.calculateMachiningParams("Stainless Steel", true, 0.0, 0.15);
    QCOMPARE(unusable.value("feedLevers").toString(), notAvailable);
    // The limit has no catalogue entry and reads in English everywhere.
    const QVariantMap tooFast = backend.calculateMachiningParams("Brass", false, 1.0, 0.9);
    QCOMPARE(tooFast.value("feedLevers").toString(), QString("N/A (Max 0.8 mm/rev)"));

    // Removed so that later slots see the source texts again.
    QCoreApplication::removeTranslator(&translator);
}

// Runs the slots under a QCoreApplication without a GUI, which provides the instance that
// installTranslator works on.
QTEST_GUILESS_MAIN(TestBackend)
#include "tst_backend.moc"
