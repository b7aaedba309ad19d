#include "geo_game/globe/globe_model.h"
#include "geo_game/globe/view/continent_clickable.h"
#include "geo_game/globe/view/globe_item.h"
#include "geo_game/round/generic_game_controller.h"
#include "support/scene/needs_opengl.h"
#include "support/scene/scene_test.h"

#include <QDir>

namespace orbisk::test {
namespace {

/// The globe drawn as a pupil sees it, against pictures stored beside this file. A picture counts as the same when
/// few of its pixels differ by more than a little, so that edge smoothing may change without a new baseline.
/// `scripts/rebaseline` draws them all anew; look at the pictures it wrote before committing them.
class GlobeBaselinesTest : public SceneTest {
protected:
    static constexpr int CHANNEL_TOLERANCE = 24;
    static constexpr double DIFFERING_SHARE = 0.004;

    GlobeBaselinesTest() { Load("Globe {}"); }

    static GlobeController& Controller() { return *GlobeController::Instance(); }
    static CountryClickable& CountryOf(const char* code) { return *CountryDatabase::FindClickable(code); }

    static GlobeState OpeningViewOf(const char* continent)
    {
        ContinentClickable button;
        button.setProperty("continent", continent);
        const GameSettings& settings = *button.ContinentGameSettings;
        return settings.GlobeLimit.ApplyLimit(settings.DefaultContinentGlobeState);
    }

    void Show(const GlobeState& state)
    {
        Controller().ApplyGlobeState(state);
        RunFor(100ms);
    }

    /// Half the window's size: enough to see a border move, small enough to keep in the tree.
    QImage Picture() { return Grab().scaled(640, 360, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); }

    static QString BaselineOf(std::string_view name)
    {
        return QDir(ORBISK_GLOBE_BASELINES).filePath(QString::fromUtf8(name.data(), qsizetype(name.size())) + ".png");
    }

    /// Compares with the stored picture, or stores it when the baselines are being drawn anew.
    void ExpectLooksLikeBaseline(std::string_view name)
    {
        const QImage drawn = Picture().convertToFormat(QImage::Format_RGB32);
        Screenshot(name);
        if (qEnvironmentVariableIsSet("ORBISK_REBASELINE")) {
            ASSERT_TRUE(drawn.save(BaselineOf(name))) << BaselineOf(name).toStdString();
            return;
        }
        const QImage stored = QImage(BaselineOf(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(stored.isNull()) << "no baseline " << BaselineOf(name).toStdString() << "; run scripts/rebaseline";
        ASSERT_EQ(stored.size(), drawn.size()) << name;
        qint64 differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(stored.constScanLine(y));
            for (int x = 0; x < drawn.width(); ++x) {
                const int worst = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                            std::abs(qBlue(a[x]) - qBlue(b[x]))});
                differing += worst > CHANNEL_TOLERANCE;
            }
        }
        const double share = double(differing) / (drawn.width() * drawn.height());
        EXPECT_LE(share, DIFFERING_SHARE) << name << ": " << differing << " pixels differ from the baseline";
    }
};

TEST_F(GlobeBaselinesTest, TheWorldAndTheOpeningViewsOfTheContinents)
{
    RunFor(100ms);
    ExpectLooksLikeBaseline("globe_world");

    MapColorScheme::Instance()->SetGameColors(ContinentType::Europe);
    for (const auto& [continent, name] : {std::pair{"Europe", "globe_europe"},
                                          {"Asia", "globe_asia"},
                                          {"NorthAmerica", "globe_north_america"},
                                          {"Africa", "globe_africa"}}) {
        Show(OpeningViewOf(continent));
        ExpectLooksLikeBaseline(name);
    }
}

TEST_F(GlobeBaselinesTest, TheAnswersMarksOnTheGlobe)
{
    const GenericGameController looks;
    MapColorScheme::Instance()->SetGameColors(ContinentType::Europe);
    Show(OpeningViewOf("Europe"));

    // A right answer, outlined as it is while its mark shows.
    CountryOf("FR").AnswerHighlighter.PlayOutlineAnimation(looks.CorrectOutlineParameters, 2);
    RunFor(1s);
    ExpectLooksLikeBaseline("globe_right_answer");
    RunFor(2s);

    // A wrong one: the country clicked, and the one asked for lifted beside it.
    CountryOf("ES").AnswerHighlighter.PlayOutlineAnimation(looks.IncorrectOutlineParameters, 2);
    CountryOf("PT").AnswerHighlighter.PlayOutlineScaleAnimation(looks.CorrectOutlineParameters, 2,
                                                                looks.WrongAnswerScaleFactor);
    RunFor(1s);
    ExpectLooksLikeBaseline("globe_wrong_answer");
}

} // namespace
} // namespace orbisk::test
