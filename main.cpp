/*
 * Starts the program. It sets the icon and the bundled font and installs the German catalogue. It
 * then gives the window a Backend and the revision text, wires up language switching and creation
 * failure, loads the main document and runs the event loop.
 */
#include "backend.h"
#include "gitrevision.h"
#include "startup.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QTranslator>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/AppUI/assets/icon.png")));

    const int fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/AppUI/assets/fonts/DejaVuSans.ttf"));
    // addApplicationFont returns -1 when the font cannot be loaded; the platform's default font
    // then stays.
    if (fontId != -1) {
        const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
        if (!families.isEmpty())
            QGuiApplication::setFont(QFont(families.first()));
    }

    // Every start is German, and the window's first texts must be German without a
    // retranslation, so the catalogue goes in before the document loads.
    QTranslator translator;
    installCatalogue(app, translator, QStringLiteral("de"));

    QQuickStyle::setStyle(QStringLiteral("Material"));

    Backend backend;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("backend"), &backend);
    engine.rootContext()->setContextProperty(QStringLiteral("gitHash"), QStringLiteral(APP_REVISION));
    connectLanguageSwitch(backend, app, translator, engine);

    const QUrl url(QStringLiteral("qrc:/AppUI/ui/main.qml"));
    // Connected before load(), because a creation failure is reported during load() itself.
    connectCreationFailure(engine, app);
    engine.load(url);

    return QGuiApplication::exec();
}
