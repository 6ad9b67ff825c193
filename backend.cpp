#include "backend.h"

#include "threaddatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QDebug>

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kMaxSpindleSpeed = 2800;

// Feeds the gearbox can set; anything outside gets no lever code.
constexpr double kMinLeverFeed = 0.02;
constexpr double kMaxLeverFeed = 0.8;

// Larger than any distance between two feeds, so the first entry always takes the lead.
constexpr double kNoFeedYet = 9999.0;

struct ThreadType
{
    const char *displayName;
    const char *tableKey;
};

constexpr ThreadType kThreadTypes[] = {
    { "Metric (mm)", "mm" },
    { "Inch (1/\")", "inch" },
    { "Module (pi*m)", "mod" },
    { "Diametral Pitch (Dp)", "dp" },
};

// Metric and inch threads run through one change-gear train, module and diametral pitch
// through the other.
const QString kGearsMetricInch = QStringLiteral("21 \u2014 120 \u2014 63");
const QString kGearsModuleDp = QStringLiteral("33 \u2014 120 \u2014 63");

// Each cutting speed is kept twice: as shown, and times 1000 as the numerator of the
// spindle speed, so the numerator is exact rather than a product computed on every call.
struct CuttingSpeed
{
    double vc;
    double numerator;
};

struct DrillingRow
{
    const char *material;
    CuttingSpeed hss;
    CuttingSpeed cobalt;
};

// The last row serves every material the others do not name.
constexpr DrillingRow kDrillingTable[] = {
    { "Aluminum", { 60, 60000 }, { 78, 78000 } },
    { "Brass", { 40, 40000 }, { 52, 52000 } },
    { "Mild Steel", { 25, 25000 }, { 32.5, 32500 } },
    { "Cast Iron", { 20, 20000 }, { 26, 26000 } },
    { "Stainless Steel", { 10, 10000 }, { 13, 13000 } },
    { nullptr, { 20, 20000 }, { 26, 26000 } },
};

struct TurningRow
{
    const char *material;
    CuttingSpeed hss;
    CuttingSpeed carbide;
    const char *roughingDepth;
    const char *finishingDepth;
    bool finishingTranslated;
};

constexpr TurningRow kTurningTable[] = {
    { "Aluminum", { 100, 100000 }, { 300, 300000 }, "2.0 - 4.0 mm", "0.2 - 0.5 mm", false },
    { "Brass", { 60, 60000 }, { 200, 200000 }, "1.5 - 3.0 mm", "0.2 - 0.5 mm", false },
    { "Mild Steel", { 30, 30000 }, { 120, 120000 }, "1.0 - 3.0 mm", "0.2 - 0.5 mm", false },
    { "Stainless Steel", { 20, 20000 }, { 80, 80000 }, "1.0 - 2.5 mm",
      QT_TRANSLATE_NOOP("Backend", "> 0.3 mm (Avoid work-hardening!)"), true },
    { "Cast Iron", { 25, 25000 }, { 100, 100000 }, "1.0 - 3.0 mm", "0.2 - 0.5 mm", false },
    { nullptr, { 30, 30000 }, { 100, 100000 }, "1.0 - 2.0 mm", "0.2 - 0.5 mm", false },
};

// The limit is read in English in every language: this text is deliberately passed to tr()
// through a variable, so that lupdate leaves it out of the catalogues.
constexpr char kFeedOutOfRange[] = "N/A (Max 0.8 mm/rev)";

const QString kUnusable = QStringLiteral("-");

// Walks a table whose last row (material nullptr) is the fallback for any other text.
template<typename Row, std::size_t N>
const Row &rowForMaterial(const Row (&table)[N], const QString &material)
{
    for (const Row &row : table) {
        if (!row.material || material == QLatin1String(row.material))
            return row;
    }
    return table[N - 1];
}

QString mapCategory(const QString &name)
{
    for (const ThreadType &type : kThreadTypes) {
        if (name == QLatin1String(type.displayName))
            return QLatin1String(type.tableKey);
    }
    return QStringLiteral("mm");
}

bool isUsable(double number)
{
    return std::isfinite(number) && number > 0.0;
}

// Halves go away from zero, as the machinist rounds. The double is bounded before it is
// converted: a quotient too large for int (or infinite, from a tiny diameter) would be
// undefined behaviour in the conversion, so it saturates instead.
int roundToInt(double number)
{
    const double rounded = std::trunc(number + std::copysign(0.5, number));
    if (std::isnan(rounded))
        return 0;
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// n = Vc * 1000 / (pi * D). The product is formed before the division: the quotient's last
// bit decides the rounding where it lies at a half, and this grouping is the reference.
int spindleSpeed(double numerator, double diameter)
{
    const double quotient = numerator / (diameter * kPi);
    return qBound(0, roundToInt(quotient), kMaxSpindleSpeed);
}

QString textOf(const QJsonValue &entry, const char *member)
{
    return entry.toObject().value(QLatin1String(member)).toString();
}

} // namespace

Backend::Backend(QObject *parent)
    : QObject(parent)
{
    loadDatabase();
}

QStringList Backend::getCategories()
{
    QStringList names;
    for (const ThreadType &type : kThreadTypes)
        names.append(QString::fromLatin1(type.displayName));
    return names;
}

QStringList Backend::getValuesForCategory(const QString &category)
{
    QStringList values;
    const QJsonArray entries = m_database.value(mapCategory(category)).toArray();
    for (const QJsonValue &entry : entries)
        values.append(textOf(entry, "value"));
    return values;
}

QVariantMap Backend::getSetting(const QString &category, const QString &value)
{
    const QString key = mapCategory(category);
    QString levers;
    const QJsonArray entries = m_database.value(key).toArray();
    for (const QJsonValue &entry : entries) {
        if (textOf(entry, "value") == value) {
            levers = textOf(entry, "levers");
            break;
        }
    }

    const bool metricOrInch = key == QLatin1String("mm") || key == QLatin1String("inch");
    return {
        { QStringLiteral("gears"), metricOrInch ? kGearsMetricInch : kGearsModuleDp },
        { QStringLiteral("levers"), levers },
    };
}

QVariantMap Backend::calculateMachiningParams(const QString &material, bool isCarbide,
                                              double diameter, double feedPerRev)
{
    const TurningRow &row = rowForMaterial(kTurningTable, material);
    const CuttingSpeed &speed = isCarbide ? row.carbide : row.hss;
    const QString roughingDepth = QString::fromLatin1(row.roughingDepth);
    const QString finishingDepth = row.finishingTranslated ? tr(row.finishingDepth)
                                                           : QString::fromLatin1(row.finishingDepth);

    if (!isUsable(diameter) || !isUsable(feedPerRev)) {
        return {
            { QStringLiteral("vc"), kUnusable },
            { QStringLiteral("rpm"), kUnusable },
            { QStringLiteral("feedRate"), kUnusable },
            { QStringLiteral("roughingDepth"), kUnusable },
            { QStringLiteral("finishingDepth"), kUnusable },
            { QStringLiteral("feedLevers"), tr("N/A") },
        };
    }

    const int rpm = spindleSpeed(speed.numerator, diameter);
    // The feed rate has no ceiling of its own; past the range of int it saturates.
    const int feedRate = roundToInt(static_cast<double>(rpm) * feedPerRev);

    QString feedLevers = tr("N/A");
    if (feedPerRev < kMinLeverFeed || feedPerRev > kMaxLeverFeed) {
        feedLevers = tr(kFeedOutOfRange);
    } else if (m_database.contains(QLatin1String("feed"))) {
        // Only a strictly nearer feed takes over, so a tie goes to the earlier (smaller) feed.
        double bestDistance = kNoFeedYet;
        const QJsonArray feeds = m_database.value(QLatin1String("feed")).toArray();
        for (const QJsonValue &entry : feeds) {
            const double feed = textOf(entry, "value").replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            const double distance = std::abs(feed - feedPerRev);
            if (bestDistance > distance) {
                feedLevers = textOf(entry, "levers");
                bestDistance = distance;
            }
        }
    }

    return {
        { QStringLiteral("vc"), speed.vc },
        { QStringLiteral("rpm"), rpm },
        { QStringLiteral("feedRate"), feedRate },
        { QStringLiteral("roughingDepth"), roughingDepth },
        { QStringLiteral("finishingDepth"), finishingDepth },
        { QStringLiteral("feedLevers"), feedLevers },
    };
}

QVariantMap Backend::calculateDrillingParams(const QString &material, bool isCobalt,
                                             double diameter)
{
    const DrillingRow &row = rowForMaterial(kDrillingTable, material);
    const CuttingSpeed &speed = isCobalt ? row.cobalt : row.hss;

    if (!isUsable(diameter)) {
        return {
            { QStringLiteral("vc"), kUnusable },
            { QStringLiteral("rpm"), kUnusable },
        };
    }

    return {
        { QStringLiteral("vc"), QString::number(speed.vc, 'f', 1) },
        { QStringLiteral("rpm"), QString::number(spindleSpeed(speed.numerator, diameter)) },
    };
}

void Backend::setLanguage(const QString &langCode)
{
    emit languageChanged(langCode);
}

void Backend::loadDatabase()
{
    const QByteArray text = QString::fromUtf8(threadDatabaseJson).toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Category "default" and no source location, so the line reads the same in debug
        // and release builds.
        QMessageLogger(nullptr, 0, nullptr).warning() << "Failed to parse JSON database:" << error.errorString();
    }
    m_database = document.object();
}
