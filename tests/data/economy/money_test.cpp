/*
 * Checks currency codes, amounts, exchange rules, the accounts table and the paged list of
 * statements. Payloads are made from JSON text and mostly compared as JSON text again, so the
 * order of fields and the version number count as well as the values. The statement tests drive
 * the one shared StatementsManager against a test server: LoadPage sends a request with the bounds
 * then in force, the test supplies the answer, and a page that loads arrives through
 * OnStatementsPageLoaded. Bounds and sign-in therefore have to come before LoadPage.
 */
#include "core/log/qel_exception.h"
#include "data/economy/money/accounts_table_payload.h"
#include "data/economy/money/exchange_rule.h"
#include "data/economy/money/statements_manager.h"
#include "data/economy/samples.h"
#include "platform/errors.h"
#include "support/core/core_test.h"
#include "support/core/envelopes.h"

namespace orbisk::qel3 {

namespace {

using namespace test;
using testing::ElementsAre;

class MoneyTest : public CoreTest {};

TEST_F(MoneyTest, OnlyExactCodesAreCurrencies)
{
    // Neither case nor spaces are forgiven: "dmd" and " DMD" become the unknown currency just as
    // the empty code does.
    for (const char* code : {"dmd", " DMD", "", "UNK"}) {
        EXPECT_EQ(CurrencyInfo(code).ToString(), "UNK") << code;
        EXPECT_FALSE(CurrencyInfo(code).IsReal());
    }
    std::string listed;
    // The "!" marks a real currency, so one string checks the codes, their order and which of them
    // are real.
    for (const CurrencyInfo currency : CurrencyInfo::AvailableCurrencies())
        listed += currency.ToString() + (currency.IsReal() ? "! " : " ");
    EXPECT_EQ(listed, "DMD UMC HRT ULC INC UAH! USD! EUR! SCH ");
}

TEST_F(MoneyTest, AmountsAddUpWithinOneKnownCurrency)
{
    const auto amount = [](int value, const char* code) { return As<AmountInfo>(SampleAmount(value, code)); };
    EXPECT_EQ((amount(5, "SCH") + amount(-7, "SCH")).ToString(), "-2 SCH");
    // The sum wraps round instead of throwing: INT_MAX + 1 gives INT_MIN.
    EXPECT_EQ((amount(INT_MAX, "DMD") + amount(1, "DMD")).Value(), INT_MIN);
    // Two default amounts may be added, and the sum prints no currency code after its space,
    // unlike amounts of an unknown code, which throw below even when both codes are equal.
    EXPECT_EQ((AmountInfo() + AmountInfo()).ToString(), "0 ");
    EXPECT_THROW(amount(5, "DMD") + amount(7, "SCH"), QELException);
    EXPECT_THROW(amount(5, "XYZ") + amount(7, "XYZ"), QELException);
}

TEST_F(MoneyTest, AnAmountOfAnotherVersionStaysUnread)
{
    std::vector<int> reported;
    AmountInfo source(150, CurrencyInfo::DMD());
    source.OnSerializerVersionOutOfDate.Add(this,
                                            [&](const std::type_info&, int version) { reported.push_back(version); });

    // The handler was added to the source only, so the version reported below shows that a copy
    // takes the handlers along.
    AmountInfo amount = source;
    amount.Deserialize(R"({"sv":1,"value":5,"currency":"SCH"})");
    // A negative version is skipped without a report, while version 1 is reported; neither changes
    // the 150 DMD.
    amount.Deserialize(R"({"sv":-1,"value":5,"currency":"SCH"})");
    EXPECT_THAT(reported, ElementsAre(1));
    EXPECT_EQ(amount.ToJson(), R"({"sv":0,"value":150,"currency":"DMD"})");
}

TEST_F(MoneyTest, AnExchangeRuleRefusesOtherVersions)
{
    const std::string text = R"({"sv":0,"currency_from":"DMD","currency_to":"SCH","rate_from":4,"rate_to":1})";
    EXPECT_EQ(Make<ExchangeRule>(text)->ToJson(), text);
    // Unlike an amount, a rule throws on a version it does not know, so no half-read rule comes
    // out.
    EXPECT_THROW(Make<ExchangeRule>(R"({"sv":-1})"), InvalidOperationError);
}

TEST_F(MoneyTest, TheMainAccountIsTheFirstOfItsCurrency)
{
    // The first entry has another version and no amount. It still counts towards the three, but
    // the search for DMD passes over it and takes "main" before "spare".
    const auto table = Make<AccountsTablePayload>(R"({"sv":0,"content":[{"sv":1},
        {"sv":0,"amount":{"sv":0,"value":3,"currency":"DMD"},"name":"main","uuid":"a"},
        {"sv":0,"amount":{"sv":0,"value":9,"currency":"DMD"},"name":"spare","uuid":"b"}]})");
    EXPECT_EQ(table->Count(), 3);
    EXPECT_EQ(table->Item(CurrencyInfo::DMD()).ToJson(),
              R"({"sv":0,"amount":{"sv":0,"value":3,"currency":"DMD"},"name":"main","uuid":"a"})");

    table->Deserialize(R"({"sv":0,"content":[]})");
    EXPECT_THAT([&] { table->Item(CurrencyInfo::DMD()); },
                testing::ThrowsMessage<InvalidOperationError>("DMD account not found"));
}

// Each plain text field holds its own key. The sender's amount is in DMD and the receiver's in
// SCH, so the currency of the balance shows whose side was chosen.
JsonObject Receipt(const std::string& date, bool isOut)
{
    JsonObject value{{"sv", 0}, {"date", date}, {"ballance", 7}, {"is_out", isOut}};
    for (const char* key :
         {"transaction_uuid", "sender_login", "sender_account", "receiver_login", "receiver_account", "note"})
        value[key] = key;
    value["sender_amount"] = SampleAmount(1, "DMD");
    value["receiver_amount"] = SampleAmount(2, "SCH");
    return Envelope("receipt", value);
}

class StatementsTest : public CoreTest {
public:
    StatementsTest()
    {
        statements.OnStatementsPageLoaded.Add(this, [this](const auto& page) { pages.push_back(page); });
    }

    StatementsManager& statements = StatementsManager::Instance();
    std::vector<StatementsPageLoadedArgs> pages;
};

TEST_F(StatementsTest, APageComesOldestFirstWithTheOwnersBalance)
{
    statements.SetFrom(DateTime(2024, 3, 1, 14, 5, 0));
    // A tick is 100 nanoseconds, so 1230 ticks are the 123 microseconds at the end of the second
    // bound.
    statements.SetTo(DateTime(2024, 3, 2).AddTicks(1230));
    Server().SignIn("anna");
    // Pages count from 1: page 3 at 10 a page skips (3 - 1) * 10 = 20 records.
    statements.LoadPage(3);
    EXPECT_EQ(Server().Targets().back(),
              "containers/paginated_find/?limit=10&offset=20&last_modified__gt=2024-03-01T14:05:00.000000Z"
              "&last_modified__lt=2024-03-02T00:00:00.000123Z&owner__username=anna&type=22");

    Server().AnswerTo("limit",
                      PageText({Receipt("2024-03-01T18:00:00", true), Receipt("2024-03-01T15:00:00", false)}, 20));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].TotalPages(), 3);
    EXPECT_TRUE(pages[0].IsLastPage());
    // The server gave the outgoing receipt of 18:00 first. The page turns them round, so the
    // incoming one of 15:00 leads with the receiver's SCH and the outgoing one follows with the
    // sender's DMD.
    EXPECT_EQ(pages[0].Content()[0]->Ballance().ToString(), "7 SCH");
    EXPECT_EQ(pages[0].Content()[1]->Ballance().ToString(), "7 DMD");
}

TEST_F(StatementsTest, OnlyARealChangeDropsThePagesInFlight)
{
    statements.LoadPage(1);
    statements.LoadPage(2);
    statements.LoadPage(3);
    statements.LoadPage(4);
    // The size is 10 already, so the four requests stay valid. The change to 5 further down drops
    // the fourth, whose answer then adds no page.
    statements.SetPageSize(10);
    Server().Answer(PageText({}));
    Server().Answer("", 500);
    Server().Answer(R"({"results":[],"count":"many"})");
    statements.SetPageSize(5);
    Server().Answer(PageText({}));

    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].PageNumber(), 1);
    EXPECT_TRUE(Log().Contains("w_00000"));
    EXPECT_EQ(Log().TakeExceptions().size(), 1u);

    statements.OnStatementsPageLoaded.Clear();
    // A page nobody listens for is refused at once.
    EXPECT_THROW(statements.LoadPage(1), InvalidOperationError);
}

} // namespace

} // namespace orbisk::qel3
