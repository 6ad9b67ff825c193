#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include "backend.h"
#include "startup.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

// Forwards every call to the real backend and records what the window asked, so tests can
// hold the window to the number of calculations it makes.
class CountingBackend : public Backend
{
    Q_OBJECT

public:
    struct Call
    {
        QString method;
        QVariantList arguments;
    };

    Q_INVOKABLE QStringList getCategories()
    {
        m_calls.append({ "getCategories", QVariantList() });
        return Backend::getCategories();
    }
    Q_INVOKABLE QStringList getValuesForCategory(const QString &category)
    {
        m_calls.append({ "getValuesForCategory", { category } });
        return Backend::getValuesForCategory(category);
    }
    Q_INVOKABLE QVariantMap getSetting(const QString &category, const QString &value)
    {
        m_calls.append({ "getSetting", { category, value } });
        return Backend::getSetting(category, value);
    }
    Q_INVOKABLE QVariantMap calculateMachiningParams(const QString &material, bool isCarbide,
                                                     double diameter, double feedPerRev)
    {
        m_calls.append({ "calculateMachiningParams", { material, isCarbide, diameter, feedPerRev } });
        return Backend::calculateMachiningParams(material, isCarbide, diameter, feedPerRev);
    }
    Q_INVOKABLE QVariantMap calculateDrillingParams(const QString &material, bool isCobalt, double diameter)
    {
        m_calls.append({ "calculateDrillingParams", { material, isCobalt, diameter } });
        return Backend::calculateDrillingParams(material, isCobalt, diameter);
    }

    QList<Call> calls(const QString &method) const { return calls(QStringList { method }); }
    QList<Call> calls(const QStringList &methods) const
    {
        QList<Call> matching;
        for (const Call &call : m_calls) {
            if (methods.contains(call.method))
                matching.append(call);
        }
        return matching;
    }
    void clearCalls() { m_calls.clear(); }

private:
    QList<Call> m_calls;
};

// The window as the program builds it: German catalogue first, the backend and revision
// published, the language switch and the failure exit wired by the program's own code,
// then the compiled-in document.
class WindowFixture
{
public:
    explicit WindowFixture(const QUrl &url = QUrl(QStringLiteral("qrc:/AppUI/ui/main.qml")))
    {
        installCatalogue(*QCoreApplication::instance(), m_translator, QStringLiteral("de"));
        m_engine.rootContext()->setContextProperty(QStringLiteral("backend"), &m_backend);
        m_engine.rootContext()->setContextProperty(QStringLiteral("gitHash"), QStringLiteral("abc1234"));
        connectLanguageSwitch(m_backend, *QCoreApplication::instance(), m_translator, m_engine);
        connectCreationFailure(m_engine, *QCoreApplication::instance());
        m_engine.load(url);
        if (!m_engine.rootObjects().isEmpty())
            m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
    }

    ~WindowFixture() { QCoreApplication::removeTranslator(&m_translator); }

    QQuickWindow *window() const { return m_window; }
    CountingBackend &backend() { return m_backend; }

    QObject *object(const char *id) const
    {
        return qmlContext(m_window)->objectForName(QString::fromLatin1(id));
    }
    QQuickItem *item(const char *id) const { return qobject_cast<QQuickItem *>(object(id)); }
    QString text(const char *id) const { return object(id)->property("text").toString(); }

    bool closeDisclaimer()
    {
        QObject *dialog = object("disclaimerDialog");
        QMetaObject::invokeMethod(dialog, "accept");
        return QTest::qWaitFor([dialog] { return !dialog->property("visible").toBool(); });
    }

    void click(QQuickItem *item, QPointF at = {})
    {
        const QPointF local = at.isNull() ? QPointF(item->width() / 2, item->height() / 2) : at;
        QTest::mouseClick(m_window, Qt::LeftButton, {}, item->mapToScene(local).toPoint());
    }

    // Picks an entry the way the operator does: open the list, walk to the entry, confirm.
    // Confirming counts as an activation even when the entry was already shown.
    void pick(const char *comboId, int index)
    {
        QQuickItem *combo = item(comboId);
        combo->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Space);
        QObject *popup = combo->property("popup").value<QObject *>();
        QTRY_VERIFY(popup->property("opened").toBool());
        while (combo->property("highlightedIndex").toInt() < index)
            QTest::keyClick(m_window, Qt::Key_Down);
        while (combo->property("highlightedIndex").toInt() > index)
            QTest::keyClick(m_window, Qt::Key_Up);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(!popup->property("visible").toBool());
    }

    // Replaces the text of a field through the keyboard, as the operator would.
    void typeInto(const char *id, const QString &text)
    {
        QQuickItem *field = item(id);
        field->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
    }

private:
    QTranslator m_translator;
    CountingBackend m_backend;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

#endif // WINDOWFIXTURE_H
