// The application killed at random moments while it starts, signs in and saves: it starts again each time, still
// signed in, with every file it had stored whole.

#include "end_to_end/school_day.h"

#include "platform/crypto/crypto.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

#include <QImage>

#include <iostream>
#include <map>
#include <random>
#include <thread>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Half of the kills come at a random moment, the other half as soon as a save has begun.
constexpr int ROUNDS = 8;
/// The start-up saves the session, the progress and the caches within this time of the start.
constexpr int LONGEST_KILL_DELAY_MILLISECONDS = 4000;

/// The files the application keeps below its root, by path, with their content.
std::map<fs::path, std::string> StoredFiles(const fs::path& root)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[entry.path()] = ReadFile(entry.path());
    return files;
}

bool IsDraft(const fs::path& file)
{
    return file.filename().string().starts_with('.') && file.extension() == ".tmp";
}

/// A draft that the process `writer` was writing.
bool IsDraftOf(const fs::path& file, qint64 writer)
{
    return IsDraft(file) && file.filename().string().starts_with("." + std::to_string(writer) + "-");
}

fs::path DigestOf(const fs::path& bundle)
{
    return fs::path(bundle) += ".sha256";
}

/// How the application reads a stored file back.
enum class Form {
    Json,    ///< parsed
    Picture, ///< a cached picture, decoded
    Bundle,  ///< kept only if it matches the digest beside it, else downloaded again
    Digest,  ///< checked with its bundle
    Text,    ///< read as it stands, such as the name of the last server
};

/// By the name, and by what the file held when it was last seen whole.
Form FormOf(const fs::path& file, const std::string& wasWhole)
{
    if (file.extension() == ".sha256")
        return Form::Digest;
    if (fs::exists(DigestOf(file)))
        return Form::Bundle;
    if (file.extension() == ".bin")
        return Form::Picture;
    if (file.extension() == ".json" || TryParseJson(wasWhole))
        return Form::Json;
    return Form::Text;
}

/// Whether the application's reader takes the content as it is, or leaves it aside as it may.
bool IsWhole(const fs::path& file, Form form, const std::string& content)
{
    switch (form) {
    case Form::Json:
        return TryParseJson(content).has_value();
    case Form::Picture:
        return !QImage::fromData(QByteArray::fromStdString(content)).isNull();
    case Form::Bundle: {
        // A bundle whose digest has not been written yet is not read, and is downloaded again.
        const std::optional<std::string> digest = TryReadFile(DigestOf(file));
        return !digest || *digest == ToHex(Sha256(content));
    }
    case Form::Digest:
        return true;
    case Form::Text:
        return !content.empty();
    }
    return false;
}

class KilledWhileSaving : public SchoolDay {
protected:
    KilledWhileSaving() { m_screenshotPrefix = "killed_while_saving_"; }

    fs::path Root() const { return DataFolder().parent_path(); }

    std::size_t RequestCountOf(const std::string& name)
    {
        const std::string lines = School({"requests", "owner__username=" + QString::fromStdString(name)});
        return static_cast<std::size_t>(std::ranges::count(lines, '\n')) +
               (lines.empty() || lines.ends_with('\n') ? 0 : 1);
    }

    bool IsAnyDraftOfTheApplication()
    {
        std::error_code error;
        for (fs::recursive_directory_iterator at(Root(), error), end; !error && at != end; at.increment(error))
            if (IsDraftOf(at->path(), m_application->Id()))
                return true;
        return false;
    }

    /// Kills the application as soon as it has begun to write a file, or after `patience`.
    void KillDuringASave(std::chrono::milliseconds patience)
    {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < end && !IsAnyDraftOfTheApplication())
            std::this_thread::yield();
        m_application->Kill();
    }
};

TEST_F(KilledWhileSaving, StartsAgainStillSignedInWithEveryStoredFileWhole)
{
    const unsigned seed =
        qEnvironmentVariableIsSet("ORBISK_KILL_SEED") ? qEnvironmentVariableIntValue("ORBISK_KILL_SEED") : 1;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, LONGEST_KILL_DELAY_MILLISECONDS);
    SCOPED_TRACE("ORBISK_KILL_SEED=" + std::to_string(seed) + " replays this run");

    ASSERT_NO_FATAL_FAILURE(StartApplication());
    ASSERT_TRUE(WaitForTheHub("guest"));
    ASSERT_NO_FATAL_FAILURE(SignInOnTheModule("olena", "globe123"));
    ASSERT_TRUE(Eventually("the session is stored", [&] {
        return TryReadFile(DataFolder() / "session.json").value_or("").find("olena") != std::string::npos;
    }));

    // The icons' bundle, fetched after the sign-in, is on disk before the kills begin, so that every form of stored
    // file is looked at after them however slowly the machine runs; the later starts are killed in the middle of
    // what they load.
    ASSERT_TRUE(Eventually("a bundle is stored", [&] {
        // The application writes meanwhile, so files may come and go under the walk.
        std::error_code error;
        for (fs::recursive_directory_iterator it(Root(), error), end; !error && it != end; it.increment(error)) {
            const fs::path& file = it->path();
            if (!IsDraft(file) && file.extension() != ".sha256" && fs::exists(DigestOf(file), error))
                return true;
        }
        return false;
    }));
    m_application->Kill();
    std::map<fs::path, Form> forms;
    std::map<Form, int> checked;
    int killsDuringAWrite = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("after kill " + std::to_string(round + 1));
        for (const auto& [file, content] : StoredFiles(Root()))
            if (!IsDraft(file))
                forms.try_emplace(file, FormOf(file, content));
        const auto before = StoredFiles(Root());
        ASSERT_NO_FATAL_FAILURE(StartApplication());
        const qint64 killed = m_application->Id();
        const std::chrono::milliseconds wait(delay(random));
        if (round % 2 == 0) {
            std::this_thread::sleep_for(wait);
            m_application->Kill();
        } else {
            KillDuringASave(wait + 1s);
        }

        const auto after = StoredFiles(Root());
        killsDuringAWrite +=
            std::ranges::any_of(after, [&](const auto& file) { return IsDraftOf(file.first, killed); });
        // Caches may be dropped and fetched again; what the application read as data must still be there.
        for (const auto& [file, content] : before)
            if (!IsDraft(file) && forms.at(file) == Form::Json)
                EXPECT_TRUE(after.contains(file))
                    << file << " was lost by a kill " << wait.count() << " ms after the start";
        for (const auto& [file, content] : after) {
            if (IsDraft(file))
                continue;
            const auto known = forms.find(file);
            const Form form = known != forms.end() ? known->second : FormOf(file, "");
            ++checked[form];
            EXPECT_TRUE(IsWhole(file, form, content))
                << file << " was damaged by a kill " << wait.count() << " ms after the start";
        }
    }
    std::cout << killsDuringAWrite << " of " << ROUNDS << " kills came while a file was being written; checked "
              << checked[Form::Json] << " JSON files, " << checked[Form::Picture] << " pictures, "
              << checked[Form::Bundle] << " bundles and " << checked[Form::Text] << " others\n";
    // Else the rounds show nothing: every kill came between two saves.
    EXPECT_GT(killsDuringAWrite, 0) << "no kill came while a file was being written";
    for (const Form form : {Form::Json, Form::Picture, Form::Bundle})
        EXPECT_GT(checked[form], 0) << "no stored file of form " << static_cast<int>(form) << " was checked";

    // A start that is let be: it comes up signed in, and nothing was put aside as damaged or left half-written.
    const std::size_t requests = RequestCountOf("olena");
    ASSERT_NO_FATAL_FAILURE(StartApplication());
    ASSERT_TRUE(Eventually("the session is restored", [&] { return RequestCountOf("olena") > requests; }));
    ASSERT_TRUE(WaitForTheHub("after"));
    EXPECT_EQ(m_application->Stop(), 0);
    // The coded logger complains of every plain line that it is given while somebody listens; that is no fault of
    // the stored files.
    std::vector<std::string> errors;
    for (const std::string& line : Split(m_application->Output(), '\n')) {
        if (line.starts_with("[error]") && line.find("e_QEL_00010:") == std::string::npos)
            errors.push_back(line);
    }
    EXPECT_THAT(errors, testing::IsEmpty()) << "a start still signed in reported an error";
    for (const auto& [file, content] : StoredFiles(Root())) {
        EXPECT_FALSE(IsDraft(file)) << file << " is a draft left behind by a killed save";
        EXPECT_EQ(file.string().find(".corrupt"), std::string::npos) << file << " was put aside as damaged";
    }
}

} // namespace
} // namespace orbisk::test
