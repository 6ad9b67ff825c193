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

// Generated with the QML module "AppUI", which is built as a static library.
void qml_register_types_AppUI();

int main(int argc, char *argv[])
{
    // Nothing calls the module's type registration, so the linker would leave it out of the
    // static library; this reference keeps it, and "AppUI" registers itself before main().
    volatile auto moduleRegistration = &qml_register_types_AppUI;
    Q_UNUSED(moduleRegistration);

    QGuiApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/AppUI/assets/icon.png")));

    const int fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/AppUI/assets/fonts/DejaVuSans.ttf"));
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
    connectCreationFailure(engine, app);
    engine.load(url);

    return QGuiApplication::exec();
}
