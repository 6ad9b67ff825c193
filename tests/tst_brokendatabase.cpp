/*
 * Builds one Backend while a temporary handler records every log message, then checks that
 * construction logged exactly one well-formed warning and that the backend still answers. Thread
 * lookups come back empty for all four categories, while turning still yields speeds and feed
 * rates and reports feed levers only as text. The backend is made once in initTestCase and shared
 * by the later test functions.
 */
#include "backend.h"

#include <QTest>

#include <limits>

namespace {

struct LoggedMessage
{
    QtMsgType type;
    QByteArray category;
    bool hasSourceLocation;
    QString text;
};

QList<LoggedMessage> g_messages;

void collectMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_messages.append({ type, QByteArray(context.category),
                        context.file != nullptr || context.line != 0 || context.function != nullptr,
                        text });
}

} // namespace

// This program links a thread database that is cut short; the backend must still answer.
class TestBrokenDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneWarning();
    void threadQueriesComeBackEmpty();
    void turningWithoutFeedList_data();
    void turningWithoutFeedList();

private:
    Backend *m_backend = nullptr;
};

void TestBrokenDatabase::initTestCase()
{
    // The handler is installed only around the constructor, so the count in oneWarning covers
    // exactly what construction logged, and the previous handler returns before any check runs.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    m_backend = new Backend(this);
    qInstallMessageHandler(previous);
}

void TestBrokenDatabase::oneWarning()
{
    QCOMPARE(g_messages.size(), 1);
    const LoggedMessage &message = g_messages.first();
    QCOMPARE(message.type, QtWarningMsg);
    QCOMPARE(message.category, QByteArray("default"));
    QVERIFY(!message.hasSourceLocation);
    QVERIFY2(message.text.startsWith("Failed to parse JSON database: \""), qPrintable(message.text));
    QVERIFY(message.text.endsWith('"'));
    // The prefix is 32 characters and the closing quote one more, so a size above 33 means the
    // quotes enclose at least one character of error text.
    QVERIFY(message.text.size() > 33);
}

void TestBrokenDatabase::threadQueriesComeBackEmpty()
{
    QCOMPARE(m_backend->getCategories().size(), 4);
    for (const QString &category : m_backend->getCategories()) {
        QCOMPARE(m_backend->getValuesForCategory(category), QStringList());
        QCOMPARE(m_backend->getSetting(category, "80").value("levers").toString(), QString());
    }
    // The gear text for module pitch 1 still comes back, although every category's lever settings
    // are empty.
    QCOMPARE(m_backend->getSetting("Module (pi*m)", "1").value("gears").toString(),
             QString::fromUtf8("33 \xE2\x80\x94 120 \xE2\x80\x94 63"));
}

void TestBrokenDatabase::turningWithoutFeedList_data()
{
    QTest::addColumn<double>("feed");
    QTest::addColumn<int>("feedRate");
    QTest::addColumn<QString>("feedLevers");

    // 1273 matches 1000 × 80 / (π × 20) ≈ 1273.2; the feed rate is it times the feed: 1273 × 0.15
    // ≈ 191 and 1273 × 0.9 ≈ 1146.
    QTest::newRow("in lever range") << 0.15 << 191 << "N/A";
    QTest::newRow("above lever range") << 0.9 << 1146 << "N/A (Max 0.8 mm/rev)";
}

void TestBrokenDatabase::turningWithoutFeedList()
{
    QFETCH(double, feed);
    QFETCH(int, feedRate);
    QFETCH(QString, feedLevers);

    const QVariantMap result = m_backend->calculateMachiningParams("Stainless Steel", true, 20.0, feed);
    QCOMPARE(result.value("rpm").toInt(), 1273);
    QCOMPARE(result.value("feedRate").toInt(), feedRate);
    QCOMPARE(result.value("vc").toDouble(), 80.0);
    QCOMPARE(result.value("roughingDepth").toString(), QString("1.0 - 2.5 mm"));
    QCOMPARE(result.value("feedLevers").toString(), feedLevers);
}

QTEST_GUILESS_MAIN(TestBrokenDatabase)
#include "tst_brokendatabase.moc"
