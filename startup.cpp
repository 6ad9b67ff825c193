#include "startup.h"

#include "backend.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QTranslator>

// Generated with the QML module "AppUI".
void qml_register_types_AppUI();

// "AppUI" is a static library that no code calls into, and a linker takes an object out of
// a static library only for a symbol that something asks for: without this reference the
// module would never register itself. Here it reaches every executable that links the
// start-up pieces, the program and the window tests alike; the module's own static
// initialisation then registers it before main().
extern void (*const appUiRegistration)();
void (*const appUiRegistration)() = &qml_register_types_AppUI;

void installCatalogue(QCoreApplication &app, QTranslator &translator, const QString &langCode)
{
    if (translator.load(QStringLiteral(":/i18n/app_") + langCode + QStringLiteral(".qm")))
        app.installTranslator(&translator);
}

void connectLanguageSwitch(Backend &backend, QCoreApplication &app, QTranslator &translator,
                           QQmlApplicationEngine &engine)
{
    // A direct call, all on the GUI thread: the window refreshes itself right after
    // setLanguage() returns and relies on the new catalogue being in place by then. The
    // engine as context object drops the connection before the translator goes away.
    QObject::connect(
            &backend, &Backend::languageChanged, &engine,
            [&app, &translator, &engine](const QString &langCode) {
                app.removeTranslator(&translator);
                installCatalogue(app, translator, langCode);
                engine.retranslate();
            },
            Qt::AutoConnection);
}

void connectCreationFailure(QQmlApplicationEngine &engine, QCoreApplication &app)
{
    // Queued: the failure is reported inside load(), before exec() has started the loop
    // that exit() ends.
    QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
            []() { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
}
