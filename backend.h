#ifndef BACKEND_H
#define BACKEND_H

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Everything the window asks of the lathe's tables and formulas. The window reaches it
// through the root-context property "backend"; the order of the invokable methods is the
// order of the meta-object, which the window calls by name.
class Backend : public QObject
{
    Q_OBJECT

public:
    explicit Backend(QObject *parent = nullptr);

    Q_INVOKABLE QStringList getCategories();
    Q_INVOKABLE QStringList getValuesForCategory(const QString &category);
    Q_INVOKABLE QVariantMap getSetting(const QString &category, const QString &value);
    Q_INVOKABLE QVariantMap calculateMachiningParams(const QString &material, bool isCarbide,
                                                     double diameter, double feedPerRev);
    Q_INVOKABLE QVariantMap calculateDrillingParams(const QString &material, bool isCobalt,
                                                    double diameter);
    Q_INVOKABLE void setLanguage(const QString &langCode);

signals:
    void languageChanged(const QString &langCode);

private:
    void loadDatabase();

    QJsonObject m_database;
};

#endif // BACKEND_H
