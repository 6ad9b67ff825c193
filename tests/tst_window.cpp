/*
 * Drives the live main window through WindowFixture: each test function gets a freshly created
 * window and a CountingBackend that records every call with its arguments, changes controls by
 * object name, then compares the texts shown and the calls made. init builds the fixture and waits
 * until the window is exposed, and cleanup destroys it, so no state carries over between functions
 * or data rows. Tests that click into the page first close the start-up disclaimer, whose modal
 * overlay swallows input. Helpers near the end swap in a loose scroll bar to test the scroll hint
 * on exact fractions.
 */
#include "windowfixture.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// Expected gearsText values: the metric one also appears for inch threads, the module one also for
// diametral pitch.
const QString kMetricGears = QString::fromUtf8("21 \xE2\x80\x94 120 \xE2\x80\x94 63");
const QString kModuleGears = QString::fromUtf8("33 \xE2\x80\x94 120 \xE2\x80\x94 63");

// Thread types in the order of the thread-type list.
enum ThreadType { Metric, Inch, Module, DiametralPitch };

// Receives the URLs that QDesktopServices would otherwise pass to the system; setUrlHandler calls
// the slot by name, so open must stay a slot with this exact name and signature.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startShowsGermanResults();
    void startQueriesEachTabTwice();
    void disclaimerOnlyClosesWithOk();
    void frameGeometry();
    void creationFailureExitsWithMinusOne();
    void moduleRegistered();

    void threadTab_data();
    void threadTab();

    void speedsAndFeeds_data();
    void speedsAndFeeds();
    void drilling_data();
    void drilling();
    void toolSwitchComputesTwiceWithNewTool_data();
    void toolSwitchComputesTwiceWithNewTool();
    void typedNumberRule_data();
    void typedNumberRule();
    void validatorRefuses_data();
    void validatorRefuses();
    void commaStaysDecimalWhenFieldIsLeft_data();
    void commaStaysDecimalWhenFieldIsLeft();

    void languageSwitch_data();
    void languageSwitch();
    void languageWithoutCatalogueShowsEnglish();
    void pickingShownLanguageRunsAgain();
    void versionLabel();
    void logoOpensFirmPage();

    void scrollHintRule_data();
    void scrollHintRule();
    void scrollHintClickSteps();
    void scrollHintFollowsTabs();

private:
    void setDrilling(int material, bool cobalt, const QString &diameter);

    // Replaced in init for every test function and data row; a test may reset it early to build a
    // fixture of its own.
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestWindow::initTestCase()
{
    // The style must be chosen before any engine loads controls, so it is set once before the
    // first fixture exists.
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void TestWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->window());
    // Waiting for exposure means the scene is laid out and takes mouse and key events before any
    // test step runs.
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window()));
}

void TestWindow::cleanup()
{
    m_fixture.reset();
}

void TestWindow::startShowsGermanResults()
{
    WindowFixture &w = *m_fixture;
    // The start language is German; the literal is split so that the hex escape ends before the
    // letters that follow it.
    QCOMPARE(w.window()->title(), QString::fromUtf8("Haskord Gewinde & Vorsch\xC3\xBC" "be"));
    // A popup reports opened only once its enter transition ends, so visible is accepted too for a
    // check made right after exposure.
    QVERIFY(w.object("disclaimerDialog")->property("opened").toBool()
            || w.object("disclaimerDialog")->property("visible").toBool());
    QCOMPARE(w.object("disclaimerDialog")->property("title").toString(), QString("Haftungsausschluss"));

    QCOMPARE(w.object("categoryCombo")->property("currentText").toString(), QString("Metric (mm)"));
    // Pitches show a decimal comma in German, and the backend is asked with the same text.
    QCOMPARE(w.object("valueCombo")->property("currentText").toString(), QString("0,2"));
    QCOMPARE(w.text("gearsText"), kMetricGears);
    QCOMPARE(w.text("leversText"), QString("A  Z  D   -   4  H  K"));

    // Turning starts with stainless steel, carbide, 20 mm and 0.15 mm/rev: 1000 × 80 / (π × 20) ≈
    // 1273, and 1273 × 0.15 ≈ 191.
    QCOMPARE(w.text("resRPM"), QString("1273 RPM"));
    QCOMPARE(w.text("resFeed"), QString("191 mm/min"));
    QCOMPARE(w.text("resVc"), QString("80 m/min"));
    QCOMPARE(w.text("resFeedLevers"), QString("A  Z  C   -   4  H  M"));
    QCOMPARE(w.text("resRough"), QString("1.0 - 2.5 mm"));
    QCOMPARE(w.text("resFinish"), QString("> 0.3 mm (Kaltverfestigung vermeiden!)"));
    QCOMPARE(w.object("materialCombo")->property("currentText").toString(), QString("Edelstahl (V2A/V4A)"));

    // Drilling starts with stainless steel, an HSS drill and 10 mm: 1000 × 10 / (π × 10) ≈ 318.
    QCOMPARE(w.text("resDrillRPM"), QString("318 RPM"));
    QCOMPARE(w.text("resDrillVc"), QString("10.0 m/min"));
    QCOMPARE(w.object("languageCombo")->property("currentText").toString(), QString("Deutsch"));
}

void TestWindow::startQueriesEachTabTwice()
{
    CountingBackend &backend = m_fixture->backend();
    // The thread types exist before anything asks for pitches: once as the thread-type list
    // selects its first entry, once more from the completion handler.
    QStringList threadQueries;
    // Each call is formatted as method("arg", ...) and the list is compared as a whole, so the
    // order of the three methods matters as much as their arguments.
    for (const auto &call : backend.calls({ "getCategories", "getValuesForCategory", "getSetting" })) {
        QStringList arguments;
        for (const QVariant &argument : call.arguments)
            arguments.append('"' + argument.toString() + '"');
        threadQueries.append(call.method + '(' + arguments.join(", ") + ')');
    }
    const QStringList expected = {
        "getCategories()",
        "getValuesForCategory(\"Metric (mm)\")", "getSetting(\"Metric (mm)\", \"0,2\")",
        "getValuesForCategory(\"Metric (mm)\")", "getSetting(\"Metric (mm)\", \"0,2\")",
    };
    QCOMPARE(threadQueries, expected);

    // Both calculation pages also compute exactly twice at start with identical inputs; an extra
    // or different call fails the check.
    const auto machining = backend.calls("calculateMachiningParams");
    QCOMPARE(machining.size(), 2);
    const QVariantList startInputs = { QString("Stainless Steel"), true, 20.0, 0.15 };
    QCOMPARE(machining.at(0).arguments, startInputs);
    QCOMPARE(machining.at(1).arguments, startInputs);

    const auto drilling = backend.calls("calculateDrillingParams");
    QCOMPARE(drilling.size(), 2);
    // The second argument is the cobalt flag, false because the drill starts as HSS.
    const QVariantList drillInputs = { QString("Stainless Steel"), false, 10.0 };
    QCOMPARE(drilling.at(0).arguments, drillInputs);
    QCOMPARE(drilling.at(1).arguments, drillInputs);
}

void TestWindow::disclaimerOnlyClosesWithOk()
{
    WindowFixture &w = *m_fixture;
    QObject *dialog = w.object("disclaimerDialog");
    QTRY_VERIFY(dialog->property("opened").toBool());

    // Escape, a click in the bottom-left corner and a click on the third tab must all leave the
    // dialog open.
    QTest::keyClick(w.window(), Qt::Key_Escape);
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, QPoint(5, w.window()->height() - 5));
    // The tab bar lies under the dimmed overlay and must not react.
    QQuickItem *tabBar = w.item("tabBar");
    // Five sixths of the width is the middle of the third of three equal tabs.
    QTest::mouseClick(w.window(), Qt::LeftButton, {},
                      tabBar->mapToScene(QPointF(tabBar->width() * 5 / 6, tabBar->height() / 2)).toPoint());
    // The short wait lets a close that started by mistake turn visible false before the check.
    QTest::qWait(50);
    QVERIFY(dialog->property("visible").toBool());
    QCOMPARE(tabBar->property("currentIndex").toInt(), 0);

    QQuickItem *footer = dialog->property("footer").value<QQuickItem *>();
    QVERIFY(footer);
    QQuickItem *okButton = nullptr;
    // Other footer items may carry the text OK; requiring a button type picks the one that accepts
    // the dialog.
    for (QQuickItem *candidate : footer->findChildren<QQuickItem *>()) {
        if (candidate->property("text").toString() == "OK" && candidate->inherits("QQuickAbstractButton"))
            okButton = candidate;
    }
    QVERIFY(okButton);
    w.click(okButton);
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // Once the dialog is gone, the same point must reach the tab bar and select index 2.
    w.click(tabBar, QPointF(tabBar->width() * 5 / 6, tabBar->height() / 2));
    QCOMPARE(tabBar->property("currentIndex").toInt(), 2);
    QVERIFY(!dialog->property("visible").toBool());
}

void TestWindow::frameGeometry()
{
    WindowFixture &w = *m_fixture;
    QQuickWindow *window = w.window();
    QCOMPARE(window->width(), 750);
    QCOMPARE(window->height(), 600);
    QCOMPARE(window->minimumWidth(), 700);
    QCOMPARE(window->minimumHeight(), 600);

    QVERIFY(w.closeDisclaimer());
    // At the start width, the minimum width and a wide window, each page's view must match the
    // window width in both its own width and its content width, so no page scrolls sideways.
    for (int width : { 750, 700, 1200 }) {
        window->resize(width, 600);
        for (int tab = 0; tab < 3; ++tab) {
            w.item("tabBar")->setProperty("currentIndex", tab);
            const char *view = tab == 0 ? "sv1" : tab == 1 ? "sv2" : "sv3";
            QTRY_COMPARE(w.item(view)->width(), qreal(width));
            QTRY_COMPARE(w.item(view)->property("contentWidth").toReal(), qreal(width));
        }
    }
}

void TestWindow::creationFailureExitsWithMinusOne()
{
    // The shared fixture is dropped first so that the broken document makes the only window in
    // this test.
    m_fixture.reset();
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.qml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("import QtQuick\nItem { noSuchProperty: 1 }\n");
    broken.close();

    // The engine's warning about the unknown property is expected, so it does not fail the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*noSuchProperty.*"));
    WindowFixture fixture(QUrl::fromLocalFile(broken.fileName()));
    QCOMPARE(fixture.window(), nullptr);
    // exec must come back with -1; unless the failed creation asked the application to exit with
    // that code, the loop would not end and the test would hang here.
    QCOMPARE(QCoreApplication::exec(), -1);
}

void TestWindow::moduleRegistered()
{
    // The document never imports its own module, so only an import by name shows whether
    // "AppUI" reached the type registry; without the registration the engine reports the
    // module as not installed.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // An empty URL is enough for inline data; isReady stays false whenever an import cannot be
    // resolved.
    component.setData("import AppUI\nimport QtQuick\nItem {}\n", QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
}

void TestWindow::threadTab_data()
{
    // Steps: "type N" picks the Nth thread type, "pitch X" the pitch reading X.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("gears");
    QTest::addColumn<QString>("levers");
    // Settings asked for by the last step: a change of thread type shows exactly one;
    // picking the type already shown, none.
    QTest::addColumn<int>("settingCalls");

    QTest::newRow("inch") << QStringList { "type 1" } << "80" << kMetricGears << "A  Z  E   -   5  H  K" << 1;
    QTest::newRow("module") << QStringList { "type 2" } << "0,1" << kModuleGears << "A  Z  D   -   4  H  K" << 1;
    QTest::newRow("dp 80") << QStringList { "type 3", "pitch 80" } << "80" << kModuleGears
                           << "A  Z  E   -   5  H  L" << 1;
    QTest::newRow("metric 1,5") << QStringList { "pitch 1,5" } << "1,5" << kMetricGears
                                << "A  Z  C   -   2  H  L" << 1;
    // The first pitch of the new list reads like the one selected before: the panel must
    // still show the new thread type's setting.
    QTest::newRow("dp 80, then inch") << QStringList { "type 3", "pitch 80", "type 1" } << "80" << kMetricGears
                                      << "A  Z  E   -   5  H  K" << 1;
    QTest::newRow("module 0,2, then metric") << QStringList { "type 2", "pitch 0,2", "type 0" } << "0,2"
                                             << kMetricGears << "A  Z  D   -   4  H  K" << 1;
    QTest::newRow("same type again keeps pitch") << QStringList { "pitch 1,5", "type 0" } << "1,5"
                                                 << kMetricGears << "A  Z  C   -   2  H  L" << 0;
}

void TestWindow::threadTab()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, pitch);
    QFETCH(QString, gears);
    QFETCH(QString, levers);
    QFETCH(int, settingCalls);

    WindowFixture &w = *m_fixture;
    QVERIFY(w.closeDisclaimer());
    QObject *valueCombo = w.object("valueCombo");
    for (const QString &step : steps) {
        // The word after the first space is the argument: a category index for type steps, a pitch
        // text for pitch steps.
        const QString argument = step.section(' ', 1);
        // Calls are cleared before each step, so the getSetting count below covers the last step
        // only.
        w.backend().clearCalls();
        if (step.startsWith("type")) {
            w.pick("categoryCombo", argument.toInt());
        } else {
            int index = -1;
            // find returns -1 for a text missing from the current list, and the row then fails
            // instead of picking nothing.
            QMetaObject::invokeMethod(valueCombo, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, argument));
            QVERIFY(index >= 0);
            w.pick("valueCombo", index);
        }
    }
    QCOMPARE(w.backend().calls("getSetting").size(), settingCalls);

    QCOMPARE(valueCombo->property("currentText").toString(), pitch);
    QCOMPARE(w.text("gearsText"), gears);
    QCOMPARE(w.text("leversText"), levers);
}

void TestWindow::speedsAndFeeds_data()
{
    QTest::addColumn<int>("material");
    QTest::addColumn<bool>("carbide");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QStringList>("results");

    // Material indices follow the key list below: 0 stainless, 1 mild steel, 2 aluminum, 3 brass,
    // 4 cast iron, 5 other. HSS at 20 mm: 1000 × 20 / (π × 20) ≈ 318, and 318 × 0.15 ≈ 48.
    QTest::newRow("start, HSS") << 0 << false << "20.0" << "0.15"
                                << QStringList { "318 RPM", "48 mm/min", "20 m/min", "A  Z  C   -   4  H  M",
                                                 "1.0 - 2.5 mm", "> 0.3 mm (Kaltverfestigung vermeiden!)" };
    // Carbide on aluminium gives 1000 × 300 / (π × 10) ≈ 9549 RPM, yet 2800 is expected, the
    // ceiling; 2800 × 0.2 = 560.
    QTest::newRow("aluminum") << 2 << true << "10" << "0.2"
                              << QStringList { "2800 RPM", "560 mm/min", "300 m/min", "A  Z  C   -   3  H  M",
                                               "2.0 - 4.0 mm", "0.2 - 0.5 mm" };
    // Above 0.8 mm/rev the lever field names the limit instead of lever settings.
    QTest::newRow("brass 0.9") << 3 << false << "1" << "0.9"
                               << QStringList { "2800 RPM", "2520 mm/min", "60 m/min", "N/A (Max 0.8 mm/rev)",
                                                "1.5 - 3.0 mm", "0.2 - 0.5 mm" };
    QTest::newRow("other") << 5 << true << "100" << "0.3"
                           << QStringList { "318 RPM", "95 mm/min", "100 m/min", "B  Z  C   -   5  G  K",
                                            "1.0 - 2.0 mm", "0.2 - 0.5 mm" };
    QTest::newRow("cast iron 0.02") << 4 << false << "40" << "0.02"
                                    << QStringList { "199 RPM", "4 mm/min", "25 m/min", "A  Z  D   -   3  H  K",
                                                     "1.0 - 3.0 mm", "0.2 - 0.5 mm" };
    QTest::newRow("cast iron 0.8") << 4 << false << "40" << "0.8"
                                   << QStringList { "199 RPM", "159 mm/min", "25 m/min", "B  Z  C   -   3  H  L",
                                                    "1.0 - 3.0 mm", "0.2 - 0.5 mm" };
    // The feed rate is the shown RPM times the feed: 1273 × 5 = 6365, where the unrounded 1273.24
    // would give 6366. A feed of 0.01 shows the same limit text as one above 0.8.
    QTest::newRow("feed 0.01") << 0 << true << "20.0" << "0.01"
                               << QStringList { "1273 RPM", "13 mm/min", "80 m/min", "N/A (Max 0.8 mm/rev)",
                                                "1.0 - 2.5 mm", "> 0.3 mm (Kaltverfestigung vermeiden!)" };
    QTest::newRow("feed 5") << 0 << true << "20.0" << "5"
                            << QStringList { "1273 RPM", "6365 mm/min", "80 m/min", "N/A (Max 0.8 mm/rev)",
                                             "1.0 - 2.5 mm", "> 0.3 mm (Kaltverfestigung vermeiden!)" };
    // A zero diameter or feed still reaches the backend, whose lever text comes back as the German
    // n/v, while every number shows a dash.
    QTest::newRow("diameter 0") << 0 << true << "0" << "0.15"
                                << QStringList { "-", "-", "-", "n/v", "-", "-" };
    QTest::newRow("feed 0") << 3 << true << "20" << "0" << QStringList { "-", "-", "-", "n/v", "-", "-" };
    // 1000 × 80 / (π × 5000) ≈ 5 RPM, and 5 × 0.15 rounds to 1; with HSS at 9990 mm the speed 0.64
    // rounds up to 1 and 1 × 0.15 rounds down to 0.
    QTest::newRow("diameter 5000") << 0 << true << "5000" << "0.15"
                                   << QStringList { "5 RPM", "1 mm/min", "80 m/min", "A  Z  C   -   4  H  M",
                                                    "1.0 - 2.5 mm", "> 0.3 mm (Kaltverfestigung vermeiden!)" };
    QTest::newRow("diameter 9990 HSS") << 0 << false << "9990" << "0.15"
                                       << QStringList { "1 RPM", "0 mm/min", "20 m/min", "A  Z  C   -   4  H  M",
                                                        "1.0 - 2.5 mm", "> 0.3 mm (Kaltverfestigung vermeiden!)" };
    QTest::newRow("diameter 0.05") << 0 << true << "0.05" << "0.15"
                                   << QStringList { "2800 RPM", "420 mm/min", "80 m/min", "A  Z  C   -   4  H  M",
                                                    "1.0 - 2.5 mm", "> 0.3 mm (Kaltverfestigung vermeiden!)" };
    // Texts that don't read as a number blank every field, the lever text included, and are not
    // sent to the backend.
    QTest::newRow("diameter emptied") << 0 << true << "" << "0.15"
                                      << QStringList { "-", "-", "-", "-", "-", "-" };
    QTest::newRow("diameter .") << 0 << true << "." << "0.15" << QStringList { "-", "-", "-", "-", "-", "-" };
    QTest::newRow("feed +") << 0 << true << "20" << "+" << QStringList { "-", "-", "-", "-", "-", "-" };
}

void TestWindow::speedsAndFeeds()
{
    QFETCH(int, material);
    QFETCH(bool, carbide);
    QFETCH(QString, diameter);
    QFETCH(QString, feed);
    QFETCH(QStringList, results);

    WindowFixture &w = *m_fixture;
    QVERIFY(w.closeDisclaimer());
    // Index 1 is the page with the turning inputs and results.
    w.item("tabBar")->setProperty("currentIndex", 1);
    w.pick("materialCombo", material);
    // Carbide is selected at start, so only the HSS rows need a click.
    if (!carbide)
        w.click(w.item("radioHSS"));
    w.typeInto("diameterInput", diameter);
    w.typeInto("feedInput", feed);
    // The fields must hold exactly what was typed, including a lone point or plus sign, so a
    // validator altering the text fails here rather than as odd results.
    QCOMPARE(w.text("diameterInput"), diameter);
    QCOMPARE(w.text("feedInput"), feed);

    const QStringList ids = { "resRPM", "resFeed", "resVc", "resFeedLevers", "resRough", "resFinish" };
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(w.text(qPrintable(ids.at(i))), results.at(i));

    // The material goes to the backend by its English key, whatever the combo box shows.
    const auto calls = w.backend().calls("calculateMachiningParams");
    const QStringList keys = { "Stainless Steel", "Mild Steel", "Aluminum", "Brass", "Cast Iron", "Other" };
    // Rows where every result, lever text included, is a dash expect no call, so the key is
    // checked only when the backend was asked.
    if (results.first() != "-" || results.at(3) != "-")
        QCOMPARE(calls.last().arguments.at(0).toString(), keys.at(material));
}

// Switches to the drilling page and sets its three inputs; the drill starts as HSS, so only cobalt
// needs a click.
void TestWindow::setDrilling(int material, bool cobalt, const QString &diameter)
{
    WindowFixture &w = *m_fixture;
    w.item("tabBar")->setProperty("currentIndex", 2);
    w.pick("drillMaterialCombo", material);
    if (cobalt)
        w.click(w.item("radioDrillCobalt"));
    w.typeInto("drillDiameterInput", diameter);
}

void TestWindow::drilling_data()
{
    QTest::addColumn<int>("material");
    QTest::addColumn<bool>("cobalt");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("rpm");
    QTest::addColumn<QString>("vc");
    QTest::addColumn<int>("backendCalls");

    // Cobalt raises the cutting speed by 1.3: 25 × 1.3 = 32.5 m/min, and 1000 × 32.5 / (π × 10) ≈
    // 1035 RPM. 0.05 mm hits the 2800 ceiling and 5000 mm gives 10000 / (π × 5000) ≈ 0.64, shown
    // as 1.
    QTest::newRow("mild HSS") << 1 << false << "10" << "796 RPM" << "25.0 m/min" << 1;
    QTest::newRow("mild cobalt") << 1 << true << "10" << "1035 RPM" << "32.5 m/min" << 1;
    QTest::newRow("aluminum cobalt, ceiling") << 2 << true << "5" << "2800 RPM" << "78.0 m/min" << 1;
    QTest::newRow("other cobalt") << 5 << true << "8" << "1035 RPM" << "26.0 m/min" << 1;
    QTest::newRow("below validator range") << 0 << false << "0.05" << "2800 RPM" << "10.0 m/min" << 1;
    QTest::newRow("above validator range") << 0 << false << "5000" << "1 RPM" << "10.0 m/min" << 1;
    // A zero diameter still reaches the backend once and shows dashes; an empty field or a lone
    // point is never sent.
    QTest::newRow("zero") << 3 << false << "0.0" << "-" << "-" << 1;
    QTest::newRow("empty") << 3 << false << "" << "-" << "-" << 0;
    QTest::newRow("point") << 3 << true << "." << "-" << "-" << 0;
}

void TestWindow::drilling()
{
    QFETCH(int, material);
    QFETCH(bool, cobalt);
    QFETCH(QString, diameter);
    QFETCH(QString, rpm);
    QFETCH(QString, vc);
    QFETCH(int, backendCalls);

    WindowFixture &w = *m_fixture;
    QVERIFY(w.closeDisclaimer());
    setDrilling(material, cobalt, diameter);
    QCOMPARE(w.text("resDrillRPM"), rpm);
    QCOMPARE(w.text("resDrillVc"), vc);

    // The last keystroke alone decides whether the backend was asked.
    w.backend().clearCalls();
    // Emptying first makes the next assignment a real change even when the field already holds the
    // same text.
    w.item("drillDiameterInput")->setProperty("text", QString());
    w.item("drillDiameterInput")->setProperty("text", diameter);
    QCOMPARE(w.backend().calls("calculateDrillingParams").size(), backendCalls);
}

void TestWindow::toolSwitchComputesTwiceWithNewTool_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("expected");

    QTest::newRow("to HSS") << QByteArray("radioHSS") << "calculateMachiningParams" << false;
    QTest::newRow("to cobalt") << QByteArray("radioDrillCobalt") << "calculateDrillingParams" << true;
}

void TestWindow::toolSwitchComputesTwiceWithNewTool()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, method);
    QFETCH(bool, expected);

    WindowFixture &w = *m_fixture;
    QVERIFY(w.closeDisclaimer());
    w.item("tabBar")->setProperty("currentIndex", method == "calculateDrillingParams" ? 2 : 1);
    w.backend().clearCalls();
    // Switching the tool computes twice, both times with the new tool in the second argument:
    // false for HSS on turning, true for cobalt on drilling.
    w.click(w.item(button.constData()));
    auto calls = w.backend().calls(method);
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).arguments.at(1).toBool(), expected);
    QCOMPARE(calls.at(1).arguments.at(1).toBool(), expected);

    // The button already checked changes nothing.
    w.backend().clearCalls();
    w.click(w.item(button.constData()));
    QCOMPARE(w.backend().calls(method).size(), 0);
}

void TestWindow::typedNumberRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rpm");

    // Stainless steel with an HSS drill: 10000 / (pi * D).
    QTest::newRow("12,5") << "12,5" << "255 RPM";
    QTest::newRow("1,5,2") << "1,5,2" << "2122 RPM";
    QTest::newRow("7mm") << "7mm" << "455 RPM";
    QTest::newRow("leading blank") << " 3" << "1061 RPM";
    // .5 is 0.5, about 6366 and so shown as 2800; 5. is 5, about 637.
    QTest::newRow(".5") << ".5" << "2800 RPM";
    QTest::newRow("5.") << "5." << "637 RPM";
    // Zero and texts without digits show a dash.
    QTest::newRow("0") << "0" << "-";
    QTest::newRow("empty") << "" << "-";
    QTest::newRow("comma") << "," << "-";
    QTest::newRow("point") << "." << "-";
    QTest::newRow("minus") << "-" << "-";
}

void TestWindow::typedNumberRule()
{
    QFETCH(QString, text);
    QFETCH(QString, rpm);

    // Set directly: the rule must hold for any text the field can hold, typed or not.
    WindowFixture &w = *m_fixture;
    // Nothing is clicked, so the open disclaimer does not matter here.
    w.item("drillDiameterInput")->setProperty("text", text);
    QCOMPARE(w.text("resDrillRPM"), rpm);
}

void TestWindow::validatorRefuses_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Typing goes key by key and each refused key is dropped: the minus, the digit that would pass
    // 9990, the letter e; 6 is refused whole, and 5.1 and 0.005 lose their last digit.
    QTest::newRow("diameter minus") << QByteArray("diameterInput") << "-5" << "5";
    QTest::newRow("diameter above 9990") << QByteArray("diameterInput") << "99901" << "9990";
    QTest::newRow("diameter letter") << QByteArray("diameterInput") << "1e3" << "13";
    QTest::newRow("feed 6") << QByteArray("feedInput") << "6" << "";
    QTest::newRow("feed 5.1") << QByteArray("feedInput") << "5.1" << "5.";
    QTest::newRow("feed 0.005") << QByteArray("feedInput") << "0.005" << "0.00";
    QTest::newRow("drill minus") << QByteArray("drillDiameterInput") << "-" << "";
}

void TestWindow::validatorRefuses()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    WindowFixture &w = *m_fixture;
    QVERIFY(w.closeDisclaimer());
    w.item("tabBar")->setProperty("currentIndex", field == "drillDiameterInput" ? 2 : 1);
    w.typeInto(field.constData(), typed);
    QCOMPARE(w.text(field.constData()), shown);
}

void TestWindow::commaStaysDecimalWhenFieldIsLeft_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leaveBy");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("shownAfter");

    // While typing, the comma is a decimal comma; leaving the field must not turn it into
    // a digit-group separator (2,5 mm would become 25 mm).
    QTest::newRow("diameter 2,5 by click") << QByteArray("diameterInput") << "2,5" << "click"
                                           << QByteArray("resRPM") << "2800 RPM" << "2.5";
    QTest::newRow("diameter 2,5 by Return") << QByteArray("diameterInput") << "2,5" << "return"
                                            << QByteArray("resFeed") << "420 mm/min" << "2.5";
    // Leaving 2,500 by Tab keeps the text as typed, and the result stays that of 2.5.
    QTest::newRow("diameter 2,500 by tab") << QByteArray("diameterInput") << "2,500" << "tab"
                                           << QByteArray("resRPM") << "2800 RPM" << "2,500";
    QTest::newRow("diameter 1,5,2 by Return") << QByteArray("diameterInput") << "1,5,2" << "return"
                                              << QByteArray("resRPM") << "2800 RPM" << "1.5";
    QTest::newRow("feed 0,2 by click") << QByteArray("feedInput") << "0,2" << "click"
                                       << QByteArray("resFeed") << "255 mm/min" << "0.2";
    QTest::newRow("feed 0,25 by Enter") << QByteArray("feedInput") << "0,25" << "enter"
                                        << QByteArray("resFeed") << "318 mm/min" << "0.25";
    QTest::newRow("drill 10,5 by click") << QByteArray("drillDiameterInput") << "10,5" << "click"
                                         << QByteArray("resDrillRPM") << "303 RPM" << "10.5";
    QTest::newRow("drill 10,5 by tab") << QByteArray("drillDiameterInput") << "10,5" << "tab"
                                       << QByteArray("resDrillRPM") << "303 RPM" << "10.5";
    // Texts without a comma keep the field's own correction.
    QTest::newRow("diameter 5000 stays") << QByteArray("diameterInput") << "5000" << "click"
                                         << QByteArray("resRPM") << "5 RPM" << "5000";
}

void TestWindow::commaStaysDecimalWhenFieldIsLeft()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, leaveBy);
    QFETCH(QByteArray, result);
    QFETCH(QString, expected);
    QFETCH(QString, shownAfter);

    WindowFixture &w = *m_fixture;
    QVERIFY(w.closeDisclaimer());
    const bool drilling = field == "drillDiameterInput";
    w.item("tabBar")->setProperty("currentIndex", drilling ? 2 : 1);
    w.typeInto(field.constData(), typed);
    QCOMPARE(w.text(result.constData()), expected);

    const auto method = drilling ? "calculateDrillingParams" : "calculateMachiningParams";
    // Cleared after typing, so only calls made by leaving the field are checked below.
    w.backend().clearCalls();
    // A click leaves the field for a neighbouring control: the diameter input for the feed, the
    // material box on the drilling page, otherwise the feed input.
    if (leaveBy == "click")
        w.click(w.item(field == "feedInput" ? "diameterInput" : drilling ? "drillMaterialCombo" : "feedInput"));
    else if (leaveBy == "tab")
        QTest::keyClick(w.window(), Qt::Key_Tab);
    else
        QTest::keyClick(w.window(), leaveBy == "enter" ? Qt::Key_Enter : Qt::Key_Return);

    QCOMPARE(w.text(field.constData()), shownAfter);
    QCOMPARE(w.text(result.constData()), expected);
    // Never computed, not even for a moment, with the comma taken as a group separator.
    const int diameterArgument = drilling ? 2 : field == "diameterInput" ? 2 : 3;
    for (const auto &call : w.backend().calls(method))
        QCOMPARE(call.arguments.at(diameterArgument).toDouble(), shownAfter.toDouble());
}

void TestWindow::languageSwitch_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("brass");
    QTest::addColumn<QString>("notAvailable");

    QTest::newRow("English") << 1 << "Haskord Thread Settings & Speeds" << "Brass" << "N/A";
    QTest::newRow("French") << 2 << QString::fromUtf8("Haskord R\xC3\xA9glages Filetage & Vitesses") << "Laiton"
                            << "N/D";
    QTest::newRow("Italian") << 3 << QString::fromUtf8("Haskord Filettature & Velocit\xC3\xA0") << "Ottone"
                             << "N/A";
    QTest::newRow("German") << 0 << QString::fromUtf8("Haskord Gewinde & Vorsch\xC3\xBC" "be") << "Messing"
                            << "n/v";
}

void TestWindow::languageSwitch()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, brass);
    QFETCH(QString, notAvailable);

    WindowFixture &w = *m_fixture;
    QVERIFY(w.closeDisclaimer());
    // State is spread over all three pages before the switch, so the checks below can show that
    // none of it is lost.
    w.pick("categoryCombo", Module);
    int pitch = -1;
    QMetaObject::invokeMethod(w.object("valueCombo"), "find", Q_RETURN_ARG(int, pitch), Q_ARG(QString, "1,5"));
    w.pick("valueCombo", pitch);
    w.item("tabBar")->setProperty("currentIndex", 1);
    w.pick("materialCombo", 3);
    w.click(w.item("radioHSS"));
    w.typeInto("diameterInput", "30");
    w.typeInto("feedInput", "0");
    setDrilling(1, true, "10");
    w.backend().clearCalls();

    w.pick("languageCombo", language);
    // Changing the language must not load the thread types again.
    QCOMPARE(w.backend().calls("getCategories").size(), 0);

    QCOMPARE(w.window()->title(), title);
    QCOMPARE(w.object("categoryCombo")->property("currentText").toString(), QString("Module (pi*m)"));
    QCOMPARE(w.object("valueCombo")->property("currentText").toString(), QString("0,1"));
    QCOMPARE(w.text("gearsText"), kModuleGears);
    QCOMPARE(w.text("leversText"), QString("A  Z  D   -   4  H  K"));
    QCOMPARE(w.object("materialCombo")->property("currentText").toString(), brass);
    // Inputs and tool choices survive; only translated texts change, and the material still goes
    // to the backend by its English key.
    QCOMPARE(w.object("drillMaterialCombo")->property("currentIndex").toInt(), 1);
    QVERIFY(w.object("radioHSS")->property("checked").toBool());
    QVERIFY(w.object("radioDrillCobalt")->property("checked").toBool());
    QCOMPARE(w.text("diameterInput"), QString("30"));
    QCOMPARE(w.text("resFeedLevers"), notAvailable);
    // Mild steel with a 10 mm cobalt drill: 25 × 1.3 = 32.5 m/min and about 1035 RPM.
    QCOMPARE(w.text("resDrillRPM"), QString("1035 RPM"));
    QCOMPARE(w.text("resDrillVc"), QString("32.5 m/min"));
    QCOMPARE(w.backend().calls("calculateMachiningParams").last().arguments.at(0).toString(), QString("Brass"));
}

void TestWindow::languageWithoutCatalogueShowsEnglish()
{
    WindowFixture &w = *m_fixture;
    // xx has no catalogue, so every translatable text shows its English source.
    w.backend().setLanguage("xx");
    QCOMPARE(w.window()->title(), QString("Haskord Thread Settings & Speeds"));
    QCOMPARE(w.object("disclaimerDialog")->property("title").toString(), QString("Disclaimer"));
}

void TestWindow::pickingShownLanguageRunsAgain()
{
    WindowFixture &w = *m_fixture;
    QVERIFY(w.closeDisclaimer());
    int pitch = -1;
    QMetaObject::invokeMethod(w.object("valueCombo"), "find", Q_RETURN_ARG(int, pitch), Q_ARG(QString, "1,5"));
    w.pick("valueCombo", pitch);
    w.pick("materialCombo", 2);
    QSignalSpy languageSpy(&w.backend(), &Backend::languageChanged);
    w.backend().clearCalls();

    // Index 0 is German, the language already shown; picking it must still reapply the language
    // and recompute.
    w.pick("languageCombo", 0);

    QCOMPARE(languageSpy.count(), 1);
    QCOMPARE(languageSpy.at(0).at(0).toString(), QString("de"));
    // The pitch comes back as 0,2 rather than 1,5, while the material index stays 2.
    QCOMPARE(w.object("valueCombo")->property("currentText").toString(), QString("0,2"));
    QCOMPARE(w.object("materialCombo")->property("currentIndex").toInt(), 2);
    QVERIFY(w.backend().calls("getSetting").size() >= 1);
    const auto machining = w.backend().calls("calculateMachiningParams");
    // One to three computations per page are allowed, so the extra passes a switch causes pass
    // while an endless loop of recalculation does not.
    QVERIFY(!machining.isEmpty() && machining.size() <= 3);
    QCOMPARE(machining.last().arguments.at(0).toString(), QString("Aluminum"));
    const auto drilling = w.backend().calls("calculateDrillingParams");
    QVERIFY(!drilling.isEmpty() && drilling.size() <= 3);
}

void TestWindow::versionLabel()
{
    WindowFixture &w = *m_fixture;
    QQuickItem *footer = w.item("languageCombo")->parentItem();
    QStringList texts;
    // Children without a text property give an empty string, so only labels add a real text.
    for (QQuickItem *child : footer->childItems())
        texts.append(child->property("text").toString());
    QVERIFY(texts.contains("v.abc1234"));
}

void TestWindow::logoOpensFirmPage()
{
    WindowFixture &w = *m_fixture;
    QVERIFY(w.closeDisclaimer());
    QQuickItem *logo = nullptr;
    // The logo sits in the same footer as the language box and is found by its item type.
    for (QQuickItem *child : w.item("languageCombo")->parentItem()->childItems()) {
        if (child->inherits("QQuickImage"))
            logo = child;
    }
    QVERIFY(logo);
    // resolvedUrl turns a relative source into the URL actually loaded.
    QCOMPARE(qmlContext(logo)->resolvedUrl(logo->property("source").toUrl()), QUrl("qrc:/AppUI/assets/logo.png"));
    QCOMPARE(logo->property("status").toInt(), 1); // Image.Ready
    QCOMPARE(logo->opacity(), 0.6);

    // The whole item reacts, including the band the fitted picture leaves empty.
    const QPoint corner = logo->mapToScene(QPointF(2, 2)).toPoint();
    QTest::mouseMove(w.window(), corner);
    QTRY_COMPARE(logo->opacity(), 1.0);

    UrlCatcher catcher;
    // The handler is removed before the check, so a failing comparison cannot leave it installed
    // for later tests.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, corner);
    QDesktopServices::unsetUrlHandler("https");
    // The click must have opened exactly one URL, this one.
    QCOMPARE(catcher.urls, QList<QUrl> { QUrl("https://example.com/") });

    // Moving off the logo brings its opacity back to the idle value.
    QTest::mouseMove(w.window(), QPoint(5, 5));
    QTRY_COMPARE(logo->opacity(), 0.6);
}

// A scroll bar of no view: a view snaps positions to whole pixels, and the rule is about
// exact fractions.
static QObject *detachedScrollBar(WindowFixture &w)
{
    // Made in the window's own engine and parented to the window, which takes ownership; assigning
    // it to vBar takes the place of the active view's bar.
    QQmlComponent component(qmlEngine(w.window()));
    component.setData("import QtQuick.Controls\nScrollBar { size: 1.0 }", QUrl());
    QObject *bar = component.create();
    bar->setParent(w.window());
    w.object("scrollIndicator")->setProperty("vBar", QVariant::fromValue(bar));
    return bar;
}

void TestWindow::scrollHintRule_data()
{
    QTest::addColumn<qreal>("size");
    QTest::addColumn<qreal>("position");
    QTest::addColumn<bool>("visible");

    // The limits lie between neighbouring rows: size 0.99 still shows the hint and 0.995 hides it;
    // at size 0.5, position 0.4899 shows it and 0.49 hides it.
    QTest::newRow("content fits") << 1.0 << 0.0 << false;
    QTest::newRow("size 0.995") << 0.995 << 0.0 << false;
    QTest::newRow("size 0.99 at top") << 0.99 << 0.0 << true;
    QTest::newRow("size 0.5 at top") << 0.5 << 0.0 << true;
    QTest::newRow("size 0.5 at 0.3") << 0.5 << 0.3 << true;
    QTest::newRow("size 0.5 just above 0.49") << 0.5 << 0.4899 << true;
    QTest::newRow("size 0.5 at 0.49") << 0.5 << 0.49 << false;
    QTest::newRow("size 0.5 at end") << 0.5 << 0.5 << false;
}

void TestWindow::scrollHintRule()
{
    QFETCH(qreal, size);
    QFETCH(qreal, position);
    QFETCH(bool, visible);

    WindowFixture &w = *m_fixture;
    QObject *bar = detachedScrollBar(w);
    bar->setProperty("size", size);
    bar->setProperty("position", position);
    QCOMPARE(w.item("scrollIndicator")->isVisible(), visible);
}

void TestWindow::scrollHintClickSteps()
{
    WindowFixture &w = *m_fixture;
    QVERIFY(w.closeDisclaimer());
    QQuickItem *hint = w.item("scrollIndicator");
    QObject *bar = detachedScrollBar(w);
    bar->setProperty("size", 0.5);
    bar->setProperty("position", 0.0);
    QVERIFY(hint->isVisible());
    // Once shown, the hint fades in to an opacity of 0.8.
    QTRY_COMPARE(hint->opacity(), 0.8);

    // 20 px beyond the glyph's box still counts as a click on the hint.
    w.click(hint, QPointF(-15, hint->height() / 2));
    // One click moves the bar by 0.3; the second would reach 0.6 but stops at 0.5, which is 1 −
    // size, and the hint then hides.
    QCOMPARE(bar->property("position").toReal(), 0.3);
    QVERIFY(hint->isVisible());
    w.click(hint);
    QCOMPARE(bar->property("position").toReal(), 0.5);
    QVERIFY(!hint->isVisible());
}

void TestWindow::scrollHintFollowsTabs()
{
    WindowFixture &w = *m_fixture;
    QObject *tabBar = w.object("tabBar");
    QObject *hint = w.object("scrollIndicator");
    // activeSv follows the tab index; an index without a page leaves it null and the hint hidden.
    for (int index : { 0, 1, 2 }) {
        tabBar->setProperty("currentIndex", index);
        const char *view = index == 0 ? "sv1" : index == 1 ? "sv2" : "sv3";
        QCOMPARE(hint->property("activeSv").value<QObject *>(), w.object(view));
    }
    for (int index : { -1, 3 }) {
        tabBar->setProperty("currentIndex", index);
        QCOMPARE(hint->property("activeSv").value<QObject *>(), nullptr);
        QVERIFY(!hint->property("visible").toBool());
    }
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
