/*
 * Runs the text converter as a process of its own on small tables and checks the database it
 * writes or the error it reports. Convert puts the tables and the output into the test's temporary
 * folder and returns an empty string when the run succeeds.
 */
#include "app_services/dialogue/data/dialogue_database.h"
#include "platform/storage/files.h"
#include "support/runtime_test.h"

#include <QProcess>

namespace orbisk::test {
namespace {

class TextTablesTest : public RuntimeTest {
protected:
    /// Converts a table of `rows` beside one that has the key "Taken". Returns the errors of a failed run.
    std::string Convert(const std::string& rows)
    {
        const std::string header = "key | uk | en | ru\n";
        WriteFileAtomically(TempPath() / "a.texts", header + "Taken | а | b | в");
        WriteFileAtomically(TempPath() / "b.texts", header + rows);
        QProcess converter;
        converter.start(ORBISK_TEXT_CONVERTER, {"--tables", TempPath().c_str(), "--output", TempPath().c_str()});
        // -1 waits without a time limit, so the exit code is read only after the process has
        // ended.
        converter.waitForFinished(-1);
        return converter.exitCode() != 0 ? converter.readAllStandardError().toStdString() : "";
    }
};

TEST_F(TextTablesTest, ReadsContinuedRowsAndEscapes)
{
    // A row may go on over lines that start with a bar. "\s" keeps a space at the end of a text,
    // and "\|" is a bar that does not separate columns.
    ASSERT_EQ(Convert("# note\nLong\n  | один\\nдва\n  | a \\| b\\s | \\\\"), "");
    const auto database = DialogueDatabase::FromJson(ParseJson(ReadFile(TempPath() / "interface.json")));
    // Conversation 0 comes from a.texts, conversation 1 from b.texts.
    const DialogueEntry& entry = database.Conversations.at(1).Entries.at(0);
    EXPECT_EQ(entry.FindField("uk")->Value, "один\nдва");
    EXPECT_EQ(entry.FindField("en")->Value, "a | b ");
    EXPECT_EQ(entry.FindField("ru")->Value, "\\");
}

TEST_F(TextTablesTest, RefusesMissingAndRepeatedTexts)
{
    // The header is the first line of b.texts, so the row is reported at 2. The last row fails
    // because its Russian text uses {1} where the others use {0}.
    for (const auto& [row, error] : {std::pair{"Taken | а | b | в", "b.texts:2: error: 'Taken' is already at"},
                                     {"Short | а | b", "has 2 texts"},
                                     {"Gap | а | | в", "no text for en"},
                                     {"Count | {0} | {0} | {1}", "placeholders"}})
        EXPECT_THAT(Convert(row), testing::HasSubstr(error));
}

} // namespace
} // namespace orbisk::test
