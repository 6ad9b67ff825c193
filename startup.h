#ifndef STARTUP_H
#define STARTUP_H

#include <QString>

class Backend;
class QCoreApplication;
class QQmlApplicationEngine;
class QTranslator;

// Loads ":/i18n/app_<langCode>.qm" into the translator and installs it only when it loaded;
// otherwise the window falls back to its English source texts.
void installCatalogue(QCoreApplication &app, QTranslator &translator, const QString &langCode);

// Swaps the catalogue whenever the window picks a language, then retranslates the window.
void connectLanguageSwitch(Backend &backend, QCoreApplication &app, QTranslator &translator,
                           QQmlApplicationEngine &engine);

// Ends the event loop with -1 when the main document cannot be created.
void connectCreationFailure(QQmlApplicationEngine &engine, QCoreApplication &app);

#endif // STARTUP_H
