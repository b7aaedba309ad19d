/*
 * Puts country names, one after another, into the labels that show them in the game and lays each
 * text out a second time with QTextLayout to see where its lines break. A single test walks from
 * the main menu through the country card, the search list and the quiz header, borrowing the live
 * label at each stop. The stops share one running game, so each starts from the state the one
 * before it left. The parameters repeat the walk for three languages in two window shapes.
 */
#include "app_services/app_services.h"
#include "app_services/options/game_options.h"
#include "app_services/options/game_options_data.h"
#include "geo_game/globe/countries/country_database.h"
#include "geo_game/globe/motion/continent_view.h"
#include "geo_game/panels/country_card_panels.h"
#include "geo_game/panels/in_game_panels.h"
#include "geo_game/round/game_controller.h"
#include "scene/widgets/label.h"
#include "scene/widgets/text_source.h"
#include "support/scene/fake_display.h"
#include "support/scene/scene_test.h"

#include <QJSValue>
#include <QTextLayout>

namespace orbisk::test {
namespace {

using namespace testing;

/// Each country's name in every place where the game shows one, laid out as Qt lays it out.
class NameLayoutTest : public SceneTest, public WithParamInterface<std::tuple<SupportedLanguages, QSize>> {
protected:
    // The language is set before Load, so the scene is built with it. GetParam already works here,
    // because gtest sets the parameter before it constructs the fixture.
    NameLayoutTest()
    {
        OpenAppServices();
        GameOptions::CurrentOptionsData().SetLanguage(std::get<0>(GetParam()));
        Load("GeoGame {}");
        Resize(std::get<1>(GetParam()).width(), std::get<1>(GetParam()).height());
    }

    /// Breaks a line only after a space or a hyphen, cuts nothing off, and stays within the label.
    void ExpectWhole(Label& label, const std::string& code, const char* where)
    {
        // The label draws through this inner item, so font, wrap mode and width are read from it;
        // a label passed here must have one.
        QQuickItem& printer = *label.property("printer").value<QQuickItem*>();
        const QString text = printer.property("text").toString();
        QFont font = printer.property("font").value<QFont>();
        // fontInfo holds the size Qt really drew with, which is below the requested one once a
        // text has been shrunk to fit. A layout at the requested size could break elsewhere.
        font.setPixelSize(printer.property("fontInfo").value<QJSValue>().property("pixelSize").toInt());
        QTextOption option;
        option.setWrapMode(static_cast<QTextOption::WrapMode>(printer.property("wrapMode").toInt()));

        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each line needs its width before the next is created, since the width decides how much
        // text it takes; an invalid line means the text is used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(printer.width());
        layout.endLayout();

        const std::string shown = text.toStdString();
        EXPECT_FALSE(printer.property("truncated").toBool()) << where << ", " << code << ": " << shown << " is cut off";
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            EXPECT_LE(line.naturalTextWidth(), printer.width() + 0.5) << where << ", " << code << ": " << shown;
            // A second line of "Costa Rica" starts at 6 and text[5] is the space, so it passes;
            // "Ukra" and "ine" on two lines would find 'a' and fail. The first line has nothing
            // before it and counts as following a space.
            const QChar before = line.textStart() > 0 ? text[line.textStart() - 1] : QChar(' ');
            EXPECT_TRUE(before.isSpace() || before == '-') << where << ", " << code << ": " << shown << " breaks after "
                                                           << text.left(line.textStart()).toStdString();
        }
        if (label.GetOverflow() == Label::ShrinkContent)
            EXPECT_LE(printer.property("contentHeight").toReal(), printer.height() + 0.5) << where << ", " << code;
    }

    void ExpectEveryNameWhole(Label& label, const char* where, bool withCapital = false)
    {
        for (const CountryClickable* country :
             CountryDatabase::ExcludeColonies(CountryDatabase::Instance()->Countries)) {
            const std::string& code = country->Country->TwoSymbolCode();
            if (withCapital) {
                const TextSource& texts = TextSource::Instance();
                label.SetText(texts.Line(country->Country->CapitalKey()) + " (" + texts.Line(code) + ")");
            } else {
                label.SetTextKey(code);
            }
            // The printer must take the new text in before it is measured.
            Step();
            ExpectWhole(label, code, where);
        }
    }

    FakeDisplay& display = FakeDisplay::Install();
};

TEST_P(NameLayoutTest, EveryNameBreaksOnlyBetweenWordsAndShowsWholeWhereverTheGameShowsIt)
{
    RunFor(3.5s);
    Click("MainMenuPanel/Play");
    RunFor(500ms);
    Click("GameModeSelectPanel/Exploration");
    RunFor(500ms);
    GameController::CountryClicked(*CountryDatabase::FindClickable("BR"));
    RunFor(1.5s);
    ASSERT_TRUE(IsShown("CountryInfoPanel"));
    Label& title = Find<Label>("CountryInfoPanel/Name");
    ExpectEveryNameWhole(title, "the card");
    for (const char* code : {"CF", "CD", "VC"}) {
        title.SetTextKey(code);
        Step();
        Screenshot(
            fmt::format("card-{}-{}-{}", EnumName(std::get<0>(GetParam())), std::get<1>(GetParam()).width(), code));
    }

    Click("CountryInfoPanel/Close");
    RunFor(500ms);
    TypeInto("SearchPanel/Search", "a");
    RunFor(500ms);
    Label& result = *Find<SearchResultClickable>().CountryName;
    ExpectEveryNameWhole(result, "the search list");
    ExpectEveryNameWhole(result, "the search list, by capital", true);

    const auto [view, limit] = ContinentView::Of(ContinentType::Europe);
    // The quiz panels are filled by hand with no round played; BR only gives them a country to
    // start from.
    GameController::SetSettings(GameSettings{GameMode::Country, ContinentType::Europe, 10, 15, view, limit});
    auto& score = *GameScorePanel::Instance();
    score.ShowPanel();
    score.UpdateCountry(*CountryDatabase::FindClickable("BR")->Country);
    RunFor(500ms);
    ExpectEveryNameWhole(Find<Label>("GameScorePanel/Question"), "the question");
    score.ShowIncorrectAnimation();
    RunFor(500ms);
    ExpectEveryNameWhole(Find<Label>("GameScorePanel/AnswerName"), "the answer");

    // The capital under the answer's name, of two lines where it needs them, stays clear of the clock's bar.
    Label& name = Find<Label>("GameScorePanel/AnswerName");
    Label& capital = Find<Label>("GameScorePanel/AnswerCapital");
    QQuickItem& clock = *TryFind("GameScorePanel/Clock");
    const TextSource& texts = TextSource::Instance();
    for (const CountryClickable* country : CountryDatabase::ExcludeColonies(CountryDatabase::Instance()->Countries)) {
        // Name and capital change together, so each capital is measured under its own country's
        // name. Scene coordinates grow downwards, so its bottom must not exceed the clock's top.
        name.SetTextKey(country->Country->TwoSymbolCode());
        capital.SetText(texts.Line(country->Country->CapitalKey()));
        Step();
        const qreal capitalBottom = capital.mapRectToScene(capital.boundingRect()).bottom();
        EXPECT_LE(capitalBottom, clock.mapRectToScene(clock.boundingRect()).top() + 0.5)
            << country->Country->TwoSymbolCode();
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndOrientations, NameLayoutTest,
                         Combine(Values(SupportedLanguages::uk, SupportedLanguages::en, SupportedLanguages::ru),
                                 Values(QSize(1280, 720), QSize(720, 1280))));

} // namespace
} // namespace orbisk::test
