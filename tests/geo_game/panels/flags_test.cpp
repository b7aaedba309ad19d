#include "geo_game/globe/world/world_data.h"
#include "support/runtime_test.h"

#include <QImage>
#include <QPainter>
#include <set>

namespace orbisk::test {
namespace {

constexpr QSize FRAME{84, 63};

/// The flag as the game shows it: whole, in its own proportions, in the middle of a frame of the quiz's size.
QImage InItsFrame(const std::string& path)
{
    const QImage flag(QString::fromStdString(path));
    QImage frame(FRAME, QImage::Format_RGB32);
    frame.fill(QColor(128, 128, 128));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize fitted = flag.size().scaled(FRAME, Qt::KeepAspectRatio);
    painter.drawImage(
        QRect(QPoint((FRAME.width() - fitted.width()) / 2, (FRAME.height() - fitted.height()) / 2), fitted), flag);
    return frame;
}

/// The mean difference of the channels, from 0 to 255, in the square of the frame where the pictures differ most: a
/// different emblem counts as much as a different field.
double Difference(const QImage& a, const QImage& b)
{
    constexpr int SQUARE = 7;
    double most = 0;
    for (int top = 0; top + SQUARE <= FRAME.height(); top += SQUARE) {
        for (int left = 0; left + SQUARE <= FRAME.width(); left += SQUARE) {
            double sum = 0;
            for (int y = top; y < top + SQUARE; ++y) {
                const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
                const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
                for (int x = left; x < left + SQUARE; ++x) {
                    sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                           std::abs(qBlue(p[x]) - qBlue(q[x]));
                }
            }
            most = std::max(most, sum / (3.0 * SQUARE * SQUARE));
        }
    }
    return most;
}

using FlagsTest = RuntimeTest;

TEST_F(FlagsTest, NoTwoCountriesFlagsLookTheSameInTheQuizsFrame)
{
    std::vector<std::pair<std::string, QImage>> flags;
    for (const CountryRecord& country : WorldData::Load().countries) {
        if (country.parentCode.empty())
            flags.emplace_back(country.code, InItsFrame(WorldData::FlagPath(country.code)));
    }
    for (std::size_t i = 0; i < flags.size(); ++i) {
        for (std::size_t j = i + 1; j < flags.size(); ++j) {
            // Romania and Chad fly the same bands, and tell them apart only by a shade of blue.
            const std::set<std::string> pair{flags[i].first, flags[j].first};
            const double difference = Difference(flags[i].second, flags[j].second);
            EXPECT_TRUE(difference > 30 || (pair == std::set<std::string>{"RO", "TD"}))
                << flags[i].first << " and " << flags[j].first << " differ by " << difference;
        }
    }
}

TEST_F(FlagsTest, FlagsWithEmblemsKeepTheirOwnProportions)
{
    // The width and the height of each flag's drawing in the flags' package.
    const struct {
        const char* code;
        double width;
        double height;
    } rows[] = {
        {"VA", 2500, 2500}, {"CH", 320, 320}, {"NP", 71.571, 87.246}, {"MC", 750, 600}, {"ID", 3, 2}, {"ER", 1000, 500},
    };
    for (const auto& row : rows) {
        const QImage flag(QString::fromStdString(WorldData::FlagPath(row.code)));
        ASSERT_FALSE(flag.isNull()) << row.code;
        EXPECT_NEAR(double(flag.height()) / flag.width(), row.height / row.width, 0.01) << row.code;
        // Drawn as large as the frame allows.
        EXPECT_TRUE(flag.width() == 320 || flag.height() == 240)
            << row.code << " " << flag.width() << "x" << flag.height();
    }
}

TEST_F(FlagsTest, FlagsHaveTheColoursOfTheirCountriesOwnSpecifications)
{
    const struct {
        const char* code;
        QPointF place; // As fractions of the width and the height.
        QColor color;
    } rows[] = {
        {"ER", {0.9, 0.85}, QColor(0x41, 0x89, 0xdd)},
        {"BW", {0.5, 0.1}, QColor(0x75, 0xaa, 0xdb)},
        {"MH", {0.9, 0.9}, QColor(0x00, 0x38, 0x93)},
    };
    for (const auto& row : rows) {
        const QImage flag(QString::fromStdString(WorldData::FlagPath(row.code)));
        const QColor color = flag.pixelColor(row.place.x() * flag.width(), row.place.y() * flag.height());
        EXPECT_NEAR(color.red(), row.color.red(), 4) << row.code;
        EXPECT_NEAR(color.green(), row.color.green(), 4) << row.code;
        EXPECT_NEAR(color.blue(), row.color.blue(), 4) << row.code;
    }
}

} // namespace
} // namespace orbisk::test
